// The entry point: the window and its callbacks, then GLUT's event loop, which
// never returns.
#include <GL/glut.h>

#include "app/StartUp.h"

int main(int argc, char** argv) {
    quorvane::startUp(&argc, argv);
    glutMainLoop();
}
