/*
 * Checks the text line that shows whose turn it is, both scores and the message. The states come
 * from key events applied through the gameplay helpers, plus game-over states forced with
 * stateNumChange.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlay.h"
#include "board/Board.h"
#include "game/StatusLine.h"

namespace quorvane {
namespace {

using namespace gameplay;

constexpr int movesInAGame = 50;

// The left side is taken by value, so a chain appends to a copy and leaves every operand
// unchanged.
std::vector<KeyEvent> operator+(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// RED claims the 25 cells of rows 1 to 4, BLUE the other 25, move by move.
GameState redTakesTheUpperHalf() {
    std::vector<Cell> upper;
    std::vector<Cell> lower;
    for (const Cell c : cells()) {
        (c.row <= 4 ? upper : lower).push_back(c);
    }
    std::vector<KeyEvent> events;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        // The moves alternate RED on an upper cell and BLUE on a lower one, 25 pairs in all. Each
        // walk starts from startCursorPosition, and the 50 moves fill the board.
        events = events + claimAt(startCursorPosition, upper[i]) + claimAt(startCursorPosition, lower[i]);
    }
    return afterEvents(startGameState, events);
}

struct LineCase {
    std::string name;
    GameState state;
    std::string line;
};

TEST(StatusLine, TellsTheTurnTheScoresAndTheMessage) {
    const GameState firstMove = afterEvents(startGameState, {press(spaceKey)});
    const GameState refused = afterEvents(firstMove, {press(spaceKey)});
    // "RED" is followed by two spaces so the line's prefix has the same width for either player.
    const std::vector<LineCase> table = {
        {"start", startGameState, "Turn of RED,  e(RED)=0, e(BLUE)=0, Start"},
        {"RED walks before the first move", afterEvents(startGameState, cursorWalk({4, 4}, {1, 8})),
         "Turn of RED,  e(RED)=0, e(BLUE)=0, Start"},
        {"after RED's first move", firstMove, "Turn of BLUE, e(RED)=1, e(BLUE)=0, "},
        {"BLUE presses Space on the taken cell", refused, "Turn of BLUE, e(RED)=1, e(BLUE)=0, Not available."},
        {"BLUE walks after the refusal", afterEvents(refused, cursorWalk({4, 4}, {8, 1})),
         "Turn of BLUE, e(RED)=1, e(BLUE)=0, Not available."},
        {"each takes the first free cell to the end", claimFirstFreeCells(startGameState, movesInAGame),
         "Turn of BLUE, e(RED)=-1, e(BLUE)=2, BLUE WON!"},
        {"RED holds rows 1 to 4 at the end", redTakesTheUpperHalf(), "Turn of BLUE, e(RED)=1, e(BLUE)=0, RED WON!"},
    };
    for (const LineCase& c : table) {
        EXPECT_EQ(statusLine(c.state), c.line) << c.name;
    }
    // 40 and 35 differ by the five characters of "Start"; the message after a move is empty.
    EXPECT_EQ(statusLine(startGameState).size(), 40u);
    EXPECT_EQ(statusLine(firstMove).size(), 35u);
}

// On a full board the two scores always add up to 1, the Euler characteristic
// of the whole surface, so play never ends in a tie: the state is built here.
TEST(StatusLine, GivesATieToBlue) {
    // Space claims the first cell for RED and claimAt claims one for BLUE, so the game is still
    // running with the scores tied at 1 and 1 until game over is forced.
    const GameState oneCellEach = afterEvents(startGameState, std::vector{press(spaceKey)} + claimAt({4, 4}, {1, 5}));
    ASSERT_EQ(stateNumber(oneCellEach), stateRunning);
    EXPECT_EQ(statusLine(stateNumChange(oneCellEach, stateGameOver)), "Turn of RED,  e(RED)=1, e(BLUE)=1, BLUE WON!");

    // A second RED cell lifts RED's score to 2, which beats BLUE's 1.
    const GameState redAhead = afterEvents(oneCellEach, claimAt({4, 4}, {2, 2}));
    EXPECT_EQ(statusLine(stateNumChange(redAhead, stateGameOver)), "Turn of BLUE, e(RED)=2, e(BLUE)=1, RED WON!");
}

}  // namespace
}  // namespace quorvane
