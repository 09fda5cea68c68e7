/*
 * Tests the cell geometry. bigBoard lists 64 positions column by column, and 28 of them form the
 * border. partner reflects a position through the centre, and gluing makes each border position
 * and its partner one cell of the surface, which leaves the 50 representatives in cells().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Cells.h"

namespace quorvane {
namespace {

using Cells = std::vector<Cell>;

TEST(BigBoard, ListsTheSixtyFourPositionsColumnByColumn) {
    const Cells& board = bigBoard();
    ASSERT_EQ(board.size(), 64u);
    EXPECT_EQ(board[0], (Cell{1, 1}));
    EXPECT_EQ(board[7], (Cell{8, 1}));
    EXPECT_EQ(board[8], (Cell{1, 2}));
    EXPECT_EQ(board[63], (Cell{8, 8}));
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            // Position (r, c) sits at index 8(c - 1) + (r - 1); (1,2) is at 8.
            EXPECT_EQ(board[8 * (c - 1) + (r - 1)], (Cell{r, c}));
        }
    }
}

TEST(CellOrder, IsRowFirstThenColumn) {
    // (1,2) is less than (2,1) because the row is compared first.
    EXPECT_LT((Cell{1, 2}), (Cell{2, 1}));
    EXPECT_LT((Cell{2, 1}), (Cell{2, 2}));
    EXPECT_NE((Cell{1, 1}), (Cell{8, 8}));
    // Edges are ordered: swapping the ends gives a different value.
    EXPECT_NE((Edge{{1, 1}, {2, 2}}), (Edge{{2, 2}, {1, 1}}));
    EXPECT_EQ((Vertex{{1, 1}, {2, 1}, {2, 2}}), (Vertex{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_NE((Vertex{{1, 1}, {2, 1}, {2, 2}}), (Vertex{{8, 8}, {7, 8}, {7, 7}}));
}

TEST(IsOnBorder, HoldsForTheOuterRingOnly) {
    // 8 × 8 minus the 6 × 6 interior leaves 28.
    EXPECT_EQ(std::ranges::count_if(bigBoard(), isOnBorder), 28);
    EXPECT_FALSE(isOnBorder({4, 4}));
    EXPECT_TRUE(isOnBorder({1, 5}));
    EXPECT_TRUE(isOnBorder({5, 8}));
    // A row or column of 1 or 8 decides, even off the board: (1,0) counts and (0,5) does not.
    EXPECT_FALSE(isOnBorder({0, 5}));
    EXPECT_TRUE(isOnBorder({1, 0}));
}

TEST(Partner, ReflectsThroughTheCentre) {
    EXPECT_EQ(partner({1, 1}), (Cell{8, 8}));
    EXPECT_EQ(partner({1, 8}), (Cell{8, 1}));
    EXPECT_EQ(partner({4, 4}), (Cell{5, 5}));
    // partner maps (r, c) to (9 - r, 9 - c), off the board too.
    EXPECT_EQ(partner({0, 0}), (Cell{9, 9}));
    for (const Cell p : bigBoard()) {
        EXPECT_EQ(partner(partner(p)), p);
        // With 9 odd, 9 - r never equals r, so no position is its own partner.
        EXPECT_NE(partner(p), p);
    }
}

struct GlueCase {
    Cell p;
    Cell q;
    bool glued;
};

TEST(CellId2, TellsTheTwoCopiesOfABorderCell) {
    const GlueCase cases[] = {
        {{1, 1}, {8, 8}, true},  {{8, 8}, {1, 1}, true},  {{1, 8}, {8, 1}, true},
        {{8, 1}, {1, 8}, true},  {{1, 5}, {8, 4}, true},  {{2, 1}, {7, 8}, true},
        {{7, 8}, {2, 1}, true},  {{1, 0}, {8, 9}, true},  {{0, 1}, {9, 8}, true},
        {{1, 1}, {1, 8}, false}, {{1, 1}, {8, 1}, false}, {{8, 1}, {8, 8}, false},
        {{1, 5}, {1, 4}, false}, {{4, 4}, {5, 5}, false}, {{0, 0}, {9, 9}, false},
    };
    for (const auto& [p, q, glued] : cases) {
        EXPECT_EQ(cellId2(p, q), glued) << p << " " << q;
        // On these pairs of distinct positions cellId and cellId2 agree; they part only when p
        // equals q.
        EXPECT_EQ(cellId(p, q), glued) << p << " " << q;
    }
}

TEST(CellId, CountsTheSameCellOverAllPairsOfPositions) {
    int glued = 0;
    int same = 0;
    for (const Cell p : bigBoard()) {
        EXPECT_TRUE(cellId(p, p));
        EXPECT_FALSE(cellId2(p, p));
        for (const Cell q : bigBoard()) {
            EXPECT_EQ(cellId2(p, q), cellId2(q, p));
            EXPECT_EQ(cellId2(p, q), isOnBorder(p) && q == partner(p));
            glued += cellId2(p, q) ? 1 : 0;
            same += cellId(p, q) ? 1 : 0;
        }
    }
    // Each border position is paired with its partner, counted from both sides: 28 ordered pairs.
    EXPECT_EQ(glued, 28);
    // 92 = 64 pairs of a position with itself plus the 28 glued pairs.
    EXPECT_EQ(same, 92);
}

TEST(AddIdenticals, WidensCellsToEveryPositionInBoardOrder) {
    const struct {
        Cells given;
        Cells expected;
    } cases[] = {
        {{}, {}},
        {{{1, 1}}, {{1, 1}, {8, 8}}},
        {{{8, 8}}, {{1, 1}, {8, 8}}},
        {{{1, 8}}, {{8, 1}, {1, 8}}},
        {{{4, 5}}, {{4, 5}}},
        {{{5, 8}, {4, 1}, {4, 5}, {4, 5}}, {{4, 1}, {4, 5}, {5, 8}}},
        {{{0, 0}, {9, 9}, {1, 0}}, {}},
    };
    for (const auto& [given, expected] : cases) {
        // Each position gains its glued copy, repeats and off-board positions are dropped, and the
        // result is in bigBoard order: (5,8) and (4,1) are partners, so the fourth case gives
        // (4,1), (4,5), (5,8).
        EXPECT_EQ(addIdenticals(given), expected);
    }
    EXPECT_EQ(addIdenticals(cells()), bigBoard());
}

TEST(Cells, HoldsOneRepresentativePerGluedClass) {
    const Cells& reps = cells();
    // 64 positions minus one for each of the 14 glued pairs leaves 50.
    ASSERT_EQ(reps.size(), 50u);
    EXPECT_EQ(reps[0], (Cell{2, 2}));
    EXPECT_EQ(reps[17], (Cell{7, 4}));
    EXPECT_EQ(reps[18], (Cell{1, 5}));
    EXPECT_EQ(reps[49], (Cell{8, 8}));
    for (int column = 1; column <= 8; ++column) {
        const auto inColumn =
            std::ranges::count_if(reps, [column](Cell c) { return c.column == column; });
        // Column 1 holds no representative, so its border positions are stood for by their
        // partners in column 8.
        EXPECT_EQ(inColumn, column == 1 ? 0 : column <= 4 ? 6 : 8) << "column " << column;
    }
    for (const Cell p : bigBoard()) {
        // Every position is the same cell as exactly one representative.
        EXPECT_EQ(std::ranges::count_if(reps, [p](Cell r) { return cellId(p, r); }), 1) << p;
        const bool isRep = std::ranges::find(reps, p) != reps.end();
        const Cell rep = isRep ? p : partner(p);
        EXPECT_NE(std::ranges::find(reps, rep), reps.end()) << p;
    }
}

}  // namespace
}  // namespace quorvane
