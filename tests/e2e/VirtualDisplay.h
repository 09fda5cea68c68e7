// An Xvfb server of its own, on a display number that was free.
#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"

namespace quorvane::e2e {

class VirtualDisplay {
public:
    // Starts the server and returns once it accepts connections. Throws
    // std::runtime_error, with the server's own messages, when none starts.
    VirtualDisplay();
    // Ends the server.
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N"
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    std::string logPath_;
};

}  // namespace quorvane::e2e
