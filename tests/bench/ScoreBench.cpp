// How long a player's score takes: the frame computes two in every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "board/Board.h"

namespace quorvane {
namespace {

// A full player's list at the end of a game: 25 representatives, newest first.
std::vector<Cell> halfTheBoard() {
    BoardState board = startBoardState;
    Tile turn = Tile::RED;
    while (!isFinished(board)) {
        board = putTile(turn, emptyCells(board).front(), board);
        turn = non(turn);
    }
    return board.redTiles;
}

void eulerCharOfTwentyFiveCells(benchmark::State& state) {
    const std::vector<Cell> ts = halfTheBoard();
    eulerChar(ts);  // builds the constant lists outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerChar(ts));
    }
}
BENCHMARK(eulerCharOfTwentyFiveCells);

}  // namespace
}  // namespace quorvane
