// What the board part of the window should show: the colour of each of the 64
// hexagons, the cursor square and its partner marker, and the black background.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "Picture.h"
#include "board/Cell.h"

namespace quorvane::e2e {

class ExpectedPicture {
public:
    // The empty board with the cursor on (4, 4).
    ExpectedPicture();

    // An accepted move: the cell, at both of its positions when it lies on the
    // border, shows the player's colour, and the cursor is back on (4, 4).
    void move(Cell position, Rgb playerColour);
    void moveCursor(Cell position);

    Cell cursor() const { return cursor_; }
    Rgb colourAt(Cell position) const;

    // One line for each point that shows something else; empty when the
    // picture is the expected one.
    std::vector<std::string> differencesFrom(const Picture& picture) const;

private:
    std::map<Cell, Rgb> taken_;
    Cell cursor_;
};

}  // namespace quorvane::e2e
