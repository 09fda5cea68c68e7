// Playing a game by key events, for tests: the events that walk the cursor,
// the state they lead to, and a field-by-field comparison of two states.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "board/Board.h"
#include "game/GameProcess.h"

namespace quorvane::gameplay {

struct KeyEvent {
    Key key;
    KeyState state;
};

inline KeyEvent press(Key key) { return {key, KeyState::Down}; }
inline KeyEvent release(Key key) { return {key, KeyState::Up}; }

inline const Key spaceKey = Char{' '};
inline const Key quitKey = Char{'q'};
inline const Key restartKey = Char{'r'};
inline const Key leftKey = SpecialKey{keyLeft};
inline const Key rightKey = SpecialKey{keyRight};
inline const Key upKey = SpecialKey{keyUp};
inline const Key downKey = SpecialKey{keyDown};

// Arrow presses that take the cursor from one board position to another:
// first along the column, then along the row.
inline std::vector<KeyEvent> cursorWalk(Cell from, Cell to) {
    std::vector<KeyEvent> events;
    for (int row = from.row; row != to.row; row += row < to.row ? 1 : -1) {
        events.push_back(press(row < to.row ? downKey : upKey));
    }
    for (int column = from.column; column != to.column; column += column < to.column ? 1 : -1) {
        events.push_back(press(column < to.column ? rightKey : leftKey));
    }
    return events;
}

// The walk to the cell followed by a press of Space.
inline std::vector<KeyEvent> claimAt(Cell from, Cell to) {
    std::vector<KeyEvent> events = cursorWalk(from, to);
    events.push_back(press(spaceKey));
    return events;
}

inline GameState afterEvents(GameState gs, const std::vector<KeyEvent>& events) {
    for (const KeyEvent& event : events) {
        gs = gameProcess(gs, event.key, event.state);
    }
    return gs;
}

// Each of the next moves takes the first free cell, in ascending order of
// cells, for the player to move: the cursor walks there and Space is pressed.
inline GameState claimFirstFreeCells(GameState gs, int moves) {
    for (int i = 0; i < moves; ++i) {
        gs = afterEvents(gs, claimAt(gs.cursorPosition, emptyCells(gs.boardState).front()));
    }
    return gs;
}

// "press q", "release Left", "press Char(81)", "press Special(1)", "release Mouse(0)".
inline std::string toText(const KeyEvent& event) {
    std::string text;
    if (const Char* const character = std::get_if<Char>(&event.key)) {
        const unsigned char c = character->value;
        text = c == ' ' ? "Space" : c == 'q' || c == 'r' ? std::string(1, static_cast<char>(c))
                                                        : "Char(" + std::to_string(c) + ")";
    } else if (const SpecialKey* const special = std::get_if<SpecialKey>(&event.key)) {
        const int code = special->code;
        text = code == keyLeft    ? "Left"
               : code == keyRight ? "Right"
               : code == keyUp    ? "Up"
               : code == keyDown  ? "Down"
                                  : "Special(" + std::to_string(code) + ")";
    } else {
        text = "Mouse(" + std::to_string(std::get<MouseButton>(event.key).button) + ")";
    }
    return (event.state == KeyState::Down ? "press " : "release ") + text;
}

inline std::string toText(const std::vector<KeyEvent>& events) {
    std::string text;
    for (const KeyEvent& event : events) {
        text += (text.empty() ? "" : ", ") + toText(event);
    }
    return text;
}

inline std::string toText(const GameState& gs) {
    return "GameState {" + quorvane::toText(gs.boardState, 11) + " " + quorvane::toText(gs.cursorPosition) +
           " " + quorvane::toText(gs.turn) + " " + std::to_string(gs.stateNumber) + "}";
}

inline ::testing::AssertionResult sameGameState(const GameState& actual, const GameState& expected) {
    if (actual.boardState.redTiles == expected.boardState.redTiles &&
        actual.boardState.blueTiles == expected.boardState.blueTiles &&
        actual.cursorPosition == expected.cursorPosition && actual.turn == expected.turn &&
        actual.stateNumber == expected.stateNumber) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << toText(actual) << "\n  expected " << toText(expected);
}

}  // namespace quorvane::gameplay
