// The one mutable holder of the current GameState. The shell owns the only
// instance; the key handler replaces its value and the frame reads it.
#pragma once

#include <utility>

#include "game/GameState.h"

namespace quorvane {

class GameStateCell {
public:
    explicit GameStateCell(GameState initial) : value_(std::move(initial)) {}

    const GameState& read() const { return value_; }
    void write(GameState next) { value_ = std::move(next); }

private:
    GameState value_;
};

}  // namespace quorvane
