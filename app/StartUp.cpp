/*
 * Prepares everything the event loop needs: the game cell, GLUT itself, one window and that
 * window's callbacks.
 */
#include "app/StartUp.h"

#include <GL/glut.h>

#include "app/GameCell.h"
#include "app/InputCallbacks.h"
#include "app/WindowCallbacks.h"

namespace quorvane {

namespace {

constexpr const char* windowTitle = "Quorvane 8*8";
constexpr int windowSide = 600;

}  // namespace

void startUp(int* argc, char** argv) {
    // The cell exists before any callback is registered.
    gameCell();
    glutInit(argc, argv);
    // glutInit has to come first, and the display mode is set before the window so the window gets
    // double buffering. The callbacks below attach to this window.
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow(windowTitle);
    glutReshapeWindow(windowSide, windowSide);
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboardDown);
    glutKeyboardUpFunc(keyboardUp);
    glutSpecialFunc(specialDown);
    glutSpecialUpFunc(specialUp);
    glutMouseFunc(mouse);
    glutReshapeFunc(reshape);
}

}  // namespace quorvane
