/*
 * Drives gameProcess with single key events and compares each result field by field with a state
 * built by expectedAfter. A table of transitions gives, for each event and cursor position, one
 * outcome for the playing states and one for game over. The table runs against a fixed mid-game
 * board in every state number. Further tests follow short key sequences through moves, refusals,
 * held keys, edges and the quit state, and check turnChange, the raw cursor steps, areAdjacent and
 * the GameStateCell variant of gameProcess.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GamePlay.h"
#include "board/Board.h"
#include "game/GameProcess.h"

namespace quorvane {
namespace {

using namespace gameplay;

// What an event does to a state.
enum class Outcome { Quit, Restart, Move, Refuse, StepLeft, StepRight, StepUp, StepDown, Unchanged };

// Builds the state an outcome should give by editing a copy of gs. Restart returns the start state
// whole. Move puts the mover's tile at the cursor, sets running, passes the turn and puts the
// cursor back at (4, 4). The Step outcomes change one coordinate with no bounds check, so the
// table uses them only where the step stays on the board.
GameState expectedAfter(const GameState& gs, Outcome outcome) {
    GameState next = gs;
    switch (outcome) {
        case Outcome::Quit:
            next.stateNumber = stateQuit;
            break;
        case Outcome::Restart:
            return startGameState;
        case Outcome::Move:
            next.boardState = putTile(gs.turn, gs.cursorPosition, gs.boardState);
            next.stateNumber = stateRunning;
            next.turn = non(gs.turn);
            next.cursorPosition = {4, 4};
            break;
        case Outcome::Refuse:
            next.stateNumber = stateNotAvailable;
            break;
        case Outcome::StepLeft:
            --next.cursorPosition.column;
            break;
        case Outcome::StepRight:
            ++next.cursorPosition.column;
            break;
        case Outcome::StepUp:
            --next.cursorPosition.row;
            break;
        case Outcome::StepDown:
            ++next.cursorPosition.row;
            break;
        case Outcome::Unchanged:
            break;
    }
    return next;
}

// RED holds (2,3) and (1,1), stored as (8,8); BLUE holds (4,4); BLUE to move.
GameState midGame(int stateNumber, Cell cursor) {
    // (1, 1) is put last, so RED's list holds its stored form (8, 8) in front of (2, 3).
    BoardState board = putTile(Tile::RED, {2, 3}, startBoardState);
    board = putTile(Tile::BLUE, {4, 4}, board);
    board = putTile(Tile::RED, {1, 1}, board);
    return GameState{board, cursor, Tile::BLUE, stateNumber};
}

// One row of the table: the event, the cursor position it meets, and the expected outcome in the
// two kinds of state.
struct Transition {
    std::string name;
    KeyEvent event;
    Cell cursor;
    Outcome inPlay;      // in the states 0, 1, 2 and 5
    Outcome inGameOver;  // in the state 3
};

// This cell is free in midGame and lies away from every edge, so all four arrow steps from it are
// accepted.
constexpr Cell freeCell{5, 6};

// q and r act in every state. Space is refused on a taken cell, or on a cell whose glued copy is
// taken, and does nothing in game over. Arrows stop at the edges. Releases, upper-case Q and R,
// and special keys or mouse buttons that share a code with a meaningful key all change nothing.
const std::vector<Transition> transitions = {
    {"q", press(quitKey), freeCell, Outcome::Quit, Outcome::Quit},
    {"r", press(restartKey), freeCell, Outcome::Restart, Outcome::Restart},
    {"Space on a free cell", press(spaceKey), freeCell, Outcome::Move, Outcome::Unchanged},
    {"Space on a free border cell", press(spaceKey), {1, 4}, Outcome::Move, Outcome::Unchanged},
    {"Space on a taken cell", press(spaceKey), {4, 4}, Outcome::Refuse, Outcome::Unchanged},
    {"Space on a cell whose glued copy is taken", press(spaceKey), {1, 1}, Outcome::Refuse, Outcome::Unchanged},
    {"Left", press(leftKey), freeCell, Outcome::StepLeft, Outcome::Unchanged},
    {"Right", press(rightKey), freeCell, Outcome::StepRight, Outcome::Unchanged},
    {"Up", press(upKey), freeCell, Outcome::StepUp, Outcome::Unchanged},
    {"Down", press(downKey), freeCell, Outcome::StepDown, Outcome::Unchanged},
    {"Left at column 1", press(leftKey), {3, 1}, Outcome::Unchanged, Outcome::Unchanged},
    {"Right at column 8", press(rightKey), {6, 8}, Outcome::Unchanged, Outcome::Unchanged},
    {"Up at row 1", press(upKey), {1, 3}, Outcome::Unchanged, Outcome::Unchanged},
    {"Down at row 8", press(downKey), {8, 2}, Outcome::Unchanged, Outcome::Unchanged},
    {"Left at (1,1)", press(leftKey), {1, 1}, Outcome::Unchanged, Outcome::Unchanged},
    {"Up at (1,1)", press(upKey), {1, 1}, Outcome::Unchanged, Outcome::Unchanged},
    {"Right at (8,8)", press(rightKey), {8, 8}, Outcome::Unchanged, Outcome::Unchanged},
    {"Down at (8,8)", press(downKey), {8, 8}, Outcome::Unchanged, Outcome::Unchanged},
    {"Right at (1,1)", press(rightKey), {1, 1}, Outcome::StepRight, Outcome::Unchanged},
    {"Up at (8,8)", press(upKey), {8, 8}, Outcome::StepUp, Outcome::Unchanged},
    {"release of q", release(quitKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of r", release(restartKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of Space", release(spaceKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of Left", release(leftKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of Right", release(rightKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of Up", release(upKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"release of Down", release(downKey), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"Q", press(Char{'Q'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"R", press(Char{'R'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"another letter", press(Char{'x'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    // The character codes of the arrows' special-key codes, and the reverse.
    {"the character d (100)", press(Char{'d'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"the character g (103)", press(Char{'g'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"special key 113 (q)", press(SpecialKey{'q'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"special key 114 (r)", press(SpecialKey{'r'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"special key 32 (Space)", press(SpecialKey{' '}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"F1", press(SpecialKey{1}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"Page Up", press(SpecialKey{104}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"left mouse button pressed", press(MouseButton{0}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"left mouse button released", release(MouseButton{0}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"mouse button 32 (Space)", press(MouseButton{' '}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"mouse button 113 (q)", press(MouseButton{'q'}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
    {"mouse button 100 (Left)", press(MouseButton{keyLeft}), freeCell, Outcome::Unchanged, Outcome::Unchanged},
};

// The game-over state here has free cells left, so a refused Space can't be
// what keeps the board as it was.
TEST(GameProcess, FollowsTheTransitionTableInEveryState) {
    // Quit is tried along with the playing states and so uses the inPlay column.
    for (const int state : {stateStart, stateRunning, stateNotAvailable, stateQuit, stateGameOver}) {
        for (const Transition& t : transitions) {
            // The board and turn are the same in every run; only the state number and the cursor
            // vary.
            const GameState before = midGame(state, t.cursor);
            const Outcome outcome = state == stateGameOver ? t.inGameOver : t.inPlay;
            // sameGameState prints both states on failure, and the streamed name and state say
            // which row and state failed.
            EXPECT_TRUE(sameGameState(gameProcess(before, t.event.key, t.event.state), expectedAfter(before, outcome)))
                << t.name << " in state " << state;
        }
    }
}

TEST(GameProcess, RedMovesFirstAndTheTurnPassesOnlyWithAnAcceptedMove) {
    // From the start state the cursor is at (4, 4), so RED's first move lands there.
    const GameState first = gameProcess(startGameState, spaceKey, KeyState::Down);
    EXPECT_EQ(first.boardState.redTiles, (std::vector<Cell>{{4, 4}}));
    EXPECT_TRUE(first.boardState.blueTiles.empty());
    EXPECT_EQ(first.turn, Tile::BLUE);
    EXPECT_EQ(first.stateNumber, stateRunning);

    // A held Space: the repeated press acts at (4, 4), where the move left the cursor.
    const GameState refused = gameProcess(first, spaceKey, KeyState::Down);
    // The refusal changes only the state number; the board, the turn and the cursor stay as they
    // were.
    EXPECT_TRUE(sameGameState(refused, stateNumChange(first, stateNotAvailable)));

    // Cursor steps keep "Not available." until the next accepted move.
    const GameState stepped = afterEvents(refused, {press(rightKey), press(downKey)});
    // From (4, 4), Right then Down gives (5, 5).
    EXPECT_EQ(stepped.cursorPosition, (Cell{5, 5}));
    EXPECT_EQ(stepped.stateNumber, stateNotAvailable);

    // BLUE is to move, and (5, 5) is free, so the move is accepted and the turn goes back to RED.
    const GameState second = gameProcess(stepped, spaceKey, KeyState::Down);
    EXPECT_EQ(second.boardState.blueTiles, (std::vector<Cell>{{5, 5}}));
    EXPECT_EQ(second.turn, Tile::RED);
    EXPECT_EQ(second.stateNumber, stateRunning);
    EXPECT_EQ(second.cursorPosition, (Cell{4, 4}));
}

TEST(GameProcess, HeldSpaceTakesTheStartCellForTheOtherPlayerWhenItIsFree) {
    // Left moves the cursor to (4, 3), where RED claims. The cursor returns to (4, 4), so the
    // second Space gives BLUE that cell, and the turn is RED again.
    const GameState gs = afterEvents(startGameState, {press(leftKey), press(spaceKey), press(spaceKey)});
    EXPECT_EQ(gs.boardState.redTiles, (std::vector<Cell>{{4, 3}}));
    EXPECT_EQ(gs.boardState.blueTiles, (std::vector<Cell>{{4, 4}}));
    EXPECT_EQ(gs.turn, Tile::RED);
    EXPECT_EQ(gs.stateNumber, stateRunning);
    // (4, 4) is now taken, so a third Space is refused.
    EXPECT_EQ(stateNumber(gameProcess(gs, spaceKey, KeyState::Down)), stateNotAvailable);
}

TEST(GameProcess, HeldArrowsWalkToTheEdgeAndStop) {
    // From (4, 4), ten presses are more than any direction needs: three reach column 1 and four
    // reach column 8, and the extra presses change nothing.
    const std::vector<KeyEvent> lefts(10, press(leftKey));
    const std::vector<KeyEvent> ups(10, press(upKey));
    const std::vector<KeyEvent> rights(10, press(rightKey));
    const std::vector<KeyEvent> downs(10, press(downKey));
    EXPECT_EQ(afterEvents(startGameState, lefts).cursorPosition, (Cell{4, 1}));
    EXPECT_EQ(afterEvents(startGameState, ups).cursorPosition, (Cell{1, 4}));
    EXPECT_EQ(afterEvents(startGameState, rights).cursorPosition, (Cell{4, 8}));
    EXPECT_EQ(afterEvents(startGameState, downs).cursorPosition, (Cell{8, 4}));
    // Cursor steps leave the state number untouched, so it is still the start number.
    EXPECT_EQ(afterEvents(startGameState, lefts).stateNumber, stateStart);
}

TEST(GameProcess, KeysBetweenQuitAndTheNextFrame) {
    // RED's move takes (4, 4), and q then sets quit while BLUE is to move.
    const GameState quit = afterEvents(startGameState, {press(spaceKey), press(quitKey)});
    ASSERT_EQ(quit.stateNumber, stateQuit);

    // Nothing but r and Space leaves the quit state; the cursor still moves.
    const GameState stillQuit = afterEvents(
        quit, {release(quitKey), press(leftKey), press(quitKey), press(Char{'x'}), press(MouseButton{0})});
    EXPECT_EQ(stillQuit.stateNumber, stateQuit);
    // The one Left press moved the cursor from (4, 4) to (4, 3) while the state stayed quit.
    EXPECT_EQ(stillQuit.cursorPosition, (Cell{4, 3}));

    EXPECT_TRUE(sameGameState(gameProcess(quit, restartKey, KeyState::Down), startGameState));
    // The cursor is still at the taken (4, 4), so Space from quit is refused rather than accepted.
    EXPECT_EQ(stateNumber(gameProcess(quit, spaceKey, KeyState::Down)), stateNotAvailable);

    const GameState moved = gameProcess(stillQuit, spaceKey, KeyState::Down);
    EXPECT_EQ(moved.stateNumber, stateRunning);
    // At (4, 3), which is free, the move is accepted. It goes to BLUE, who was to move when quit
    // was pressed.
    EXPECT_EQ(moved.boardState.blueTiles, (std::vector<Cell>{{4, 3}}));
    EXPECT_EQ(moved.turn, Tile::RED);
}

TEST(TurnChange, SwapsThePlayersUnlessTheGameIsOverOrQuit) {
    // In these states turnChange swaps RED and BLUE both ways and changes nothing else.
    for (const int state : {stateStart, stateRunning, stateNotAvailable}) {
        const GameState blueToMove = midGame(state, freeCell);
        GameState redToMove = blueToMove;
        redToMove.turn = Tile::RED;
        EXPECT_TRUE(sameGameState(turnChange(blueToMove), redToMove)) << "state " << state;
        EXPECT_TRUE(sameGameState(turnChange(redToMove), blueToMove)) << "state " << state;
    }
    // In game over and quit, turnChange returns the state unchanged for either player to move.
    for (const int state : {stateGameOver, stateQuit}) {
        for (const Tile tile : {Tile::RED, Tile::BLUE}) {
            GameState gs = midGame(state, freeCell);
            gs.turn = tile;
            EXPECT_TRUE(sameGameState(turnChange(gs), gs)) << "state " << state;
        }
    }
}

TEST(CursorSteps, MoveOneLineTestingNoBoundsAndKeepTheRest) {
    // From (1, 1) a step up or left leaves the board; these functions do not clamp, which is why
    // gameProcess must test the edges itself.
    const GameState corner = midGame(stateNotAvailable, {1, 1});
    const auto cursorAt = [&corner](Cell cell) {
        GameState gs = corner;
        gs.cursorPosition = cell;
        return gs;
    };
    EXPECT_TRUE(sameGameState(cursorUp(corner), cursorAt({0, 1})));
    EXPECT_TRUE(sameGameState(cursorLeft(corner), cursorAt({1, 0})));
    EXPECT_TRUE(sameGameState(cursorDown(corner), cursorAt({2, 1})));
    EXPECT_TRUE(sameGameState(cursorRight(corner), cursorAt({1, 2})));
}

// The six neighbours of (r, c) on the drawn board, with no gluing.
bool isNeighbour(Cell p, Cell q) {
    const std::vector<Cell> around = {{p.row, p.column - 1},     {p.row, p.column + 1}, {p.row - 1, p.column - 1},
                                      {p.row - 1, p.column},     {p.row + 1, p.column}, {p.row + 1, p.column + 1}};
    return std::ranges::find(around, q) != around.end();
}

TEST(AreAdjacent, HoldsExactlyForTheSixNeighboursOnThePlainBoardLikeBAdj) {
    // Every pair of cells from row and column 0 to boardSize + 1 is tried, one ring beyond the
    // board included. ASSERT_EQ stops at the first mismatch so the loop does not flood the output.
    for (int pr = 0; pr <= boardSize + 1; ++pr) {
        for (int pc = 0; pc <= boardSize + 1; ++pc) {
            for (int qr = 0; qr <= boardSize + 1; ++qr) {
                for (int qc = 0; qc <= boardSize + 1; ++qc) {
                    const Cell p{pr, pc};
                    const Cell q{qr, qc};
                    ASSERT_EQ(areAdjacent(p, q), isNeighbour(p, q)) << p << " " << q;
                    ASSERT_EQ(areAdjacent(p, q), bAdj(p, q)) << p << " " << q;
                }
            }
        }
    }
    // The glued copies (1, 1) and (8, 8) are not adjacent, because areAdjacent works on the plain
    // board.
    EXPECT_FALSE(areAdjacent({1, 1}, {8, 8}));
    EXPECT_FALSE(areAdjacent({1, 4}, {8, 5}));
}

TEST(GameProcessIORef, ReplacesTheCellsValueByTheNextState) {
    GameStateCell cell{startGameState};
    // Left then Space makes RED claim (4, 3), and the cell holds each new state in turn.
    gameProcessIORef(cell, leftKey, KeyState::Down);
    gameProcessIORef(cell, spaceKey, KeyState::Down);
    EXPECT_EQ(cell.read().boardState.redTiles, (std::vector<Cell>{{4, 3}}));
    EXPECT_EQ(cell.read().turn, Tile::BLUE);
    gameProcessIORef(cell, quitKey, KeyState::Down);
    EXPECT_EQ(cell.read().stateNumber, stateQuit);
}

}  // namespace
}  // namespace quorvane
