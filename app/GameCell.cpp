/*
 * Builds the shared game-state cell once, on first use, and returns it on every call.
 */
#include "app/GameCell.h"

namespace quorvane {

GameStateCell& gameCell() {
    static GameStateCell cell{startGameState};
    return cell;
}

}  // namespace quorvane
