// The board: cells of the glued surface, tiles, the board state, its rules,
// and the corners, sides and Euler characteristic that score a region.
#pragma once

#include "board/BoardPosition.h"
#include "board/BoardState.h"
#include "board/Cell.h"
#include "board/Cells.h"
#include "board/Corners.h"
#include "board/Rules.h"
#include "board/Sides.h"
#include "board/Tile.h"
