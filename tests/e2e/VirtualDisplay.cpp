/*
 * Starts a private Xvfb server by trying display numbers in turn until one reports that it is
 * ready. Each free number gets a fresh pipe whose write end goes to the child, and Xvfb is told by
 * -displayfd to report on descriptor 3, while readReadyLine waits on the read end. All attempts
 * log to one temporary file. Its text goes into the exception when every candidate fails, and the
 * destructor ends the server and removes the file.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace quorvane::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Bounds the whole wait for one server's ready line, shared by every poll and read in
// readReadyLine rather than given to each.
constexpr auto startTimeout = std::chrono::seconds(20);
constexpr int candidates = 64;

bool displayInUse(int number) {
    const std::string n = std::to_string(number);
    // Display 3550, for example, counts as taken when /tmp/.X11-unix/X3550 or /tmp/.X3550-lock
    // exists.
    return std::filesystem::exists("/tmp/.X11-unix/X" + n) || std::filesystem::exists("/tmp/.X" + n + "-lock");
}

// Several test binaries may start servers at once: each begins its search at a
// number of its own.
int firstCandidate() { return 100 + static_cast<int>(getpid() % 800) * 10; }

// What the server writes to its -displayfd descriptor once it accepts
// connections: the display number and a newline. Empty when it ends first.
std::string readReadyLine(int fd) {
    std::string line;
    const auto deadline = Clock::now() + startTimeout;
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return "";
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return "";
        }
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero bytes means every write end is closed, so the server has ended without a ready
        // line.
        if (n <= 0) {
            return "";
        }
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    char logTemplate[] = "/tmp/quorvane-e2e-xvfb-XXXXXX";
    const int logFd = mkstemp(logTemplate);
    if (logFd == -1) {
        throw std::system_error(errno, std::generic_category(), "mkstemp");
    }
    // Only the path is kept and handed to ChildProcess, not this descriptor.
    close(logFd);
    logPath_ = logTemplate;

    for (int number = firstCandidate(), tried = 0; tried < candidates; ++number, ++tried) {
        if (displayInUse(number)) {
            continue;
        }
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == -1) {
            throw std::system_error(errno, std::generic_category(), "pipe2");
        }
        const std::string display = ":" + std::to_string(number);
        auto server = std::make_unique<ChildProcess>(ProcessOptions{
            {"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", "-displayfd", "3"},
            {},
            logPath_,
            fds[1],
        });
        // The parent's copy of the write end must go, or the read end would never see end of file
        // when the server dies, and readReadyLine would wait out the full timeout.
        close(fds[1]);
        const std::string ready = readReadyLine(fds[0]);
        close(fds[0]);
        if (!ready.empty()) {
            server_ = std::move(server);
            name_ = display;
            return;
        }
        // A zero wait only asks whether the server has already ended; a status of 127 stops the
        // search at once instead of trying the remaining numbers.
        const auto status = server->waitForExit(std::chrono::milliseconds(0));
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 127) {
            throw std::runtime_error("Xvfb could not be run; scripts/setup.sh installs it");
        }
        // Taken meanwhile by another server, or failed: try the next number.
    }
    const std::string log = contentsOf(logPath_);
    std::filesystem::remove(logPath_);
    throw std::runtime_error("no Xvfb server could be started; the last one wrote:\n" + log);
}

VirtualDisplay::~VirtualDisplay() {
    // The server is ended before its log file is removed; the error_code form of remove keeps a
    // failure from throwing out of the destructor.
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove(logPath_, ignored);
}

}  // namespace quorvane::e2e
