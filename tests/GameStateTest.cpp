/*
 * Checks the start game state and how isFinishedState sets the state number from the board alone.
 * It also checks that cursorReset, putTileState and stateNumChange each change one field of a
 * GameState and copy the rest, and that a GameStateCell reads back the value last written.
 */
#include <gtest/gtest.h>

#include "board/Board.h"
#include "game/GameState.h"
#include "game/GameStateCell.h"

namespace quorvane {
namespace {

// Puts tiles on the first entries cells in cells() order, alternating from RED. entries must not
// exceed the size of cells(), which the index is not checked against.
GameState withBoardOf(int entries, int stateNumber) {
    GameState gs = stateNumChange(startGameState, stateNumber);
    Tile tile = Tile::RED;
    for (int i = 0; i < entries; ++i) {
        gs.boardState = putTile(tile, cells()[static_cast<std::size_t>(i)], gs.boardState);
        tile = non(tile);
    }
    return gs;
}

TEST(StartGameState, IsAnEmptyBoardWithRedToMove) {
    EXPECT_EQ(startCursorPosition, (Cell{4, 4}));
    EXPECT_TRUE(allTiles(boardState(startGameState)).empty());
    EXPECT_EQ(cursorPosition(startGameState), (Cell{4, 4}));
    EXPECT_EQ(turn(startGameState), Tile::RED);
    EXPECT_EQ(stateNumber(startGameState), stateStart);
}

TEST(IsFinishedState, OverwritesTheStateNumberByTheBoardAlone) {
    for (const int before : {stateStart, stateRunning, stateNotAvailable, stateQuit}) {
        // 49 entries still give running and 50 give game over, whatever state number came before,
        // quit included.
        EXPECT_EQ(stateNumber(isFinishedState(withBoardOf(49, before))), stateRunning);
        EXPECT_EQ(stateNumber(isFinishedState(withBoardOf(50, before))), stateGameOver);
    }
}

TEST(GameStateUpdates, ChangeOneFieldAndCopyTheRest) {
    GameState moved = startGameState;
    moved.cursorPosition = {1, 8};
    moved.turn = Tile::BLUE;
    moved.stateNumber = stateNotAvailable;
    moved.boardState = putTile(Tile::RED, {2, 2}, startBoardState);

    // moved differs from the start state in every field, so each check shows whether a field was
    // kept or reset.
    const GameState reset = cursorReset(moved);
    EXPECT_EQ(reset.cursorPosition, (Cell{4, 4}));
    EXPECT_EQ(reset.boardState.redTiles, moved.boardState.redTiles);
    EXPECT_EQ(reset.turn, Tile::BLUE);
    EXPECT_EQ(reset.stateNumber, stateNotAvailable);

    // The tile goes at the cursor, and the turn, the cursor and the state number stay as they
    // were.
    const GameState put = putTileState(startGameState, Tile::RED);
    EXPECT_EQ(put.boardState.redTiles, (std::vector<Cell>{{4, 4}}));
    EXPECT_TRUE(put.boardState.blueTiles.empty());
    EXPECT_EQ(put.cursorPosition, (Cell{4, 4}));
    EXPECT_EQ(put.turn, Tile::RED);
    EXPECT_EQ(put.stateNumber, stateStart);

    const GameState quit = stateNumChange(moved, stateQuit);
    EXPECT_EQ(quit.stateNumber, stateQuit);
    EXPECT_EQ(quit.cursorPosition, moved.cursorPosition);
    EXPECT_EQ(quit.turn, moved.turn);
    EXPECT_EQ(quit.boardState.redTiles, moved.boardState.redTiles);
}

TEST(GameStateCell, HoldsTheValueLastWritten) {
    GameStateCell cell{startGameState};
    EXPECT_EQ(cell.read().stateNumber, stateStart);
    cell.write(stateNumChange(cell.read(), stateQuit));
    EXPECT_EQ(cell.read().stateNumber, stateQuit);
}

}  // namespace
}  // namespace quorvane
