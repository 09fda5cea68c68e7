/*
 * Starts a child process for a test with fork and execvpe, and ends and reaps it again. The
 * constructor builds argv and the merged environment before forking, so the child only redirects
 * descriptors, closes the others and execs; a failed exec ends the child with status 127. reap
 * stores the first wait status in status_, and after that running, waitForExit and end answer from
 * it without calling waitpid again. end sends SIGTERM, waits up to a second, then sends SIGKILL
 * and blocks until the process is reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace quorvane::e2e {
namespace {

using Clock = std::chrono::steady_clock;
// The child's descriptor number for ProcessOptions::passedFd, the first one after stdin, stdout
// and stderr.
constexpr int passedFdNumber = 3;

// An entry without '=' counts as a whole name, because find returns npos and substr then takes the
// entire string.
std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// An inherited entry whose name is also in extra is dropped, and extra is appended after the
// others; for extra {"DISPLAY=:5"}, an inherited DISPLAY=:0 is replaced rather than doubled.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string inherited = *entry;
        bool overridden = false;
        for (const auto& e : extra) {
            overridden = overridden || nameOf(e) == nameOf(inherited);
        }
        if (!overridden) {
            merged.push_back(inherited);
        }
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The result is null-terminated for exec and points into strings, so strings must outlive it and
// stay unchanged meanwhile.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeChild(pid_t parent, const ProcessOptions& options, int outputFd, char** argv, char** envp) {
    // A test binary that dies must not leave its servers and games behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come; the child has a new
    // parent by then and exits at once.
    if (getppid() != parent) {
        _exit(127);
    }
    if (outputFd != -1) {
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
    }
    // Descriptors below keepFrom stay open: stdio, plus fd 3 when one is passed. closefrom closes
    // every descriptor from keepFrom upward.
    int keepFrom = STDERR_FILENO + 1;
    if (options.passedFd != -1) {
        if (options.passedFd == passedFdNumber) {
            // dup2 onto the same number changes nothing, including a close-on-exec flag, so the
            // flag is cleared directly instead.
            fcntl(passedFdNumber, F_SETFD, 0);
        } else {
            dup2(options.passedFd, passedFdNumber);
        }
        keepFrom = passedFdNumber + 1;
    }
    closefrom(keepFrom);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const ProcessOptions& options) {
    // Everything exec needs is built before fork, so the child never allocates.
    std::vector<std::string> args = options.argv;
    std::vector<std::string> env = mergedEnvironment(options.environment);
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(env);

    int outputFd = -1;
    if (!options.outputPath.empty()) {
        // O_CLOEXEC keeps this file out of other children; the copies that dup2 makes in this
        // child do not carry the flag.
        outputFd = open(options.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (outputFd == -1) {
            throw std::system_error(errno, std::generic_category(), "open " + options.outputPath);
        }
    }
    // Taken before fork so that the child can compare it with getppid.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        becomeChild(parent, options, outputFd, argv.data(), envp.data());
    }
    // Saved before close, which may overwrite errno.
    const int forkError = errno;
    if (outputFd != -1) {
        close(outputFd);
    }
    if (pid_ == -1) {
        throw std::system_error(forkError, std::generic_category(), "fork");
    }
}

ChildProcess::~ChildProcess() { end(); }

// Returns true once the process has ended. The status is kept, because an ended pid can be waited
// for only once. With WNOHANG, waitpid returns 0 while the process still runs.
bool ChildProcess::reap(int options) {
    if (status_) {
        return true;
    }
    int status = 0;
    const pid_t result = waitpid(pid_, &status, options);
    if (result == pid_) {
        status_ = status;
        return true;
    }
    return false;
}

bool ChildProcess::running() { return !reap(WNOHANG); }

// Polls every 5 ms. A zero timeout still checks once, so it also works as a non-blocking query.
std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!reap(WNOHANG)) {
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

void ChildProcess::end() {
    // Nothing to do when fork failed or the process has already been reaped.
    if (pid_ <= 0 || status_) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!waitForExit(std::chrono::seconds(1))) {
        kill(pid_, SIGKILL);
        // Blocks until the killed process is reaped.
        reap(0);
    }
}

std::string describeWaitStatus(int status) {
    if (WIFEXITED(status)) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    }
    return "wait status " + std::to_string(status);
}

}  // namespace quorvane::e2e
