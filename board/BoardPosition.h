// Where each board position lies in the plane of the board drawing.
#pragma once

#include "board/Cell.h"

namespace quorvane {

// A point in board coordinates: x to the right, y upwards.
struct BoardPoint {
    float x;
    float y;
};

// The centre of the position's hexagon. Row 1 is at the top; each row lies
// half a cell to the left of the one above. No range check.
BoardPoint toBoardPosition(Cell cell);

}  // namespace quorvane
