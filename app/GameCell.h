// The running program's one game-state cell.
#pragma once

#include "game/GameStateCell.h"

namespace quorvane {

// The first call creates the cell holding startGameState; every call returns
// that same cell. GLUT's callbacks take no user argument, so they reach it here.
GameStateCell& gameCell();

}  // namespace quorvane
