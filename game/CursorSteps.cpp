/*
 * Each step moves the cursor one position on a copy of the game state. Row 1 is the top, so Up
 * lowers the row by one.
 */
#include "game/GameProcess.h"

namespace quorvane {

namespace {

// There is no range check, so the cursor can leave the board; for example, Up from (1,4) gives
// (0,4).
GameState cursorBy(const GameState& gs, int rowStep, int columnStep) {
    GameState next = gs;
    next.cursorPosition = {gs.cursorPosition.row + rowStep, gs.cursorPosition.column + columnStep};
    return next;
}

}  // namespace

GameState cursorUp(const GameState& gs) { return cursorBy(gs, -1, 0); }

GameState cursorDown(const GameState& gs) { return cursorBy(gs, 1, 0); }

GameState cursorLeft(const GameState& gs) { return cursorBy(gs, 0, -1); }

GameState cursorRight(const GameState& gs) { return cursorBy(gs, 0, 1); }

}  // namespace quorvane
