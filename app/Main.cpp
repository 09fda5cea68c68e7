// The entry point: the game-state cell, GLUT's window and its callbacks, and
// GLUT's event loop, which never returns.
#include <GL/glut.h>

#include "app/GameCell.h"
#include "app/InputCallbacks.h"
#include "app/WindowCallbacks.h"

int main(int argc, char** argv) {
    quorvane::gameCell();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Quorvane 8*8");
    glutReshapeWindow(600, 600);
    glutDisplayFunc(quorvane::display);
    glutKeyboardFunc(quorvane::keyboardDown);
    glutKeyboardUpFunc(quorvane::keyboardUp);
    glutSpecialFunc(quorvane::specialDown);
    glutSpecialUpFunc(quorvane::specialUp);
    glutMouseFunc(quorvane::mouse);
    glutReshapeFunc(quorvane::reshape);
    glutMainLoop();
}
