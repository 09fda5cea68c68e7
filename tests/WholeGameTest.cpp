/*
 * Plays whole games through key events and checks the end state. Turns alternate starting with
 * RED, each move lands on the cell the cursor was walked to, and the fiftieth move brings game
 * over. After that the test checks which keys change the state, including a q followed by Space
 * that lands in the not-available state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GamePlay.h"
#include "board/Board.h"
#include "game/GameProcess.h"

namespace quorvane {
namespace {

using namespace gameplay;

constexpr int movesInAGame = 50;

// Each player in turn walks the cursor to the first free cell and presses Space.
TEST(WholeGame, EndsWithBluesFiftiethMove) {
    const std::vector<Cell> startFree = emptyCells(startBoardState);
    // The board starts with exactly one free cell per move.
    ASSERT_EQ(startFree.size(), static_cast<std::size_t>(movesInAGame));

    GameState gs = startGameState;
    for (int move = 0; move < movesInAGame; ++move) {
        const Cell target = emptyCells(gs.boardState).front();
        // Each move takes the front free cell, so the targets follow the starting free list in
        // order.
        ASSERT_EQ(target, startFree[static_cast<std::size_t>(move)]);
        const Tile mover = move % 2 == 0 ? Tile::RED : Tile::BLUE;
        ASSERT_EQ(gs.turn, mover) << "move " << move;

        gs = afterEvents(gs, cursorWalk(gs.cursorPosition, target));
        ASSERT_EQ(gs.cursorPosition, target);
        // Each move is a press and a release of Space, as a player would make it.
        gs = afterEvents(gs, {press(spaceKey), release(spaceKey)});

        const std::vector<Cell>& moverTiles = mover == Tile::RED ? gs.boardState.redTiles : gs.boardState.blueTiles;
        // The front of the mover's list is the tile just placed: the lists keep the newest first.
        ASSERT_EQ(moverTiles.front(), target) << "move " << move;
        ASSERT_EQ(gs.cursorPosition, (Cell{4, 4}));
        // The state stays running until the move at index 49 ends the game.
        ASSERT_EQ(gs.stateNumber, move + 1 < movesInAGame ? stateRunning : stateGameOver) << "move " << move;
    }

    // BLUE makes the last move and the turn still shows BLUE, so the final move does not pass the
    // turn.
    EXPECT_EQ(gs.turn, Tile::BLUE);
    std::vector<Cell> redExpected;
    std::vector<Cell> blueExpected;
    // The expected lists are built backwards because the tile lists keep the newest first.
    for (int move = movesInAGame - 1; move >= 0; --move) {
        (move % 2 == 0 ? redExpected : blueExpected).push_back(startFree[static_cast<std::size_t>(move)]);
    }
    EXPECT_EQ(gs.boardState.redTiles, redExpected);
    EXPECT_EQ(gs.boardState.blueTiles, blueExpected);
}

TEST(WholeGame, OnceOverOnlyQAndRAct) {
    const GameState over = claimFirstFreeCells(startGameState, movesInAGame);
    ASSERT_EQ(over.stateNumber, stateGameOver);

    // Arrows, Space, a released quit key and a 'Q' character all leave the finished state
    // untouched.
    const GameState ignored =
        afterEvents(over, {press(leftKey), press(upKey), press(spaceKey), release(quitKey), press(Char{'Q'})});
    EXPECT_TRUE(sameGameState(ignored, over));

    EXPECT_TRUE(sameGameState(gameProcess(over, restartKey, KeyState::Down), startGameState));
    // The quit key changes only the state number to stateQuit.
    EXPECT_TRUE(sameGameState(gameProcess(over, quitKey, KeyState::Down), stateNumChange(over, stateQuit)));
}

// q leaves the game-over state, so a Space before the next frame is refused on
// the full board, and from then on the cursor moves again.
TEST(WholeGame, QThenSpaceAfterTheEndIsRefused) {
    const GameState over = claimFirstFreeCells(startGameState, movesInAGame);
    const GameState refused = afterEvents(over, {press(quitKey), press(spaceKey)});
    EXPECT_TRUE(sameGameState(refused, stateNumChange(over, stateNotAvailable)));

    // Left moves the cursor from (4,4) to (4,3), but Space is still refused on the full board, and
    // the turn and all 50 tiles stay as they were.
    const GameState walked = afterEvents(refused, {press(leftKey), press(spaceKey)});
    EXPECT_EQ(walked.cursorPosition, (Cell{4, 3}));
    EXPECT_EQ(walked.stateNumber, stateNotAvailable);
    EXPECT_EQ(walked.turn, Tile::BLUE);
    EXPECT_EQ(allTiles(walked.boardState).size(), static_cast<std::size_t>(movesInAGame));

    EXPECT_TRUE(sameGameState(gameProcess(walked, restartKey, KeyState::Down), startGameState));
}

}  // namespace
}  // namespace quorvane
