/*
 * Builds the text under the board from a GameState: both scores come from eulerChar over each
 * player's tiles on the board, and stateMessage turns the state number into the trailing message.
 */
#include "game/StatusLine.h"

#include <cstdint>

#include "board/Sides.h"

namespace quorvane {

namespace {

std::string stateMessage(int stateNumber, std::int32_t redScore, std::int32_t blueScore) {
    switch (stateNumber) {
        case stateStart:
            return "Start";
        case stateRunning:
            return "";
        case stateNotAvailable:
            return "Not available.";
        case stateGameOver:
            return redScore > blueScore ? "RED WON!" : "BLUE WON!";
        // stateQuit and any other unlisted number give an empty message, as stateRunning does.
        default:
            return "";
    }
}

}  // namespace

std::string statusLine(const GameState& gs) {
    const std::int32_t redScore = eulerChar(redTiles(boardState(gs)));
    const std::int32_t blueScore = eulerChar(blueTiles(boardState(gs)));
    // RED's name is one letter shorter: one more space keeps the scores in line.
    const std::string turnGap = turn(gs) == Tile::RED ? " " : "";
    // With an empty message the line ends in a comma and a space.
    return "Turn of " + toText(turn(gs)) + ", " + turnGap + "e(RED)=" + std::to_string(redScore) + ", " +
           "e(BLUE)=" + std::to_string(blueScore) + ", " + stateMessage(stateNumber(gs), redScore, blueScore);
}

}  // namespace quorvane
