#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GamePlay.h"
#include "board/Board.h"
#include "game/GameProcess.h"

namespace quorvane {
namespace {

using namespace gameplay;

constexpr std::uint32_t seedCount = 30;
constexpr int eventsPerSeed = 1500;

const std::vector<Key> arrows = {leftKey, rightKey, upKey, downKey};

// Any kind of event, most of them key presses. Half the events steer the
// cursor towards a free cell, so that games reach their end; r is rare for the
// same reason.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}

    KeyEvent next(const GameState& gs) {
        const KeyState keyState = rng_() % 8 == 0 ? KeyState::Up : KeyState::Down;
        const std::uint32_t roll = rng_() % 1000;
        if (roll < 2) {
            return {restartKey, keyState};
        }
        if (roll < 6) {
            return {quitKey, keyState};
        }
        if (roll < 10) {
            return {Char{static_cast<unsigned char>(roll % 2 == 0 ? 'Q' : 'R')}, keyState};
        }
        if (roll < 30) {
            return {Char{static_cast<unsigned char>(rng_() % 256)}, keyState};
        }
        if (roll < 150) {
            return {spaceKey, keyState};
        }
        if (roll < 650 && aimAtAFreeCell(gs)) {
            return {stepTowards(gs.cursorPosition, target_), keyState};
        }
        if (roll < 950) {
            return {arrows[rng_() % arrows.size()], keyState};
        }
        if (roll < 975) {
            return {SpecialKey{static_cast<int>(rng_() % 128)}, keyState};
        }
        return {MouseButton{static_cast<int>(rng_() % 5)}, keyState};
    }

private:
    // The first event of the walk to the cell, or Space once there.
    static Key stepTowards(Cell from, Cell to) {
        if (from.row != to.row) {
            return from.row < to.row ? downKey : upKey;
        }
        if (from.column != to.column) {
            return from.column < to.column ? rightKey : leftKey;
        }
        return spaceKey;
    }

    // Keeps the target while it is free; false when no cell is. The target is
    // a representative, the position at which a taken cell is stored.
    bool aimAtAFreeCell(const GameState& gs) {
        const auto holds = [this](const std::vector<Cell>& tiles) {
            return std::ranges::find(tiles, target_) != tiles.end();
        };
        if (!holds(gs.boardState.redTiles) && !holds(gs.boardState.blueTiles)) {
            return true;
        }
        const std::vector<Cell> free = emptyCells(gs.boardState);
        if (free.empty()) {
            return false;
        }
        target_ = free[rng_() % free.size()];
        return true;
    }

    std::mt19937 rng_;
    Cell target_ = startCursorPosition;
};

const std::set<Cell>& representatives() {
    static const std::set<Cell> all(cells().begin(), cells().end());
    return all;
}

// Empty when the state is one that play can reach.
std::string brokenInvariant(const GameState& gs) {
    const Cell cursor = gs.cursorPosition;
    if (cursor.row < 1 || cursor.row > boardSize || cursor.column < 1 || cursor.column > boardSize) {
        return "the cursor is off the board";
    }
    const std::vector<int> stateNumbers = {stateStart, stateRunning, stateNotAvailable, stateGameOver, stateQuit};
    if (std::ranges::find(stateNumbers, gs.stateNumber) == stateNumbers.end()) {
        return "unknown state number";
    }
    // A cell of the surface has one representative, so once every stored cell
    // is one, a cell stored twice shows as a repeated position.
    std::array<std::array<bool, boardSize + 1>, boardSize + 1> seen{};
    for (const std::vector<Cell>* const tiles : {&gs.boardState.redTiles, &gs.boardState.blueTiles}) {
        for (const Cell cell : *tiles) {
            if (!representatives().contains(cell)) {
                return "a stored cell is not a representative";
            }
            bool& seenBefore = seen[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
            if (seenBefore) {
                return "a cell is stored twice";
            }
            seenBefore = true;
        }
    }
    const std::size_t red = gs.boardState.redTiles.size();
    const std::size_t blue = gs.boardState.blueTiles.size();
    const bool full = red + blue == cells().size();
    if (red != blue && red != blue + 1) {
        return "RED must hold as many cells as BLUE or one more";
    }
    const Tile toMove = red == blue && !full ? Tile::RED : Tile::BLUE;
    if (gs.turn != toMove) {
        return "the wrong player is to move";
    }
    if (gs.stateNumber == stateGameOver && !full) {
        return "the game is over with cells free";
    }
    return "";
}

TEST(RandomPlay, EveryEventLeavesAStateThatPlayCanReach) {
    int finishedGames = 0;
    for (std::uint32_t seed = 1; seed <= seedCount; ++seed) {
        RandomPlayer player(seed);
        GameState gs = startGameState;
        std::vector<KeyEvent> events;
        events.reserve(eventsPerSeed);
        for (int i = 0; i < eventsPerSeed; ++i) {
            const KeyEvent event = player.next(gs);
            events.push_back(event);
            GameState next = gameProcess(gs, event.key, event.state);
            if (next.stateNumber == stateGameOver && gs.stateNumber != stateGameOver) {
                ++finishedGames;
            }
            gs = std::move(next);
            const std::string problem = brokenInvariant(gs);
            if (!problem.empty()) {
                ADD_FAILURE() << "seed " << seed << ", after event " << events.size() << ": " << problem
                              << "\n  state: " << toText(gs) << "\n  events: " << toText(events);
                break;
            }
        }
    }
    EXPECT_GT(finishedGames, 0) << "no random game reached its end";
}

}  // namespace
}  // namespace quorvane
