/*
 * Checks the board rules on stored tiles. putTile stores a cell's representative in front of the
 * player's list and leaves the board it was given as it was. isAvailable refuses both glued copies
 * of a taken cell and any cell off the board. emptyCells lists the free representatives in
 * ascending order, and isFinished counts stored entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Board.h"

namespace quorvane {
namespace {

using Cells = std::vector<Cell>;

TEST(PutTile, StoresTheRepresentativeInFrontOfThePlayersList) {
    // Each case pairs a given cell with its stored representative, for cells inside the board and
    // on its border.
    const struct {
        Cell given;
        Cell stored;
    } cases[] = {
        {{4, 4}, {4, 4}}, {{1, 1}, {8, 8}}, {{8, 8}, {8, 8}}, {{8, 1}, {1, 8}}, {{1, 8}, {1, 8}},
        {{4, 1}, {5, 8}}, {{1, 2}, {8, 7}}, {{8, 4}, {1, 5}}, {{1, 5}, {1, 5}}, {{0, 0}, {9, 9}},
    };
    for (const auto& [given, stored] : cases) {
        const BoardState red = putTile(Tile::RED, given, startBoardState);
        EXPECT_EQ(red.redTiles, Cells{stored}) << given;
        EXPECT_TRUE(red.blueTiles.empty());
        const BoardState blue = putTile(Tile::BLUE, given, startBoardState);
        EXPECT_EQ(blue.blueTiles, Cells{stored}) << given;
        EXPECT_TRUE(blue.redTiles.empty());
    }
}

TEST(PutTile, BuildsNewBoardsNewestFirst) {
    const BoardState first = putTile(Tile::RED, {1, 1}, startBoardState);
    const BoardState second = putTile(Tile::BLUE, {4, 4}, first);
    const BoardState third = putTile(Tile::RED, {2, 3}, second);
    // The newest tile comes first: (2, 3) is in front of (8, 8), the stored form of (1, 1).
    EXPECT_EQ(third.redTiles, (Cells{{2, 3}, {8, 8}}));
    EXPECT_EQ(third.blueTiles, (Cells{{4, 4}}));
    // The earlier boards are unchanged, so putTile builds a new board each time.
    EXPECT_EQ(first.redTiles, (Cells{{8, 8}}));
    EXPECT_TRUE(first.blueTiles.empty());
    EXPECT_TRUE(startBoardState.redTiles.empty());
}

TEST(IsAvailable, RefusesBothCopiesOfATakenCellAndCellsOffTheBoard) {
    const BoardState board = putTile(Tile::RED, {1, 1}, startBoardState);
    EXPECT_FALSE(isAvailable({1, 1}, board));
    // Taking (1, 1) also blocks (8, 8), its glued copy.
    EXPECT_FALSE(isAvailable({8, 8}, board));
    EXPECT_TRUE(isAvailable({1, 2}, board));
    for (const BoardState& b : {startBoardState, board}) {
        EXPECT_FALSE(isAvailable({0, 4}, b));
        EXPECT_FALSE(isAvailable({9, 9}, b));
    }
    // On the empty board every cell of bigBoard() is available, border copies included.
    for (const Cell p : bigBoard()) {
        EXPECT_TRUE(isAvailable(p, startBoardState)) << p;
    }
    const BoardState blueBorder = putTile(Tile::BLUE, {4, 1}, startBoardState);
    EXPECT_FALSE(isAvailable({4, 1}, blueBorder));
    // (4, 1) is stored as (5, 8), so taking it also blocks (5, 8).
    EXPECT_FALSE(isAvailable({5, 8}, blueBorder));
}

TEST(EmptyCells, StartsWithTheFiftyRepresentativesAscending) {
    const Cells empty = emptyCells(startBoardState);
    ASSERT_EQ(empty.size(), 50u);
    // Row 1 starts at column 5 because (1, 2) to (1, 4) are never representatives, and neither is
    // any cell in column 1.
    EXPECT_EQ((Cells{empty.begin(), empty.begin() + 5}), (Cells{{1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 2}}));
    EXPECT_EQ(empty.back(), (Cell{8, 8}));
    EXPECT_TRUE(std::ranges::is_sorted(empty));
    for (const Cell never : {Cell{1, 2}, Cell{1, 3}, Cell{1, 4}, Cell{8, 2}, Cell{8, 3}, Cell{8, 4}}) {
        EXPECT_EQ(std::ranges::find(empty, never), empty.end()) << never;
    }
    EXPECT_TRUE(std::ranges::none_of(empty, [](Cell c) { return c.column == 1; }));

    const Cells afterOne = emptyCells(putTile(Tile::RED, {1, 1}, startBoardState));
    ASSERT_EQ(afterOne.size(), 49u);
    // (1, 1) is stored as (8, 8), so (8, 8) drops off the end of the list and (8, 7) becomes the
    // last free cell.
    EXPECT_EQ((Cells{afterOne.end() - 3, afterOne.end()}), (Cells{{8, 5}, {8, 6}, {8, 7}}));
}

TEST(IsFinished, CountsEntriesUpToFifty) {
    EXPECT_FALSE(isFinished(startBoardState));
    BoardState board = startBoardState;
    Tile tile = Tile::RED;
    // Filling the cells in cells() order, alternating players, means that at 49 entries only the
    // last representative is still free.
    for (const Cell c : cells()) {
        EXPECT_FALSE(isFinished(board));
        board = putTile(tile, c, board);
        tile = non(tile);
        if (board.redTiles.size() + board.blueTiles.size() == 49) {
            EXPECT_EQ(emptyCells(board), Cells{cells().back()});
        }
    }
    EXPECT_TRUE(isFinished(board));
    EXPECT_TRUE(emptyCells(board).empty());

    // Entries are counted, not distinct cells.
    BoardState repeated = startBoardState;
    // The same cell put 50 times counts as 50 entries, so the board reads as finished while 49
    // cells are still free.
    for (int i = 0; i < 50; ++i) {
        repeated = putTile(Tile::RED, {4, 4}, repeated);
    }
    EXPECT_TRUE(isFinished(repeated));
    EXPECT_EQ(emptyCells(repeated).size(), 49u);
}

}  // namespace
}  // namespace quorvane
