// A process that the tests start, and end again by its pid.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::e2e {

struct ProcessOptions {
    std::vector<std::string> argv;         // argv[0] is looked up in PATH
    std::vector<std::string> environment;  // NAME=VALUE entries set on top of ours
    std::string outputPath;                // stdout and stderr go here when not empty
    int passedFd = -1;                     // when not -1, open as fd 3 in the child
};

class ChildProcess {
public:
    // Throws std::system_error when the process cannot be created. A program
    // that cannot be executed ends at once with exit status 127.
    explicit ChildProcess(const ProcessOptions& options);
    // Ends the process if it still runs.
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    bool running();

    // The wait status once the process has ended, or nothing after the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    // SIGTERM, then SIGKILL if it has not ended within a second; reaps it.
    void end();

private:
    bool reap(int options);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// "exit status 0", "killed by signal 11", ...
std::string describeWaitStatus(int status);

}  // namespace quorvane::e2e
