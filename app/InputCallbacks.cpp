/*
 * Five adapters turn GLUT's keyboard, special-key and mouse events into a Key with a Down or Up
 * state and pass them to keyboardAndMouse. That function runs the key handler on the shared game
 * cell and asks GLUT for a redraw, so display runs later from the event loop and draws the new
 * state.
 */
#include "app/InputCallbacks.h"

#include <GL/glut.h>

#include "app/GameCell.h"
#include "game/GameProcess.h"

namespace quorvane {

// A SpecialKey built from a GLUT code has to equal the game's arrow-key constants, and the build
// fails if they differ.
static_assert(keyLeft == GLUT_KEY_LEFT);
static_assert(keyUp == GLUT_KEY_UP);
static_assert(keyRight == GLUT_KEY_RIGHT);
static_assert(keyDown == GLUT_KEY_DOWN);

void keyboardAndMouse(Key key, KeyState keyState, int /*modifiers*/, int /*x*/, int /*y*/) {
    gameProcessIORef(gameCell(), key, keyState);
    glutPostRedisplay();
}

void keyboardDown(unsigned char character, int x, int y) {
    keyboardAndMouse(Char{character}, KeyState::Down, glutGetModifiers(), x, y);
}

void keyboardUp(unsigned char character, int x, int y) {
    keyboardAndMouse(Char{character}, KeyState::Up, glutGetModifiers(), x, y);
}

void specialDown(int code, int x, int y) {
    keyboardAndMouse(SpecialKey{code}, KeyState::Down, glutGetModifiers(), x, y);
}

void specialUp(int code, int x, int y) {
    keyboardAndMouse(SpecialKey{code}, KeyState::Up, glutGetModifiers(), x, y);
}

void mouse(int button, int state, int x, int y) {
    // Any state other than GLUT_DOWN counts as a release.
    const KeyState keyState = state == GLUT_DOWN ? KeyState::Down : KeyState::Up;
    keyboardAndMouse(MouseButton{button}, keyState, glutGetModifiers(), x, y);
}

}  // namespace quorvane
