/*
 * Checks the OpenGL calls of renderCursor by recording them. A cursor is a bright green GL_QUADS
 * square around the position's centre. On a border position it is followed by a second square at
 * green 0.7 around the glued copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SameCalls.h"
#include "board/Cells.h"
#include "game/Cursor.h"
#include "glrecorder/GlRecorder.h"

namespace quorvane {
namespace {

using glrecorder::CallLog;
using glrecorder::record;

struct Corner {
    float x;
    float y;
};

// Upper right, lower right, lower left, upper left.
using Corners = std::array<Corner, 4>;

// One square is 7 calls: begin, colour (0, green, 0), four corners and end.
CallLog square(float green, const Corners& corners) {
    CallLog calls = {glrecorder::begin(GL_QUADS), glrecorder::color3f(0.0f, green, 0.0f)};
    for (const Corner c : corners) {
        calls.push_back(glrecorder::vertex2f(c.x, c.y));
    }
    calls.push_back(glrecorder::end());
    return calls;
}

CallLog cursorSquare(const Corners& corners) { return square(1.0f, corners); }
CallLog partnerMarker(const Corners& corners) { return square(0.7f, corners); }

CallLog operator+(CallLog a, const CallLog& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Corners lie 0.025 from the centre of (4,4), (0.34641016, -0.6), making a square 0.05 wide.
const Corners around44 = {{{0.37141016f, -0.57500005f},
                           {0.37141016f, -0.625f},
                           {0.32141015f, -0.625f},
                           {0.32141015f, -0.57500005f}}};
const Corners around11 = {{{0.11160254f, -0.125f},
                           {0.11160254f, -0.17500001f},
                           {0.06160254f, -0.17500001f},
                           {0.06160254f, -0.125f}}};
const Corners around88 = {{{0.7178203f, -1.1750001f},
                           {0.7178203f, -1.225f},
                           {0.66782033f, -1.225f},
                           {0.66782033f, -1.1750001f}}};
const Corners around14 = {{{0.6312177f, -0.125f},
                           {0.6312177f, -0.17500001f},
                           {0.58121777f, -0.17500001f},
                           {0.58121777f, -0.125f}}};
const Corners around85 = {{{0.19820508f, -1.1750001f},
                           {0.19820508f, -1.225f},
                           {0.14820507f, -1.225f},
                           {0.14820507f, -1.1750001f}}};
const Corners around48 = {{{1.0642304f, -0.57500005f},
                           {1.0642304f, -0.625f},
                           {1.0142305f, -0.625f},
                           {1.0142305f, -0.57500005f}}};
// (5,1), the partner of (4,8), lies left of x = 0, so its corners are negative.
const Corners around51 = {{{-0.23480761f, -0.725f},
                           {-0.23480761f, -0.775f},
                           {-0.28480762f, -0.775f},
                           {-0.28480762f, -0.725f}}};

struct CursorCase {
    Cell cell;
    CallLog expected;
};

TEST(RenderCursor, DrawsAGreenSquareAndOnTheBorderADarkerOneAtTheGluedCopy) {
    // (4,4) is inside the border and gets one square; the others are border positions and gain the
    // marker at their partner.
    const std::vector<CursorCase> table = {
        {{4, 4}, cursorSquare(around44)},
        {{1, 1}, cursorSquare(around11) + partnerMarker(around88)},
        {{8, 8}, cursorSquare(around88) + partnerMarker(around11)},
        {{1, 4}, cursorSquare(around14) + partnerMarker(around85)},
        {{4, 8}, cursorSquare(around48) + partnerMarker(around51)},
    };
    for (const CursorCase& c : table) {
        SCOPED_TRACE(::testing::Message() << "cursor at " << c.cell);
        EXPECT_TRUE(sameCalls(record([&] { renderCursor(c.cell); }), c.expected));
    }
}

TEST(RenderCursor, MarksTheGluedCopyOnTheTwentyEightBorderPositionsOnly) {
    int marked = 0;
    for (const Cell p : bigBoard()) {
        const CallLog calls = record([&] { renderCursor(p); });
        // Seven calls is a lone square; a border position must give two squares, 14 calls.
        if (calls.size() == 7) {
            continue;
        }
        ASSERT_EQ(calls.size(), 14u) << p;
        ++marked;
        // The marker's corners are those of the cursor square at the copy.
        const CallLog atCopy = record([&] { renderCursor(partner(p)); });
        // The marker's corners are calls 9 to 12, after its begin and colour at 7 and 8. In a lone
        // square the corners are calls 2 to 5.
        EXPECT_EQ(CallLog(calls.begin() + 9, calls.begin() + 13), CallLog(atCopy.begin() + 2, atCopy.begin() + 6))
            << p;
    }
    // 28 matches the count of border positions.
    EXPECT_EQ(marked, 28);
}

}  // namespace
}  // namespace quorvane
