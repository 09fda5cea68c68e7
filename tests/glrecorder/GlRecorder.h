// A stand-in for the OpenGL and GLUT entry points that the drawing calls: it
// records each call with its arguments and draws nothing.
#pragma once

#include <cstddef>
#include <functional>

#include "glrecorder/GlCall.h"

namespace glrecorder {

// The calls that draw makes, in order.
CallLog record(const std::function<void()>& draw);

// How many calls have been recorded since the last record began.
std::size_t recordedCount();

}  // namespace glrecorder
