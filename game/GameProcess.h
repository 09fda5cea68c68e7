// The game process: the key handler that turns each key event into the next
// GameState, and the frame that draws a GameState with its status line.
#pragma once

#include "board/Cell.h"
#include "game/GameState.h"
#include "game/GameStateCell.h"
#include "game/Key.h"

namespace quorvane {

// The turn passes to the other player unless the game is over or quit.
GameState turnChange(const GameState& gs);

// One step of the cursor; no bounds are tested here.
GameState cursorUp(const GameState& gs);
GameState cursorDown(const GameState& gs);
GameState cursorLeft(const GameState& gs);
GameState cursorRight(const GameState& gs);

// p and q are neighbours on the plain board (no gluing, no range check).
bool areAdjacent(Cell p, Cell q);

// The next state after one key or mouse event.
GameState gameProcess(const GameState& gs, Key key, KeyState keyState);

// Replaces the cell's value by gameProcess of it.
void gameProcessIORef(GameStateCell& cell, Key key, KeyState keyState);

// Draws the board, the cursor and the status line; in the quit state ends the
// process with exit status 0 instead, drawing nothing.
void renderGameState(const GameState& gs);

// Draws the cell's current value.
void renderGameStateIORef(const GameStateCell& cell);

}  // namespace quorvane
