/*
 * Names the players as text and gives each player's opponent.
 */
#include "board/Tile.h"

#include "board/ListText.h"

namespace quorvane {

std::string toText(Tile tile) { return tile == Tile::RED ? "RED" : "BLUE"; }

std::string toText(const std::vector<Tile>& tiles) {
    return listText(tiles, [](Tile tile) { return toText(tile); });
}

Tile non(Tile tile) { return tile == Tile::RED ? Tile::BLUE : Tile::RED; }

}  // namespace quorvane
