/*
 * Draws one frame of the game state: the board and cursor under the board transform, then the
 * status line in stroke text from a fresh identity matrix. In the quit state the process ends
 * instead of drawing.
 */
#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "board/BoardDrawing.h"
#include "board/Colors.h"
#include "game/Cursor.h"
#include "game/GameProcess.h"
#include "game/StatusLine.h"

namespace quorvane {

namespace {

struct Vector3 {
    float x;
    float y;
    float z;
};

// The board's transform carries the board point (x, y) to the window point
// (0.9 x - 0.3, 0.9 y + 0.8).
constexpr Vector3 boardTranslation{-0.3f, 0.8f, 0.0f};
constexpr Vector3 boardScale{0.9f, 0.9f, 1.0f};

constexpr Vector3 textTranslation{-0.8f, -0.7f, 0.0f};
// Shrinks GLUT's large stroke-font units down to window size.
constexpr Vector3 textScale{0.0005f, 0.0008f, 0.001f};
constexpr ColorRGB textColour{1.0f, 1.0f, 1.0f};
constexpr float textLineWidth = 1.0f;

constexpr int quitExitStatus = 0;

void drawText(const std::string& text) {
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning into negative character codes.
        glutStrokeCharacter(GLUT_STROKE_ROMAN, static_cast<unsigned char>(c));
    }
}

}  // namespace

void renderGameState(const GameState& gs) {
    // The exit comes before any drawing, so display never reaches its buffer swap.
    if (stateNumber(gs) == stateQuit) {
        std::exit(quitExitStatus);
    }
    glTranslatef(boardTranslation.x, boardTranslation.y, boardTranslation.z);
    glScalef(boardScale.x, boardScale.y, boardScale.z);
    renderBoard(boardState(gs));
    renderCursor(cursorPosition(gs));

    // Drops the board transform so the text is placed in window coordinates.
    glLoadIdentity();
    glTranslatef(textTranslation.x, textTranslation.y, textTranslation.z);
    glColor3f(textColour.red, textColour.green, textColour.blue);
    glLineWidth(textLineWidth);
    glScalef(textScale.x, textScale.y, textScale.z);
    // GLUT moves the matrix past each character it draws.
    drawText(statusLine(gs));
}

void renderGameStateIORef(const GameStateCell& cell) { renderGameState(cell.read()); }

}  // namespace quorvane
