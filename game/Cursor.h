// The cursor: its start cell and its drawing.
#pragma once

#include "board/Cell.h"
#include "board/Cells.h"

namespace quorvane {

namespace detail {

// Rounds to the nearest integer, a value halfway between two going to the even one.
constexpr int roundHalfEven(double x) {
    const auto truncated = static_cast<long long>(x);
    const long long below = (x < 0 && static_cast<double>(truncated) != x) ? truncated - 1 : truncated;
    const double fraction = x - static_cast<double>(below);
    if (fraction > 0.5) {
        return static_cast<int>(below + 1);
    }
    if (fraction < 0.5) {
        return static_cast<int>(below);
    }
    return static_cast<int>(below % 2 == 0 ? below : below + 1);
}

constexpr int middleLine = roundHalfEven(static_cast<double>(boardSize) / 2.0);

}  // namespace detail

// Where the cursor stands in a new game and after every move: (4, 4).
inline constexpr Cell startCursorPosition{detail::middleLine, detail::middleLine};

// The side of the cursor square, in board coordinates.
inline constexpr float l = 0.05f;

// A green square on the cell and, on a border cell, a darker one on its glued copy.
void renderCursor(Cell cell);

}  // namespace quorvane
