// The two players.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// RED moves first.
enum class Tile { RED, BLUE };

// "RED" or "BLUE".
std::string toText(Tile tile);

// "[RED,BLUE]"; "[]" when empty.
std::string toText(const std::vector<Tile>& tiles);

// The other player.
Tile non(Tile tile);

}  // namespace quorvane
