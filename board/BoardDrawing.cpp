#include "board/BoardDrawing.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "board/Cells.h"
#include "board/Rules.h"

namespace quorvane {

namespace {

constexpr float hexagonRadius = 0.09f;
constexpr int hexagonPoints = 6;
constexpr float pi = 3.14159265358979f;
constexpr float fullTurn = 2.0f;
constexpr float pointsPerTurn = 6.0f;

void paintAll(ColorRGB colour, const std::vector<Cell>& held) {
    for (const Cell position : addIdenticals(held)) {
        paintCell(colour, position);
    }
}

}  // namespace

// Point 0 is straight above the centre; the points run clockwise on screen.
// Every step is rounded to single precision in the order written.
void paintCell(ColorRGB colour, Cell cell) {
    const BoardPoint centre = toBoardPosition(cell);
    glBegin(GL_POLYGON);
    glColor3f(colour.red, colour.green, colour.blue);
    for (int k = 0; k < hexagonPoints; ++k) {
        const float angle = ((fullTurn * pi) * static_cast<float>(k)) / pointsPerTurn;
        const float dx = hexagonRadius * std::sin(angle);
        const float dy = hexagonRadius * std::cos(angle);
        glVertex2f(dx + centre.x, dy + centre.y);
    }
    glEnd();
}

void renderBoard(const BoardState& board) {
    paintAll(red, redTiles(board));
    paintAll(blue, blueTiles(board));
    paintAll(gray, emptyCells(board));
}

}  // namespace quorvane
