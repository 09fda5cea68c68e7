// The cells each player has taken.
#pragma once

#include <string>
#include <vector>

#include "board/Cell.h"

namespace quorvane {

// Each taken cell is stored once, at its representative, the newest first.
// The record checks nothing; the key handler asks isAvailable before a move.
struct BoardState {
    std::vector<Cell> redTiles;
    std::vector<Cell> blueTiles;
};

inline const std::vector<Cell>& redTiles(const BoardState& board) { return board.redTiles; }
inline const std::vector<Cell>& blueTiles(const BoardState& board) { return board.blueTiles; }

inline const BoardState startBoardState{};

// redTiles followed by blueTiles, each in its stored order, nothing merged.
std::vector<Cell> allTiles(const BoardState& board);

// "BoardState {redTiles = [(2,3)], blueTiles = []}"; at a precedence of 11 or
// more, as an argument inside a larger text, it is enclosed in brackets.
std::string toText(const BoardState& board, int precedence = 0);

// "[" the boards at precedence 0 with "," between each two "]".
std::string toText(const std::vector<BoardState>& boards);

// "[(2,3),(8,8)]".
std::string toText(const std::vector<Cell>& cellList);

}  // namespace quorvane
