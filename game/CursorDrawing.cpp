#include <GL/gl.h>

#include "board/BoardPosition.h"
#include "board/Cells.h"
#include "board/Colors.h"
#include "game/Cursor.h"

namespace quorvane {

namespace {

constexpr ColorRGB cursorColour{0.0f, 1.0f, 0.0f};
constexpr ColorRGB partnerMarkerColour{0.0f, 0.7f, 0.0f};

// A filled square of side l centred on the position, corners clockwise on
// screen from the upper right.
void paintSquare(ColorRGB colour, Cell cell) {
    const BoardPoint centre = toBoardPosition(cell);
    const float h = l / 2.0f;
    glBegin(GL_QUADS);
    glColor3f(colour.red, colour.green, colour.blue);
    glVertex2f(centre.x + h, centre.y + h);
    glVertex2f(centre.x + h, centre.y - h);
    glVertex2f(centre.x - h, centre.y - h);
    glVertex2f(centre.x - h, centre.y + h);
    glEnd();
}

}  // namespace

void renderCursor(Cell cell) {
    paintSquare(cursorColour, cell);
    if (isOnBorder(cell)) {
        paintSquare(partnerMarkerColour, partner(cell));
    }
}

}  // namespace quorvane
