/*
 * Records moves and answers queries on a board, always working with the stored representatives.
 */
#include "board/Rules.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "board/Cells.h"

namespace quorvane {

BoardState putTile(Tile tile, Cell cell, const BoardState& board) {
    const bool isRepresentative = std::ranges::find(cells(), cell) != cells().end();
    // Only a border position that is not a representative reaches partner, which then gives its
    // glued copy.
    const Cell stored = isRepresentative ? cell : partner(cell);
    BoardState next = board;
    std::vector<Cell>& list = tile == Tile::RED ? next.redTiles : next.blueTiles;
    // The board is copied, and the new entry goes in front.
    list.insert(list.begin(), stored);
    return next;
}

bool isAvailable(Cell cell, const BoardState& board) {
    // A position off the board is never available.
    if (std::ranges::find(bigBoard(), cell) == bigBoard().end()) {
        return false;
    }
    return std::ranges::none_of(allTiles(board), [cell](Cell taken) { return cellId(cell, taken); });
}

bool isFinished(const BoardState& board) {
    // This count is only right if each cell is stored at most once.
    return board.redTiles.size() + board.blueTiles.size() == cells().size();
}

std::vector<Cell> emptyCells(const BoardState& board) {
    const std::set<Cell> all(cells().begin(), cells().end());
    const std::vector<Cell> stored = allTiles(board);
    const std::set<Cell> taken(stored.begin(), stored.end());
    std::vector<Cell> empty;
    // Both sets sort row first, so the result ascends by row rather than following bigBoard order.
    std::ranges::set_difference(all, taken, std::back_inserter(empty));
    return empty;
}

}  // namespace quorvane
