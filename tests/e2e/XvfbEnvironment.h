// One Xvfb server for the whole test binary, started before the first test and
// ended after the last.
#pragma once

#include <string>

namespace quorvane::e2e {

// The server's display name, ":N".
const std::string& displayName();

}  // namespace quorvane::e2e
