/*
 * The plain-board neighbour test, term for term the same as bAdj; it ignores the gluing and checks
 * no range.
 */
#include <cstdlib>

#include "game/GameProcess.h"

namespace quorvane {

bool areAdjacent(Cell p, Cell q) {
    return (p.row == q.row && std::abs(p.column - q.column) == 1) ||
           (p.row == q.row + 1 && (p.column == q.column || p.column == q.column + 1)) ||
           (q.row == p.row + 1 && (q.column == p.column || q.column == p.column + 1));
}

}  // namespace quorvane
