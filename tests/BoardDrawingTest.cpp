/*
 * Checks the OpenGL calls of the board drawing by recording them and comparing call logs.
 * paintCell draws one coloured hexagon, and the renderBoard tests build their expected logs by
 * recording paintCell for each hexagon and joining the results, so only the order and colours of
 * the hexagons are under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SameCalls.h"
#include "board/Board.h"
#include "board/BoardDrawing.h"
#include "glrecorder/GlRecorder.h"

namespace quorvane {
namespace {

using glrecorder::CallLog;
using glrecorder::record;

// Begin, colour, six vertices and end make 9 calls.
constexpr std::size_t callsPerHexagon = 9;

TEST(PaintCell, DrawsOneFilledHexagonInNineCalls) {
    const CallLog expected = {
        glrecorder::begin(GL_POLYGON),
        glrecorder::color3f(1.0f, 0.0f, 0.0f),
        glrecorder::vertex2f(0.34641016f, -0.51f),
        glrecorder::vertex2f(0.42435247f, -0.555f),
        glrecorder::vertex2f(0.42435244f, -0.64500004f),
        glrecorder::vertex2f(0.34641016f, -0.69000006f),
        glrecorder::vertex2f(0.26846784f, -0.64500004f),
        glrecorder::vertex2f(0.26846787f, -0.555f),
        glrecorder::end(),
    };
    // The vertices go round the centre of (4,4), (0.34641016, -0.6), at 0.09 from it: -0.6 + 0.09
    // = -0.51 at the top and about -0.69 at the bottom.
    EXPECT_TRUE(sameCalls(record([] { paintCell(red, {4, 4}); }), expected));
}

struct BottomPointCase {
    Cell cell;
    float x;
    float y;
};

// The sine of single-precision pi is not 0: the point below the centre is
// shifted left by -7.86805e-9, which survives next to x = 0, costs one step
// of precision at 0.0866 and vanishes at 0.3464.
TEST(PaintCell, ShiftsThePointBelowTheCentreBySineOfPi) {
    const std::vector<BottomPointCase> table = {
        {{2, 1}, -7.86805e-9f, -0.39000002f},
        {{1, 1}, 0.08660253f, -0.24000001f},
        {{4, 4}, 0.34641016f, -0.69000006f},
    };
    for (const BottomPointCase& c : table) {
        const CallLog calls = record([&] { paintCell(gray, c.cell); });
        // Asserted first so that calls[5] is in range.
        ASSERT_EQ(calls.size(), callsPerHexagon);
        // calls[5] is the fourth vertex, after begin, colour and three vertices: the one straight
        // below the centre.
        EXPECT_EQ(calls[5], glrecorder::vertex2f(c.x, c.y)) << c.cell << ": " << calls[5];
    }
}

// --- renderBoard ---

struct Hexagon {
    ColorRGB colour;
    Cell cell;
};

// The expected log follows the order of the list, one recorded paintCell after another.
CallLog hexagons(const std::vector<Hexagon>& painted) {
    CallLog calls;
    for (const Hexagon& h : painted) {
        const CallLog one = record([&] { paintCell(h.colour, h.cell); });
        calls.insert(calls.end(), one.begin(), one.end());
    }
    return calls;
}

std::vector<Hexagon> inColour(ColorRGB colour, const std::vector<Cell>& positions) {
    std::vector<Hexagon> painted;
    for (const Cell p : positions) {
        painted.push_back({colour, p});
    }
    return painted;
}

// Keeps bigBoard's column-by-column order, so the free positions are expected in that order.
std::vector<Cell> bigBoardWithout(const std::vector<Cell>& left) {
    std::vector<Cell> positions;
    std::ranges::copy_if(bigBoard(), std::back_inserter(positions),
                         [&](Cell p) { return std::ranges::find(left, p) == left.end(); });
    return positions;
}

std::vector<Hexagon> operator+(std::vector<Hexagon> a, const std::vector<Hexagon>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct BoardCase {
    std::string name;
    BoardState board;
    std::vector<Hexagon> painted;
};

// Each border tile shows at both glued positions: RED on (8,8) also paints (1,1). In the
// stored-order case (6,8) and (1,5) appear through their partners (3,1) and (8,4), and all five
// come out in bigBoard order. A doubly held cell is painted red and then blue, so blue ends on top
// and gray skips it.
TEST(RenderBoard, PaintsRedThenBlueThenFreeEachInBigBoardOrder) {
    const std::vector<BoardCase> table = {
        {"start board", startBoardState, inColour(gray, bigBoard())},
        {"RED on (8,8), BLUE on (4,4)",
         putTile(Tile::BLUE, {4, 4}, putTile(Tile::RED, {8, 8}, startBoardState)),
         inColour(red, {{1, 1}, {8, 8}}) + inColour(blue, {{4, 4}}) +
             inColour(gray, bigBoardWithout({{1, 1}, {8, 8}, {4, 4}}))},
        {"one cell named twice", BoardState{{}, {{8, 8}, {8, 8}}},
         inColour(blue, {{1, 1}, {8, 8}}) + inColour(gray, bigBoardWithout({{1, 1}, {8, 8}}))},
        {"newest first plays no part", BoardState{{{2, 2}, {1, 5}, {6, 8}}, {}},
         inColour(red, {{3, 1}, {2, 2}, {8, 4}, {1, 5}, {6, 8}}) +
             inColour(gray, bigBoardWithout({{3, 1}, {2, 2}, {8, 4}, {1, 5}, {6, 8}}))},
        {"a cell held by both shows blue", BoardState{{{4, 4}}, {{4, 4}}},
         inColour(red, {{4, 4}}) + inColour(blue, {{4, 4}}) + inColour(gray, bigBoardWithout({{4, 4}}))},
    };
    for (const BoardCase& c : table) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameCalls(record([&] { renderBoard(c.board); }), hexagons(c.painted)));
    }
}

TEST(RenderBoard, PaintsAFullBoardWithoutGray) {
    // RED takes every other cell of the 50, BLUE the rest.
    BoardState board = startBoardState;
    for (std::size_t i = 0; i < cells().size(); ++i) {
        // All 50 representatives are taken, so no cell stays free.
        board = putTile(i % 2 == 0 ? Tile::RED : Tile::BLUE, cells()[i], board);
    }
    // Maps a position to its representative's index in cells(), looking it up through its partner
    // when it is not one of the 50; even indices belong to RED.
    const auto heldBy = [](Cell p, std::size_t parity) {
        const auto at = std::ranges::find(cells(), p);
        const std::size_t index = static_cast<std::size_t>(
            (at != cells().end() ? at : std::ranges::find(cells(), partner(p))) - cells().begin());
        return index % 2 == parity;
    };
    std::vector<Cell> redPositions;
    std::vector<Cell> bluePositions;
    std::ranges::copy_if(bigBoard(), std::back_inserter(redPositions), [&](Cell p) { return heldBy(p, 0); });
    std::ranges::copy_if(bigBoard(), std::back_inserter(bluePositions), [&](Cell p) { return heldBy(p, 1); });

    const CallLog calls = record([&] { renderBoard(board); });
    // All 64 positions are painted and none in gray: 64 × 9 = 576 calls.
    EXPECT_EQ(calls.size(), 64 * callsPerHexagon);
    EXPECT_TRUE(sameCalls(calls, hexagons(inColour(red, redPositions) + inColour(blue, bluePositions))));
}

}  // namespace
}  // namespace quorvane
