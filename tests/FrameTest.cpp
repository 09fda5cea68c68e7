/*
 * Checks the GL and GLUT calls that rendering records for a game state. The order is a translate
 * and scale, the board, the cursor, five calls of text setup, and then one stroke per character of
 * the status line. Expected logs come from the recorder's call constructors and from recordings of
 * renderBoard and renderCursor, and sameCalls compares them. A death test checks that a quit state
 * ends the process before any call is recorded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GamePlay.h"
#include "SameCalls.h"
#include "board/BoardDrawing.h"
#include "game/Cursor.h"
#include "game/GameProcess.h"
#include "glrecorder/GlRecorder.h"

namespace quorvane {
namespace {

using namespace gameplay;
using glrecorder::CallLog;
using glrecorder::record;

void append(CallLog& calls, const CallLog& more) { calls.insert(calls.end(), more.begin(), more.end()); }

TEST(RenderGameState, DrawsTheStartStateCallForCall) {
    CallLog expected = {glrecorder::translatef(-0.3f, 0.8f, 0.0f), glrecorder::scalef(0.9f, 0.9f, 1.0f)};
    append(expected, record([] { renderBoard(startBoardState); }));
    append(expected, record([] { renderCursor({4, 4}); }));
    append(expected, {
                         glrecorder::loadIdentity(),
                         glrecorder::translatef(-0.8f, -0.7f, 0.0f),
                         glrecorder::color3f(1.0f, 1.0f, 1.0f),
                         glrecorder::lineWidth(1.0f),
                         glrecorder::scalef(0.0005f, 0.0008f, 0.001f),
                     });
    for (const char c : std::string("Turn of RED,  e(RED)=0, e(BLUE)=0, Start")) {
        expected.push_back(glrecorder::strokeCharacter(c));
    }

    const CallLog calls = record([] { renderGameState(startGameState); });
    // The count is 2 prelude calls, 576 for the board, 7 for the cursor, 5 for the text setup and
    // 40 stroked characters of the status line.
    EXPECT_EQ(calls.size(), 2u + 576u + 7u + 5u + 40u);
    EXPECT_TRUE(sameCalls(calls, expected));
}

TEST(RenderGameState, DrawsTheCursorOverTheBoardAndTheStateItIsGiven) {
    // Space puts RED at (4, 4) and resets the cursor there, so the two Up presses leave it at (2,
    // 4).
    const GameState gs = afterEvents(startGameState, {press(spaceKey), press(upKey), press(upKey)});
    const CallLog calls = record([&] { renderGameState(gs); });

    CallLog board = record([&] { renderBoard(boardState(gs)); });
    append(board, record([] { renderCursor({2, 4}); }));
    // Skipping the two prelude calls, this slice holds exactly the board and cursor calls, 576 + 7
    // of them.
    EXPECT_TRUE(sameCalls(CallLog(calls.begin() + 2, calls.begin() + 2 + 576 + 7), board));

    CallLog text;
    for (const char c : std::string("Turn of BLUE, e(RED)=1, e(BLUE)=0, ")) {
        text.push_back(glrecorder::strokeCharacter(c));
    }
    // The 35 characters end the log, so in this running state nothing is drawn after the counts.
    EXPECT_TRUE(sameCalls(CallLog(calls.end() - 35, calls.end()), text));
}

TEST(RenderGameStateIORef, DrawsTheValueInTheCell) {
    // The walk is three Up presses, one Right and then Space. The move sends the cursor back to
    // (4, 4), so the Left press leaves it at (4, 3).
    const GameState moved = afterEvents(startGameState, claimAt({4, 4}, {1, 5}));
    const GameStateCell cell(afterEvents(moved, {press(leftKey)}));
    EXPECT_TRUE(sameCalls(record([&] { renderGameStateIORef(cell); }),
                          record([&] { renderGameState(cell.read()); })));
}

void reportCallCount() { std::fprintf(stderr, "GL and GLUT calls: %zu\n", glrecorder::recordedCount()); }

TEST(RenderGameStateDeathTest, EndsTheProgramInTheQuitStateBeforeAnyCall) {
    const GameState moved = afterEvents(startGameState, {press(spaceKey)});
    for (const GameState& before : {startGameState, moved}) {
        const GameState quit = gameProcess(before, quitKey, KeyState::Down);
        EXPECT_EXIT(record([&] {
                        // This is registered inside the death-test child, so the count printed at
                        // exit covers only calls recorded there, and the expected stderr demands
                        // 0.
                        std::atexit(reportCallCount);
                        renderGameState(quit);
                    }),
                    ::testing::ExitedWithCode(0), "GL and GLUT calls: 0\n");
    }
}

}  // namespace
}  // namespace quorvane
