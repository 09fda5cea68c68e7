// The program's start-up, up to GLUT's event loop.
#pragma once

namespace quorvane {

// Creates the game-state cell, hands the command line to GLUT, opens the one
// double-buffered 600 by 600 window and registers the display, input and
// reshape callbacks. GLUT removes from argc and argv the options it knows.
// Nothing is drawn and no callback runs until glutMainLoop.
void startUp(int* argc, char** argv);

}  // namespace quorvane
