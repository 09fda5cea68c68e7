// The keyboard-and-mouse callback, and the five adapters that turn GLUT's
// input events into a Key and a KeyState for it.
#pragma once

#include "game/Key.h"

namespace quorvane {

// Hands the event to the key handler and asks for a redraw. The modifier keys
// and the mouse position come with every event and are not used.
void keyboardAndMouse(Key key, KeyState keyState, int modifiers, int x, int y);

// For glutKeyboardFunc, glutKeyboardUpFunc, glutSpecialFunc, glutSpecialUpFunc
// and glutMouseFunc.
void keyboardDown(unsigned char character, int x, int y);
void keyboardUp(unsigned char character, int x, int y);
void specialDown(int code, int x, int y);
void specialUp(int code, int x, int y);
void mouse(int button, int state, int x, int y);

}  // namespace quorvane
