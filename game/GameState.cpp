/*
 * Each update copies the given state, changes one field and returns the copy, leaving the argument
 * as it was; the key handler chains them into its transitions.
 */
#include "game/GameState.h"

namespace quorvane {

GameState stateNumChange(const GameState& gs, int n) {
    GameState next = gs;
    next.stateNumber = n;
    return next;
}

GameState putTileState(const GameState& gs, Tile tile) {
    GameState next = gs;
    next.boardState = putTile(tile, gs.cursorPosition, gs.boardState);
    return next;
}

GameState isFinishedState(const GameState& gs) {
    // Any other state, including Start or Not available, becomes Running here once the board is
    // not full.
    return stateNumChange(gs, isFinished(gs.boardState) ? stateGameOver : stateRunning);
}

GameState cursorReset(const GameState& gs) {
    GameState next = gs;
    next.cursorPosition = startCursorPosition;
    return next;
}

}  // namespace quorvane
