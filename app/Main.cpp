// The entry point: the game-state cell, GLUT's window and its callbacks, and
// GLUT's event loop.
#include <GL/glut.h>

#include "app/GameCell.h"
#include "app/InputCallbacks.h"
#include "game/GameProcess.h"

namespace {

// Ends the process instead of returning when the state is the quit state, so
// the buffers are then not swapped.
void display() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    quorvane::renderGameStateIORef(quorvane::gameCell());
    glutSwapBuffers();
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
    quorvane::gameCell();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Quorvane 8*8");
    glutReshapeWindow(600, 600);
    glutDisplayFunc(display);
    glutKeyboardFunc(quorvane::keyboardDown);
    glutKeyboardUpFunc(quorvane::keyboardUp);
    glutSpecialFunc(quorvane::specialDown);
    glutSpecialUpFunc(quorvane::specialUp);
    glutMouseFunc(quorvane::mouse);
    glutReshapeFunc(reshape);
    glutMainLoop();
}
