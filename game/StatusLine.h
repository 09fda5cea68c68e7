// The line of text under the board: whose turn it is, both scores and the
// message of the state.
#pragma once

#include <string>

#include "game/GameState.h"

namespace quorvane {

// "Turn of RED,  e(RED)=0, e(BLUE)=0, Start": the scores are the Euler
// characteristics of each player's cells, and in the game-over state a tie
// goes to BLUE.
std::string statusLine(const GameState& gs);

}  // namespace quorvane
