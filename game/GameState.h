// A game in progress as one value, and the small updates the key handler
// builds its transitions from.
#pragma once

#include "board/Board.h"
#include "game/Cursor.h"

namespace quorvane {

inline constexpr int stateStart = 0;
inline constexpr int stateRunning = 1;
inline constexpr int stateNotAvailable = 2;
inline constexpr int stateGameOver = 3;
inline constexpr int stateQuit = 5;

struct GameState {
    BoardState boardState;
    Cell cursorPosition;
    Tile turn;
    int stateNumber;
};

inline const BoardState& boardState(const GameState& gs) { return gs.boardState; }
inline Cell cursorPosition(const GameState& gs) { return gs.cursorPosition; }
inline Tile turn(const GameState& gs) { return gs.turn; }
inline int stateNumber(const GameState& gs) { return gs.stateNumber; }

inline const GameState startGameState{BoardState{}, startCursorPosition, Tile::RED, stateStart};

GameState stateNumChange(const GameState& gs, int n);

// The given player takes the cell under the cursor; turn and state number stay.
GameState putTileState(const GameState& gs, Tile tile);

// stateGameOver when the board is full, stateRunning otherwise.
GameState isFinishedState(const GameState& gs);

GameState cursorReset(const GameState& gs);

}  // namespace quorvane
