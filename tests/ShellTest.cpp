// The shell's start-up, and its callbacks: what each hands to the game through
// the game-state cell, and what it asks of OpenGL and GLUT.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GamePlay.h"
#include "SameCalls.h"
#include "app/GameCell.h"
#include "app/InputCallbacks.h"
#include "app/StartUp.h"
#include "app/WindowCallbacks.h"
#include "glrecorder/GlRecorder.h"

namespace quorvane {
namespace {

using gameplay::KeyEvent;
using gameplay::sameGameState;
using gameplay::toText;
using glrecorder::CallLog;
using glrecorder::record;

// Each test starts from a new game in the shell's one cell.
class ShellTest : public ::testing::Test {
protected:
    // The callbacks read and write this same cell, so without this reset one test's moves would
    // carry into the next.
    void SetUp() override { gameCell().write(startGameState); }
};

TEST_F(ShellTest, StartUpOpensOneDoubleBufferedWindowAndRegistersEachCallbackForItsEvent) {
    char program[] = "quorvane";
    char option[] = "-sync";
    char argument[] = "extra";
    char* argv[] = {program, option, argument, nullptr};
    int argc = 3;
    // argc excludes the trailing nullptr, and its address is the one the expected init call must
    // carry.
    const CallLog calls = record([&] { startUp(&argc, argv); });
    // sameCalls compares position by position, so window setup must come first, followed by each
    // callback registration in exactly this order.
    EXPECT_TRUE(sameCalls(calls, {
                                     glrecorder::init(&argc, argv),
                                     glrecorder::initDisplayMode(GLUT_DOUBLE),
                                     glrecorder::createWindow("Quorvane 8*8"),
                                     glrecorder::reshapeWindow(600, 600),
                                     glrecorder::displayFunc(display),
                                     glrecorder::keyboardFunc(keyboardDown),
                                     glrecorder::keyboardUpFunc(keyboardUp),
                                     glrecorder::specialFunc(specialDown),
                                     glrecorder::specialUpFunc(specialUp),
                                     glrecorder::mouseFunc(mouse),
                                     glrecorder::reshapeFunc(reshape),
                                 }));
}

// One row per GLUT input path: the call GLUT would make and the key event the handler should then
// receive.
struct AdapterCase {
    std::string name;
    std::function<void()> glutEvent;  // what GLUT calls
    KeyEvent event;                   // what the key handler is to get
};

// The position that GLUT hands over is not used: it differs from case to case.
const std::vector<AdapterCase> adapterCases = {
    {"character pressed", [] { keyboardDown(' ', 10, 20); }, {Char{' '}, KeyState::Down}},
    {"character released", [] { keyboardUp(' ', 0, 0); }, {Char{' '}, KeyState::Up}},
    {"other character pressed", [] { keyboardDown('x', 599, 599); }, {Char{'x'}, KeyState::Down}},
    {"special key pressed", [] { specialDown(GLUT_KEY_RIGHT, 300, 1); }, {SpecialKey{keyRight}, KeyState::Down}},
    {"special key released", [] { specialUp(GLUT_KEY_RIGHT, -4, 7); }, {SpecialKey{keyRight}, KeyState::Up}},
    {"other special key pressed", [] { specialDown(GLUT_KEY_F1, 0, 0); }, {SpecialKey{GLUT_KEY_F1}, KeyState::Down}},
    {"mouse button pressed", [] { mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 5); },
     {MouseButton{GLUT_LEFT_BUTTON}, KeyState::Down}},
    {"mouse button released", [] { mouse(GLUT_RIGHT_BUTTON, GLUT_UP, 5, 5); },
     {MouseButton{GLUT_RIGHT_BUTTON}, KeyState::Up}},
};

// Each case is checked against gameProcess applied to the same key event from the same state. Only
// two calls are allowed, getModifiers and then postRedisplay.
TEST_F(ShellTest, EachInputEventGoesToTheKeyHandlerAndIsFollowedByOneRedisplay) {
    // From a state where Space and Right both act.
    const GameState before = gameplay::afterEvents(startGameState, gameplay::claimAt({4, 4}, {2, 3}));
    for (const auto& c : adapterCases) {
        // Each case restarts from before, so one case's move cannot change the next case's start.
        gameCell().write(before);
        const CallLog calls = record(c.glutEvent);
        EXPECT_TRUE(sameGameState(gameCell().read(), gameProcess(before, c.event.key, c.event.state)))
            << c.name << ": should hand over " << toText(c.event);
        EXPECT_TRUE(sameCalls(calls, {glrecorder::getModifiers(), glrecorder::postRedisplay()})) << c.name;
    }
}

// No display runs between these callbacks. Each event must act on the state the previous one left,
// matching two claims applied through afterEvents.
TEST_F(ShellTest, EventsBetweenTwoFramesAreAppliedInTurn) {
    keyboardDown(' ', 0, 0);
    specialDown(GLUT_KEY_UP, 0, 0);
    specialDown(GLUT_KEY_LEFT, 0, 0);
    keyboardDown(' ', 0, 0);
    const GameState first = gameplay::afterEvents(startGameState, gameplay::claimAt({4, 4}, {4, 4}));
    EXPECT_TRUE(sameGameState(gameCell().read(), gameplay::afterEvents(first, gameplay::claimAt({4, 4}, {3, 3}))));
}

// The expected log takes renderGameState's own recorded calls and wraps them in the frame's clear,
// identity load and swap. This fixes the framing around the drawing, not the drawing itself.
TEST_F(ShellTest, DisplayClearsDrawsTheCellsValueAndSwapsTheBuffers) {
    const GameState played = gameplay::claimFirstFreeCells(startGameState, 7);
    gameCell().write(played);
    CallLog expected = {glrecorder::clear(GL_COLOR_BUFFER_BIT), glrecorder::loadIdentity()};
    const CallLog frame = record([&] { renderGameState(played); });
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.push_back(glrecorder::swapBuffers());
    EXPECT_TRUE(sameCalls(record(display), expected));
    // display must only read the cell, never write it.
    EXPECT_TRUE(sameGameState(gameCell().read(), played)) << "display changed the state";
}

TEST_F(ShellTest, ReshapeSetsTheViewportToTheWholeWindowAndAsksForARedraw) {
    // The viewport always starts at the origin and spans the full given size, down to a 1 by 1
    // window.
    for (const auto& [width, height] : {std::pair{600, 600}, std::pair{800, 400}, std::pair{1, 1}}) {
        EXPECT_TRUE(sameCalls(record([&] { reshape(width, height); }),
                              {glrecorder::viewport(0, 0, width, height), glrecorder::postRedisplay()}));
    }
    // reshape must leave the cell as SetUp left it.
    EXPECT_TRUE(sameGameState(gameCell().read(), startGameState)) << "reshape changed the state";
}

// Runs at exit in the death test's child process and prints the recorded call names, each followed
// by a space. The expected pattern below matches that trailing space.
void reportCalls() {
    for (const auto& call : glrecorder::recorded()) {
        std::fprintf(stderr, "%s ", call.name.c_str());
    }
    std::fprintf(stderr, "\n");
}

using ShellDeathTest = ShellTest;

// The cell holds the quit state, so display must exit with status 0 after only glClear and
// glLoadIdentity, with no drawing and no swap.
TEST_F(ShellDeathTest, TheQuitFrameEndsTheProgramWithStatus0BeforeTheSwap) {
    const GameState playing = gameplay::claimFirstFreeCells(startGameState, 3);
    gameCell().write(gameProcess(playing, gameplay::quitKey, KeyState::Down));
    EXPECT_EXIT(record([] {
                    // atexit is registered inside record, so the list printed at exit holds just
                    // the calls display made.
                    std::atexit(reportCalls);
                    display();
                }),
                ::testing::ExitedWithCode(0), "^glClear glLoadIdentity \n$");
}

}  // namespace
}  // namespace quorvane
