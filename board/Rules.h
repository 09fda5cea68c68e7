// The rules a board answers: recording a move, whether a cell may be taken,
// whether the board is full, and which cells are still free.
#pragma once

#include <vector>

#include "board/BoardState.h"
#include "board/Tile.h"

namespace quorvane {

// The player takes the cell, stored at its representative in front of the
// player's list. Tests nothing: not the turn, the range or an earlier entry.
BoardState putTile(Tile tile, Cell cell, const BoardState& board);

// The cell is on the board and neither it nor its glued copy is stored.
bool isAvailable(Cell cell, const BoardState& board);

// As many entries are stored as there are cells of the surface (50).
bool isFinished(const BoardState& board);

// The representatives that no stored entry names, ascending by row then column.
std::vector<Cell> emptyCells(const BoardState& board);

}  // namespace quorvane
