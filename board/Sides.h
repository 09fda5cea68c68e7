// The sides of the glued board, and a region's Euler characteristic: the
// corners it touches, less the sides it touches, plus its cells.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Cell.h"

namespace quorvane {

// The 147 sides of the glued board, each two neighbouring positions in
// ascending cell order. Of the two copies of a straight side along the border
// only the later one is held; both copies of the diagonal side at the two
// (1,8)-(8,1) corners are.
const std::vector<Edge>& edges();

// The sides around every position of x's cell of the surface (both copies of
// a border cell), in the order of edges(); none off the board.
std::vector<Edge> edgesOf(Cell x);

// The distinct sides that the cells of xs touch: those of the first cell,
// then the new ones of each further cell.
std::vector<Edge> edgesOf2(const std::vector<Cell>& xs);

// Corners touched, less sides touched, plus distinct positions. The two copies
// of a border cell count as two positions, and each distinct position off the
// board adds 1.
std::int32_t eulerChar(const std::vector<Cell>& ts);

}  // namespace quorvane
