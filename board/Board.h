// The board: cells of the glued surface, tiles, the board state and its rules.
#pragma once

#include "board/BoardState.h"
#include "board/Cell.h"
#include "board/Cells.h"
#include "board/Rules.h"
#include "board/Tile.h"
