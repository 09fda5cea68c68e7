#include "board/BoardPosition.h"

#include <cmath>

namespace quorvane {

namespace {

constexpr float columnFactor = 0.1f;
constexpr float rowShift = 0.05f;
constexpr float rowHeight = 0.15f;

}  // namespace

// Each product is rounded before it is used: the last bits of the centres
// depend on this order.
BoardPoint toBoardPosition(Cell cell) {
    const float row = static_cast<float>(cell.row);
    const float column = static_cast<float>(cell.column);
    const float sqrt3 = std::sqrt(3.0f);
    const float a = (column * columnFactor) * sqrt3;
    const float b = (row * rowShift) * sqrt3;
    return {a - b, -(row * rowHeight)};
}

}  // namespace quorvane
