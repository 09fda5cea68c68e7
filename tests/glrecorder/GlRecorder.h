// A stand-in for the OpenGL and GLUT entry points that the drawing and the
// shell call: it records each call with its arguments and draws nothing.
// glutGetModifiers reports no modifier key, glutInit leaves the command line
// as it is and glutCreateWindow returns window 1.
#pragma once

#include <cstddef>
#include <functional>

#include "glrecorder/GlCall.h"

namespace glrecorder {

// The calls that draw makes, in order.
CallLog record(const std::function<void()>& draw);

// How many calls have been recorded since the last record began.
std::size_t recordedCount();

// The calls recorded since the last record began.
const CallLog& recorded();

}  // namespace glrecorder
