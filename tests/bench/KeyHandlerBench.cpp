// How long the key handler takes for one key in the middle of a game.
#include <benchmark/benchmark.h>

#include "game/GameProcess.h"

namespace quorvane {
namespace {

// Twenty moves in, each on the first free cell, the cursor back at (4, 4).
GameState midGame() {
    GameState gs = startGameState;
    for (int move = 0; move < 20; ++move) {
        gs.cursorPosition = emptyCells(gs.boardState).front();
        gs = gameProcess(gs, Char{' '}, KeyState::Down);
    }
    return gs;
}

void gameProcessOfAnArrow(benchmark::State& state) {
    const GameState gs = midGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gameProcess(gs, SpecialKey{keyLeft}, KeyState::Down));
    }
}
BENCHMARK(gameProcessOfAnArrow);

void gameProcessOfAMove(benchmark::State& state) {
    const GameState gs = midGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gameProcess(gs, Char{' '}, KeyState::Down));
    }
}
BENCHMARK(gameProcessOfAMove);

}  // namespace
}  // namespace quorvane
