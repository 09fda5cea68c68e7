/*
 * Tests the corner structure of the glued board. bAdj is adjacency on the plain board and
 * adjacentPairs lists the adjacent pairs. vertices holds the triangles of three mutually adjacent
 * positions. verticesOf gives the corners around one cell, and verticesOf2 gives them around a
 * list of cells, counting each corner once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Cells.h"
#include "board/Corners.h"

namespace quorvane {
namespace {

using Cells = std::vector<Cell>;
using Vertices = std::vector<Vertex>;

TEST(BAdj, KnowsTheSixNeighboursOnThePlainBoard) {
    const struct {
        Cell p;
        Cell q;
        bool adjacent;
    } cases[] = {
        {{4, 4}, {4, 3}, true},  {{4, 4}, {4, 5}, true},  {{4, 4}, {3, 3}, true},
        {{4, 4}, {3, 4}, true},  {{4, 4}, {5, 4}, true},  {{4, 4}, {5, 5}, true},
        {{4, 4}, {3, 5}, false}, {{4, 4}, {5, 3}, false}, {{4, 4}, {4, 4}, false},
        {{1, 1}, {8, 8}, false}, {{1, 4}, {8, 5}, false}, {{0, 0}, {1, 1}, true},
        {{1, 1}, {1, 0}, true},  {{9, 9}, {8, 8}, true},
    };
    // Neighbours of (r, c) are (r, c±1), (r±1, c), (r-1, c-1) and (r+1, c+1); (r-1, c+1) and (r+1,
    // c-1) are not, and positions off the board follow the same rule.
    for (const auto& [p, q, adjacent] : cases) {
        // Checked both ways round, so each case also tests symmetry.
        EXPECT_EQ(bAdj(p, q), adjacent) << p << " " << q;
        EXPECT_EQ(bAdj(q, p), adjacent) << q << " " << p;
    }
}

TEST(AdjacentPairs, ListsTheNeighbouringPositionsInBoardOrder) {
    const std::vector<Edge> pairs = adjacentPairs();
    // 161 = 56 pairs within columns + 56 within rows + 49 on the diagonal.
    ASSERT_EQ(pairs.size(), 161u);
    // Pairs are grouped by their first position in bigBoard order: (1,1)'s three come first, then
    // (2,1)'s.
    EXPECT_EQ((std::vector<Edge>{pairs.begin(), pairs.begin() + 4}),
              (std::vector<Edge>{{{1, 1}, {2, 1}}, {{1, 1}, {1, 2}}, {{1, 1}, {2, 2}}, {{2, 1}, {3, 1}}}));
    EXPECT_EQ(pairs.back(), (Edge{{7, 8}, {8, 8}}));
}

TEST(Vertices, HoldsTwoCornersForEachPositionOutsideTheLastRowAndColumn) {
    const Vertices& all = vertices();
    // 7 × 7 positions with two triangles each give 98.
    ASSERT_EQ(all.size(), 98u);
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 7; ++r) {
            // For (r, c), bottom is the 1-based index of its first triangle and bottom + 1 that of
            // its second; (1,1) gives 1, so its triangles are all[0] and all[1].
            const auto bottom = static_cast<std::size_t>(14 * (c - 1) + 2 * r - 1);
            EXPECT_EQ(all[bottom - 1], (Vertex{{r, c}, {r + 1, c}, {r + 1, c + 1}})) << bottom;
            EXPECT_EQ(all[bottom], (Vertex{{r, c}, {r, c + 1}, {r + 1, c + 1}})) << bottom + 1;
        }
    }
}

TEST(Vertices, NamedPositionsAndShape) {
    const Vertices& all = vertices();
    ASSERT_EQ(all.size(), 98u);
    const Vertices elevenToSixteen{all.begin() + 10, all.begin() + 16};
    EXPECT_EQ(elevenToSixteen, (Vertices{{{6, 1}, {7, 1}, {7, 2}},
                                         {{6, 1}, {6, 2}, {7, 2}},
                                         {{7, 1}, {8, 1}, {8, 2}},
                                         {{7, 1}, {7, 2}, {8, 2}},
                                         {{1, 2}, {2, 2}, {2, 3}},
                                         {{1, 2}, {1, 3}, {2, 3}}}));
    // The two corners made of the same three cells of the surface.
    EXPECT_EQ(all[12], (Vertex{{7, 1}, {8, 1}, {8, 2}}));
    EXPECT_EQ(all[85], (Vertex{{1, 7}, {1, 8}, {2, 8}}));
    // The last two triangles both lie around (7,7).
    EXPECT_EQ(all[96], (Vertex{{7, 7}, {8, 7}, {8, 8}}));
    EXPECT_EQ(all[97], (Vertex{{7, 7}, {7, 8}, {8, 8}}));

    for (auto v = all.begin(); v != all.end(); ++v) {
        EXPECT_EQ(std::find(v + 1, all.end(), *v), all.end()) << *v;
        // Each triangle stores its three positions in ascending order.
        EXPECT_TRUE(v->a < v->b && v->b < v->c) << *v;
        EXPECT_TRUE(bAdj(v->a, v->b) && bAdj(v->b, v->c) && bAdj(v->a, v->c)) << *v;
        // No triangle holds both copies of a glued cell.
        EXPECT_FALSE(cellId(v->a, v->b) || cellId(v->b, v->c) || cellId(v->a, v->c)) << *v;
    }
}

TEST(VerticesOf, GivesBothCopiesOfACellTheCornersAroundBoth) {
    const Vertices interior{{{3, 3}, {4, 3}, {4, 4}}, {{3, 3}, {3, 4}, {4, 4}}, {{4, 3}, {4, 4}, {5, 4}},
                            {{3, 4}, {4, 4}, {4, 5}}, {{4, 4}, {5, 4}, {5, 5}}, {{4, 4}, {4, 5}, {5, 5}}};
    const Vertices border{{{1, 3}, {1, 4}, {2, 4}}, {{1, 4}, {2, 4}, {2, 5}}, {{1, 4}, {1, 5}, {2, 5}},
                          {{7, 4}, {8, 4}, {8, 5}}, {{7, 4}, {7, 5}, {8, 5}}, {{7, 5}, {8, 5}, {8, 6}}};
    const Vertices cornerOneOne{{{1, 1}, {2, 1}, {2, 2}}, {{1, 1}, {1, 2}, {2, 2}},
                                {{7, 7}, {8, 7}, {8, 8}}, {{7, 7}, {7, 8}, {8, 8}}};
    // Both copies of the (1,8) cell touch only these two triangles.
    const Vertices cornerOneEight{{{7, 1}, {8, 1}, {8, 2}}, {{1, 7}, {1, 8}, {2, 8}}};
    const struct {
        Cell x;
        Vertices expected;
    } cases[] = {
        {{4, 4}, interior},       {{1, 4}, border},         {{8, 5}, border},
        {{1, 1}, cornerOneOne},   {{8, 8}, cornerOneOne},   {{1, 8}, cornerOneEight},
        {{8, 1}, cornerOneEight}, {{0, 0}, {}},             {{9, 9}, {}},
    };
    // (0,0) and (9,9) are off the board and get no corners.
    for (const auto& [x, expected] : cases) {
        // Both copies of a glued cell give the same list in the same order: (1,4) and (8,5) both
        // give border.
        EXPECT_EQ(verticesOf(x), expected) << x;
    }
}

TEST(VerticesOf, EveryCornerBelongsToThreeCellsOfTheSurface) {
    int six = 0;
    for (const Cell rep : cells()) {
        const auto n = verticesOf(rep).size();
        six += n == 6 ? 1 : 0;
        if (n != 6) {
            EXPECT_TRUE((rep == Cell{8, 8} && n == 4) || (rep == Cell{1, 8} && n == 2)) << rep;
        }
    }
    // 48 cells with 6 corners, plus 4 for (8,8) and 2 for (1,8), give 294 = 3 × 98, so each corner
    // is shared by three cells.
    EXPECT_EQ(six, 48);
    for (const Vertex& v : vertices()) {
        const auto around = std::ranges::count_if(cells(), [&v](Cell rep) {
            const Vertices corners = verticesOf(rep);
            return std::ranges::find(corners, v) != corners.end();
        });
        EXPECT_EQ(around, 3) << v;
    }
}

TEST(VerticesOf2, CountsEachCornerOnce) {
    const Cells neighbours{{4, 3}, {4, 5}, {3, 4}, {5, 4}, {3, 3}, {5, 5}};
    Cells withCentre = neighbours;
    withCentre.push_back({4, 4});
    const struct {
        Cells xs;
        std::size_t count;
    } cases[] = {
        {{}, 0},
        {{{4, 4}}, 6},
        {{{4, 4}, {4, 4}}, 6},
        {{{4, 4}, {6, 6}}, 12},
        {neighbours, 24},
        {withCentre, 24},
        {{{1, 8}}, 2},
        {{{1, 7}, {1, 8}}, 6},
        {{{1, 8}, {1, 7}, {2, 8}}, 8},
        {{{1, 4}, {8, 5}}, 6},
        {cells(), 98},
    };
    for (const auto& [xs, count] : cases) {
        // (4,4) adds nothing to its six neighbours, since each of its corners already lies between
        // two of them, and (1,4) and (8,5) are one cell, so they give 6 and not 12.
        EXPECT_EQ(verticesOf2(xs).size(), count) << ::testing::PrintToString(xs);
    }
}

TEST(VerticesOf2, ListsTheFirstCellsCornersFirst) {
    const Vertices fourFour = verticesOf({4, 4});
    const Vertices fourFive = verticesOf({4, 5});
    Vertices expected = fourFour;
    expected.insert(expected.end(), {{{3, 4}, {3, 5}, {4, 5}},
                                     {{3, 5}, {4, 5}, {4, 6}},
                                     {{4, 5}, {5, 5}, {5, 6}},
                                     {{4, 5}, {4, 6}, {5, 6}}});
    // (4,4) and (4,5) share two corners, so (4,5) adds only its other four after all six of (4,4):
    // 10 in all.
    EXPECT_EQ(verticesOf2({{4, 4}, {4, 5}}), expected);

    const Vertices swapped = verticesOf2({{4, 5}, {4, 4}});
    ASSERT_EQ(swapped.size(), 10u);
    EXPECT_EQ((Vertices{swapped.begin(), swapped.begin() + 6}), fourFive);
    // Swapping the cells changes only the order: (4,5)'s six come first and the set stays the
    // same.
    EXPECT_TRUE(std::ranges::is_permutation(swapped, expected));
}

}  // namespace
}  // namespace quorvane
