/*
 * Checks the glued board's side lists and the score built on them. edges() must be adjacentPairs()
 * with fourteen candidates dropped and the rest kept in order. edgesOf and edgesOf2 give the sides
 * around one or several cells, where a border cell also brings its glued copy's sides. eulerChar
 * must equal corners less sides plus distinct positions, on hand-counted tables, finished games
 * and 2000 random lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "board/Board.h"

namespace quorvane {
namespace {

using Cells = std::vector<Cell>;
using Edges = std::vector<Edge>;

// Keeps cells() order. The captureless lambdas passed below convert to this plain function
// pointer.
Cells cellsWhere(bool (*keep)(Cell)) {
    Cells kept;
    std::ranges::copy_if(cells(), std::back_inserter(kept), keep);
    return kept;
}

bool contains(const Edges& list, const Edge& e) { return std::ranges::find(list, e) != list.end(); }

TEST(Edges, DropsTheEarlierCopyOfEachStraightSideAlongTheBorder) {
    const Edges candidates = adjacentPairs();
    const Edges& all = edges();
    // 161 candidates less 14 drops leaves 147 sides, which the next test splits into 49 of each of
    // three directions.
    ASSERT_EQ(candidates.size(), 161u);
    ASSERT_EQ(all.size(), 147u);

    // Positions counted from 1: the dropped candidate, its kept twin among
    // the candidates and in edges().
    const struct {
        std::size_t position;
        Edge dropped;
        Edge twin;
        std::size_t twinCandidate;
        std::size_t twinKept;
    } drops[] = {
        {1, {{1, 1}, {2, 1}}, {{7, 8}, {8, 8}}, 161, 147}, {2, {{1, 1}, {1, 2}}, {{8, 7}, {8, 8}}, 154, 140},
        {4, {{2, 1}, {3, 1}}, {{6, 8}, {7, 8}}, 160, 146}, {7, {{3, 1}, {4, 1}}, {{5, 8}, {6, 8}}, 159, 145},
        {10, {{4, 1}, {5, 1}}, {{4, 8}, {5, 8}}, 158, 144}, {13, {{5, 1}, {6, 1}}, {{3, 8}, {4, 8}}, 157, 143},
        {16, {{6, 1}, {7, 1}}, {{2, 8}, {3, 8}}, 156, 142}, {19, {{7, 1}, {8, 1}}, {{1, 8}, {2, 8}}, 155, 141},
        {22, {{8, 1}, {8, 2}}, {{1, 7}, {1, 8}}, 134, 120}, {24, {{1, 2}, {1, 3}}, {{8, 6}, {8, 7}}, 132, 118},
        {44, {{8, 2}, {8, 3}}, {{1, 6}, {1, 7}}, 112, 98},  {46, {{1, 3}, {1, 4}}, {{8, 5}, {8, 6}}, 110, 96},
        {66, {{8, 3}, {8, 4}}, {{1, 5}, {1, 6}}, 90, 76},   {68, {{1, 4}, {1, 5}}, {{8, 4}, {8, 5}}, 88, 74},
    };
    // Each twin is its drop with every cell mapped from (r, c) to (9 - r, 9 - c). Every twin sits
    // after all 14 drops, so its kept position is always its candidate position less 14, as in 161
    // and 147.
    for (const auto& [position, dropped, twin, twinCandidate, twinKept] : drops) {
        EXPECT_EQ(candidates[position - 1], dropped) << position;
        EXPECT_FALSE(contains(all, dropped)) << dropped;
        EXPECT_EQ(candidates[twinCandidate - 1], twin) << twinCandidate;
        EXPECT_EQ(all[twinKept - 1], twin) << twinKept;
    }
    // Every other candidate is kept, in candidate order.
    Edges rest;
    // Removing exactly the dropped candidates must give edges(), which proves nothing else is
    // removed and the order is unchanged.
    std::ranges::copy_if(candidates, std::back_inserter(rest), [&drops](const Edge& e) {
        return std::ranges::none_of(drops, [&e](const auto& d) { return d.dropped == e; });
    });
    EXPECT_EQ(rest, all);

    EXPECT_EQ(all[0], (Edge{{1, 1}, {2, 2}}));
    EXPECT_EQ(all[12], (Edge{{7, 1}, {8, 2}}));
    EXPECT_EQ(all[119], (Edge{{1, 7}, {1, 8}}));
    EXPECT_EQ(all[120], (Edge{{1, 7}, {2, 8}}));
    EXPECT_EQ(all[140], (Edge{{1, 8}, {2, 8}}));
    EXPECT_EQ(all[146], (Edge{{7, 8}, {8, 8}}));
    // Candidate position 21 has eight drops before it (1, 2, 4, 7, 10, 13, 16, 19), so it is kept
    // at position 13, index 12. Position 135 has all 14 drops before it and lands at index 120.
    EXPECT_EQ(candidates[20], all[12]);
    EXPECT_EQ(candidates[134], all[120]);
}

TEST(Edges, HoldsFortyNineSidesOfEachKindAllDifferent) {
    const Edges& all = edges();
    int sameColumn = 0;
    int sameRow = 0;
    int diagonal = 0;
    for (auto e = all.begin(); e != all.end(); ++e) {
        // Searching only after e finds any duplicate once, from its earlier copy.
        EXPECT_EQ(std::find(e + 1, all.end(), *e), all.end()) << *e;
        // Each side is stored with its smaller cell first, and its two cells must be adjacent by
        // bAdj.
        EXPECT_TRUE(e->a < e->b && bAdj(e->a, e->b)) << *e;
        EXPECT_FALSE(cellId(e->a, e->b)) << *e;
        const Cell a = e->a;
        const Cell b = e->b;
        // Only three step directions are counted, and 49 + 49 + 49 = 147, so every side is one of
        // these three.
        sameColumn += b == Cell{a.row + 1, a.column} ? 1 : 0;
        sameRow += b == Cell{a.row, a.column + 1} ? 1 : 0;
        diagonal += b == Cell{a.row + 1, a.column + 1} ? 1 : 0;
    }
    EXPECT_EQ(sameColumn, 49);
    EXPECT_EQ(sameRow, 49);
    EXPECT_EQ(diagonal, 49);
}

// A border cell and its glued copy must give the identical list in the same order, as must (1,1)
// and (8,8), and (1,8) and (8,1). A position off the board gives none.
TEST(EdgesOf, GivesBothCopiesOfACellTheSidesAroundBoth) {
    const Edges interior{{{3, 3}, {4, 4}}, {{4, 3}, {4, 4}}, {{3, 4}, {4, 4}},
                         {{4, 4}, {5, 4}}, {{4, 4}, {4, 5}}, {{4, 4}, {5, 5}}};
    const Edges border{{{1, 4}, {2, 4}}, {{1, 4}, {2, 5}}, {{7, 4}, {8, 5}},
                       {{8, 4}, {8, 5}}, {{7, 5}, {8, 5}}, {{8, 5}, {8, 6}}};
    const Edges cornerOneOne{{{1, 1}, {2, 2}}, {{7, 7}, {8, 8}}, {{8, 7}, {8, 8}}, {{7, 8}, {8, 8}}};
    const Edges cornerOneEight{{{1, 7}, {1, 8}}, {{1, 8}, {2, 8}}};
    const struct {
        Cell x;
        Edges expected;
    } cases[] = {
        {{4, 4}, interior},       {{1, 4}, border},       {{8, 5}, border},
        {{1, 1}, cornerOneOne},   {{8, 8}, cornerOneOne}, {{1, 8}, cornerOneEight},
        {{8, 1}, cornerOneEight}, {{0, 0}, {}},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(edgesOf(x), expected) << x;
    }
}

// 48 representatives with 6 sides, plus 4 for (8,8) and 2 for (1,8), make 294 = 2 × 147, which
// agrees with each side counting for exactly two representatives.
TEST(EdgesOf, EverySideBelongsToTwoCellsOfTheSurface) {
    int six = 0;
    for (const Cell rep : cells()) {
        const auto n = edgesOf(rep).size();
        six += n == 6 ? 1 : 0;
        if (n != 6) {
            EXPECT_TRUE((rep == Cell{8, 8} && n == 4) || (rep == Cell{1, 8} && n == 2)) << rep;
        }
    }
    EXPECT_EQ(six, 48);
    for (const Edge& e : edges()) {
        EXPECT_EQ(std::ranges::count_if(cells(), [&e](Cell rep) { return contains(edgesOf(rep), e); }), 2)
            << e;
    }
}

// Sides come in first-seen order: all of (4,4)'s, then the five of (4,5) not already listed, so
// the shared side (4,4)-(4,5) appears once. A repeated cell or a cell with its glued copy adds
// nothing new.
TEST(EdgesOf2, ListsTheFirstCellsSidesFirstEachOnce) {
    EXPECT_TRUE(edgesOf2({}).empty());
    Edges expected = edgesOf({4, 4});
    expected.insert(expected.end(),
                    {{{3, 4}, {4, 5}}, {{3, 5}, {4, 5}}, {{4, 5}, {5, 5}}, {{4, 5}, {4, 6}}, {{4, 5}, {5, 6}}});
    EXPECT_EQ(edgesOf2({{4, 4}, {4, 5}}), expected);
    EXPECT_EQ(edgesOf2({{4, 4}, {4, 4}}), edgesOf({4, 4}));
    EXPECT_EQ(edgesOf2({{1, 4}, {8, 5}}), edgesOf({1, 4}));
    EXPECT_EQ(edgesOf2(cells()).size(), 147u);
}

// F counted the plain way: distinct positions, glued copies apart.
std::int32_t distinctPositions(const Cells& ts) {
    // The set drops repeats but counts glued copies such as (1,4) and (8,5) as two positions.
    return static_cast<std::int32_t>(std::set<Cell>(ts.begin(), ts.end()).size());
}

// Each row holds score = v - e + f. For example, two in a row gives 10 - 11 + 2 = 1, a ring gives
// 24 - 30 + 6 = 0, and all 64 positions give 98 - 147 + 64 = 15 because glued copies count apart.
// An off-board cell adds no corners or sides but still counts as one position.
TEST(EulerChar, ScoresCornersLessSidesPlusCells) {
    const Cells neighbours{{4, 3}, {4, 5}, {3, 4}, {5, 4}, {3, 3}, {5, 5}};
    Cells withCentre = neighbours;
    withCentre.push_back({4, 4});
    const Cells firstHalf{cells().begin(), cells().begin() + 25};
    const Cells secondHalf{cells().begin() + 25, cells().end()};
    const struct {
        const char* name;
        Cells ts;
        std::size_t v;
        std::size_t e;
        std::int32_t f;
        std::int32_t score;
    } cases[] = {
        {"empty", {}, 0, 0, 0, 0},
        {"one interior cell", {{4, 4}}, 6, 6, 1, 1},
        {"a border cell", {{1, 4}}, 6, 6, 1, 1},
        {"its other copy", {{8, 5}}, 6, 6, 1, 1},
        {"(8,8)", {{8, 8}}, 4, 4, 1, 1},
        {"(1,1)", {{1, 1}}, 4, 4, 1, 1},
        {"(1,8)", {{1, 8}}, 2, 2, 1, 1},
        {"(8,1)", {{8, 1}}, 2, 2, 1, 1},
        {"two in a row", {{4, 4}, {4, 5}}, 10, 11, 2, 1},
        {"two in a column", {{4, 4}, {5, 4}}, 10, 11, 2, 1},
        {"two diagonal", {{4, 4}, {5, 5}}, 10, 11, 2, 1},
        {"two apart", {{3, 3}, {6, 6}}, 12, 12, 2, 2},
        {"a repeat", {{4, 4}, {4, 4}}, 6, 6, 1, 1},
        {"a ring", neighbours, 24, 30, 6, 0},
        {"a ring filled", withCentre, 24, 30, 7, 1},
        {"two rings sharing a cell",
         {{3, 2}, {3, 4}, {2, 3}, {4, 3}, {2, 2}, {4, 4}, {3, 6}, {2, 5}, {4, 5}, {2, 4}, {4, 6}},
         40, 52, 11, -1},
        {"the border representatives", cellsWhere([](Cell c) { return isOnBorder(c); }), 48, 62, 14, 0},
        {"the interior", cellsWhere([](Cell c) { return !isOnBorder(c); }), 96, 131, 36, 1},
        {"rows 1 to 4", cellsWhere([](Cell c) { return c.row <= 4; }), 67, 91, 25, 1},
        {"rows 5 to 8", cellsWhere([](Cell c) { return c.row >= 5; }), 67, 92, 25, 0},
        {"the first 25 cells", firstHalf, 69, 94, 25, 0},
        {"the last 25 cells", secondHalf, 67, 91, 25, 1},
        {"all cells", cells(), 98, 147, 50, 1},
        {"both copies of a border cell", {{1, 4}, {8, 5}}, 6, 6, 2, 2},
        {"all 64 positions", bigBoard(), 98, 147, 64, 15},
        {"off the board", {{0, 0}}, 0, 0, 1, 1},
    };
    for (const auto& [name, ts, v, e, f, score] : cases) {
        EXPECT_EQ(verticesOf2(ts).size(), v) << name;
        EXPECT_EQ(edgesOf2(ts).size(), e) << name;
        EXPECT_EQ(distinctPositions(ts), f) << name;
        EXPECT_EQ(eulerChar(ts), score) << name;
    }
}

// Both splits of the board score 1 in total, and so does first-free play ending with RED at -1 and
// BLUE at 2.
TEST(EulerChar, ScoresFinishedGames) {
    const Cells top = cellsWhere([](Cell c) { return c.row <= 4; });
    const Cells bottom = cellsWhere([](Cell c) { return c.row >= 5; });
    EXPECT_EQ(eulerChar(top), 1);
    EXPECT_EQ(eulerChar(bottom), 0);

    // Each player in turn takes the first free cell, in ascending order.
    BoardState board = startBoardState;
    Tile turn = Tile::RED;
    while (!isFinished(board)) {
        board = putTile(turn, emptyCells(board).front(), board);
        turn = non(turn);
    }
    EXPECT_EQ(eulerChar(board.redTiles), -1);
    EXPECT_EQ(eulerChar(board.blueTiles), 2);
}

TEST(EulerChar, AgreesWithTheCountedCornersSidesAndCells) {
    const Cells offBoard{{0, 0}, {9, 9}, {1, 0}, {0, 5}, {-3, 12}};
    // A fixed seed makes any failing list reproducible.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> position(0, bigBoard().size() - 1);
    std::uniform_int_distribution<std::size_t> away(0, offBoard.size() - 1);
    std::uniform_int_distribution<int> roll(0, 19);
    for (int round = 0; round < 2000; ++round) {
        Cells ts;
        const std::size_t n = length(random);
        for (std::size_t i = 0; i < n; ++i) {
            // Roughly 1 in 20 entries is off the board, 3 in 20 repeat an earlier entry, 3 in 20
            // add a position with its partner, and the rest add a plain position. With an empty
            // list, rolls 1 to 3 fall through to the partner branch.
            const int r = roll(random);
            const Cell p = bigBoard()[position(random)];
            if (r == 0) {
                ts.push_back(offBoard[away(random)]);
            } else if (r <= 3 && !ts.empty()) {
                ts.push_back(ts[position(random) % ts.size()]);  // a repeat
            } else if (r <= 6) {
                ts.push_back(partner(p));  // the other copy, or a mirrored interior position
                ts.push_back(p);
            } else {
                ts.push_back(p);
            }
        }
        const auto v = static_cast<std::int32_t>(verticesOf2(ts).size());
        const auto e = static_cast<std::int32_t>(edgesOf2(ts).size());
        // The first mismatch stops the test and prints the list that caused it.
        ASSERT_EQ(eulerChar(ts), v - e + distinctPositions(ts)) << ::testing::PrintToString(ts);
    }
}

}  // namespace
}  // namespace quorvane
