// A key or mouse event as the key handler sees it.
#pragma once

#include <variant>

namespace quorvane {

// A character key, as GLUT's keyboard callbacks deliver it.
struct Char {
    unsigned char value;
};

// A special key, by GLUT's special-key code.
struct SpecialKey {
    int code;
};

// A mouse button, by GLUT's button number.
struct MouseButton {
    int button;
};

using Key = std::variant<Char, SpecialKey, MouseButton>;

// Down: pressed; Up: released.
enum class KeyState { Down, Up };

// GLUT's codes for the arrow keys (GLUT_KEY_LEFT ... GLUT_KEY_DOWN), named here
// so that the key handler needs no GLUT header.
inline constexpr int keyLeft = 100;
inline constexpr int keyUp = 101;
inline constexpr int keyRight = 102;
inline constexpr int keyDown = 103;

}  // namespace quorvane
