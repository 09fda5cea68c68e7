/*
 * Each frame starts from a cleared buffer and an identity matrix, so renderGameState's transforms
 * never pile up across frames; reshape only resizes the viewport and schedules a redraw.
 */
#include "app/WindowCallbacks.h"

#include <GL/glut.h>

#include "app/GameCell.h"
#include "game/GameProcess.h"

namespace quorvane {

void display() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    renderGameStateIORef(gameCell());
    glutSwapBuffers();
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    glutPostRedisplay();
}

}  // namespace quorvane
