/*
 * Checks toBoardPosition's float results bit for bit. Values are compared as bit patterns through
 * bit_cast, so a difference of one step of precision fails where a tolerance would pass.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "board/BoardPosition.h"
#include "board/Cells.h"

namespace quorvane {
namespace {

// Equal bit patterns are stricter than ==, which treats -0.0 and 0.0 as equal.
std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

struct CentreCase {
    Cell cell;
    float x;
    float y;
};

TEST(ToBoardPosition, GivesTheCentresBitForBit) {
    // (1,6) tells the order of the steps apart: ((C - R / 2) * 0.1) * sqrt 3
    // would give 0.95262796. Row 6 lies at -0.90000004, not at -0.9.
    const std::vector<CentreCase> table = {
        {{1, 1}, 0.08660254f, -0.15f},   {{1, 6}, 0.9526279f, -0.15f}, {{1, 8}, 1.299038f, -0.15f},
        {{8, 1}, -0.51961523f, -1.2f},   {{8, 8}, 0.6928203f, -1.2f},  {{4, 4}, 0.34641016f, -0.6f},
        {{2, 1}, 0.0f, -0.3f},           {{6, 3}, 0.0f, -0.90000004f},
    };
    for (const CentreCase& c : table) {
        const BoardPoint centre = toBoardPosition(c.cell);
        EXPECT_EQ(bits(centre.x), bits(c.x)) << c.cell << " x " << centre.x;
        EXPECT_EQ(bits(centre.y), bits(c.y)) << c.cell << " y " << centre.y;
    }
}

TEST(ToBoardPosition, EachRowLiesAtItsOwnHeight) {
    // Rows 3, 6 and 7 lie one step of precision below the decimal heights.
    const std::vector<float> rowHeights = {-0.15f, -0.3f,        -0.45000002f, -0.6f,
                                           -0.75f, -0.90000004f, -1.0500001f,  -1.2f};
    for (const Cell p : bigBoard()) {
        // Row r's height is rowHeights[r - 1], 0.15 lower per row: row 8 lies at -1.2.
        const float y = rowHeights[static_cast<std::size_t>(p.row - 1)];
        EXPECT_EQ(bits(toBoardPosition(p).y), bits(y)) << p << " y " << toBoardPosition(p).y;
    }
}

TEST(ToBoardPosition, PutsExactlyFourPositionsOnTheLineXZero) {
    std::vector<Cell> onLine;
    for (const Cell p : bigBoard()) {
        // Only +0.0 counts; a result of -0.0 has a different pattern.
        if (bits(toBoardPosition(p).x) == bits(0.0f)) {
            onLine.push_back(p);
        }
    }
    // In each of these the row is twice the column.
    EXPECT_EQ(onLine, (std::vector<Cell>{{2, 1}, {4, 2}, {6, 3}, {8, 4}}));
}

}  // namespace
}  // namespace quorvane
