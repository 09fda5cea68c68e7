/*
 * Joins the two players' lists and writes boards and cell lists as text through listText.
 */
#include "board/BoardState.h"

#include "board/ListText.h"

namespace quorvane {

namespace {

// At this precedence or above, the record stands as an argument inside a larger text and is
// bracketed; list items use 0 and stay bare.
constexpr int argumentPrecedence = 11;

}  // namespace

std::vector<Cell> allTiles(const BoardState& board) {
    // Red is copied first and blue is appended, so a cell stored in both lists appears twice.
    std::vector<Cell> all = board.redTiles;
    all.insert(all.end(), board.blueTiles.begin(), board.blueTiles.end());
    return all;
}

std::string toText(const std::vector<Cell>& cellList) {
    return listText(cellList, [](Cell cell) { return toText(cell); });
}

std::string toText(const BoardState& board, int precedence) {
    const std::string record = "BoardState {redTiles = " + toText(board.redTiles) +
                               ", blueTiles = " + toText(board.blueTiles) + "}";
    return precedence >= argumentPrecedence ? "(" + record + ")" : record;
}

std::string toText(const std::vector<BoardState>& boards) {
    return listText(boards, [](const BoardState& board) { return toText(board); });
}

}  // namespace quorvane
