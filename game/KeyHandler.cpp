#include <variant>

#include "board/Board.h"
#include "game/GameProcess.h"

namespace quorvane {

namespace {

constexpr unsigned char quitKey = 'q';
constexpr unsigned char restartKey = 'r';
constexpr unsigned char moveKey = ' ';
constexpr int firstLine = 1;

bool isChar(const Key& key, unsigned char character) {
    const Char* const pressed = std::get_if<Char>(&key);
    return pressed != nullptr && pressed->value == character;
}

bool isSpecial(const Key& key, int code) {
    const SpecialKey* const pressed = std::get_if<SpecialKey>(&key);
    return pressed != nullptr && pressed->code == code;
}

// The player to move takes the cell under the cursor; the turn passes unless
// that filled the board, and the cursor goes back to its start.
GameState move(const GameState& gs) {
    GameState taken = gs;
    taken.boardState = putTile(turn(gs), cursorPosition(gs), boardState(gs));
    return cursorReset(turnChange(isFinishedState(taken)));
}

}  // namespace

GameState turnChange(const GameState& gs) {
    if (stateNumber(gs) >= stateGameOver) {
        return gs;
    }
    GameState next = gs;
    next.turn = non(turn(gs));
    return next;
}

// The rules are tried in order and the first that matches decides. q and r
// come before the game-over test so that they act in every state.
GameState gameProcess(const GameState& gs, Key key, KeyState keyState) {
    const bool down = keyState == KeyState::Down;
    const Cell cursor = cursorPosition(gs);

    if (isChar(key, quitKey) && down) {
        return stateNumChange(gs, stateQuit);
    }
    if (isChar(key, restartKey) && down) {
        return startGameState;
    }
    if (stateNumber(gs) == stateGameOver) {
        return gs;
    }
    if (isChar(key, moveKey) && down && isAvailable(cursor, boardState(gs))) {
        return move(gs);
    }
    if (isChar(key, moveKey) && down) {
        return stateNumChange(gs, stateNotAvailable);
    }
    if (isSpecial(key, keyLeft) && down && cursor.column != firstLine) {
        return cursorLeft(gs);
    }
    if (isSpecial(key, keyRight) && down && cursor.column != boardSize) {
        return cursorRight(gs);
    }
    if (isSpecial(key, keyUp) && down && cursor.row != firstLine) {
        return cursorUp(gs);
    }
    if (isSpecial(key, keyDown) && down && cursor.row != boardSize) {
        return cursorDown(gs);
    }
    return gs;
}

void gameProcessIORef(GameStateCell& cell, Key key, KeyState keyState) {
    cell.write(gameProcess(cell.read(), key, keyState));
}

}  // namespace quorvane
