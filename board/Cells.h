// The 64 positions of the board and the gluing of its outer ring: the border
// position (r, c) and (9 - r, 9 - c) are one cell of the surface.
#pragma once

#include <vector>

#include "board/Cell.h"

namespace quorvane {

inline constexpr int boardSize = 8;

bool isOnBorder(Cell cell);

// All 64 positions column by column, the row varying fastest.
const std::vector<Cell>& bigBoard();

// The glued copy of a border position; the mirrored position for any other.
Cell partner(Cell cell);

// p and q are the two glued copies of one border cell.
bool cellId2(Cell p, Cell q);

// p and q are the same cell of the surface.
bool cellId(Cell p, Cell q);

// Every position at which a cell of xs lies, in bigBoard order, each once.
std::vector<Cell> addIdenticals(const std::vector<Cell>& xs);

// The 50 representatives, in bigBoard order: of a border pair the copy in
// columns 5 to 8.
const std::vector<Cell>& cells();

}  // namespace quorvane
