/*
 * Lists the 64 positions column by column and decides which border positions are glued. A row-1
 * position pairs with a row-8 one, and a column-1 position with a column-8 one, when their other
 * coordinates sum to 9. cells() keeps one position of each glued pair, and addIdenticals expands
 * cells back to every position they occupy.
 */
#include "board/Cells.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr int firstLine = 1;
// Example: (1,3) and (8,6) are glued because 3 + 6 = 9, and partner gives the same pair.
constexpr int mirrorSum = boardSize + 1;

// The glue test without the equality test; when the 1 stands only in q,
// ask again with the two swapped (the swap happens at most once).
template <bool (*swapped)(Cell, Cell)>
bool gluedCopies(Cell p, Cell q) {
    // When neither cell holds a 1, there is nothing to glue.
    if (p.row != firstLine && p.column != firstLine && q.row != firstLine && q.column != firstLine) {
        return false;
    }
    if (p.row == firstLine) {
        return q.row == boardSize && p.column + q.column == mirrorSum;
    }
    if (p.column == firstLine) {
        return q.column == boardSize && p.row + q.row == mirrorSum;
    }
    // Only q holds the 1. The swapped call finds it in p, so it cannot swap again.
    return swapped(q, p);
}

}  // namespace

bool isOnBorder(Cell cell) {
    return cell.row == firstLine || cell.row == boardSize || cell.column == firstLine ||
           cell.column == boardSize;
}

const std::vector<Cell>& bigBoard() {
    static const std::vector<Cell> board = [] {
        std::vector<Cell> positions;
        for (int column = firstLine; column <= boardSize; ++column) {
            for (int row = firstLine; row <= boardSize; ++row) {
                positions.push_back({row, column});
            }
        }
        return positions;
    }();
    return board;
}

Cell partner(Cell cell) { return {mirrorSum - cell.row, mirrorSum - cell.column}; }

bool cellId2(Cell p, Cell q) { return gluedCopies<cellId2>(p, q); }

bool cellId(Cell p, Cell q) { return p == q || gluedCopies<cellId>(p, q); }

std::vector<Cell> addIdenticals(const std::vector<Cell>& xs) {
    std::vector<Cell> result;
    for (const Cell y : bigBoard()) {
        // This makes 64 passes over xs, and a border cell in xs yields both of its copies.
        if (std::ranges::any_of(xs, [y](Cell x) { return cellId(y, x); })) {
            result.push_back(y);
        }
    }
    return result;
}

const std::vector<Cell>& cells() {
    static const std::vector<Cell> representatives = [] {
        const std::vector<Cell>& board = bigBoard();
        std::vector<Cell> kept;
        for (auto y = board.begin(); y != board.end(); ++y) {
            // A position is kept unless a later one is glued to it. A border position in column c
            // has its partner in column 9 - c, so the later copy always lies in columns 5 to 8.
            // Dropping 14 copies from 64 positions leaves 50.
            const bool gluedToLater =
                std::any_of(y + 1, board.end(), [y](Cell x) { return cellId(*y, x); });
            if (!gluedToLater) {
                kept.push_back(*y);
            }
        }
        return kept;
    }();
    return representatives;
}

}  // namespace quorvane
