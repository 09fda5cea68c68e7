// Drawing the board as filled hexagons, in board coordinates, into the current
// OpenGL context.
#pragma once

#include "board/BoardPosition.h"
#include "board/BoardState.h"
#include "board/Cell.h"
#include "board/Colors.h"

namespace quorvane {

// One filled hexagon around the position's centre, in its own glBegin/glEnd.
void paintCell(ColorRGB colour, Cell cell);

// All 64 positions: RED's cells, then BLUE's, then the free ones, each pass in
// bigBoard order, both copies of a glued border cell in the cell's colour.
void renderBoard(const BoardState& board);

}  // namespace quorvane
