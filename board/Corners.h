// The corners of the glued board: points where three cells meet, each held as
// the triple of positions around it.
#pragma once

#include <vector>

#include "board/Cell.h"

namespace quorvane {

// p and q are among each other's six neighbours on the plain board: the same
// row one column apart, or neighbouring rows with the lower one in the same or
// the next column. Knows nothing of the gluing; no range check.
bool bAdj(Cell p, Cell q);

// Every pair of neighbouring positions (a, b) with a before b in the cell
// order, in bigBoard order of a, then of b: 161 pairs. Both the corners and
// the sides are built from it.
std::vector<Edge> adjacentPairs();

// The 98 corners of the board, each three pairwise neighbouring positions in
// ascending cell order, ordered by their pair of first two positions.
const std::vector<Vertex>& vertices();

// The corners around every position of x's cell of the surface (both copies of
// a border cell), in the order of vertices(); none off the board.
std::vector<Vertex> verticesOf(Cell x);

// The distinct corners that the cells of xs touch: those of the first cell,
// then the new ones of each further cell.
std::vector<Vertex> verticesOf2(const std::vector<Cell>& xs);

}  // namespace quorvane
