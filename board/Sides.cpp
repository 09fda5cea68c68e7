/*
 * Builds the side list from the neighbouring pairs, keeping one copy of each straight border side,
 * and scores a region by its Euler characteristic. footprints() turns each position's corners and
 * sides into bit sets once. eulerChar then only ORs bit sets and counts bits instead of merging
 * lists.
 */
#include "board/Sides.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <iterator>

#include "board/Cells.h"
#include "board/DistinctUnion.h"
#include "board/Corners.h"

namespace quorvane {

namespace {

constexpr std::size_t cornerCount = 98;
// These must equal the sizes of vertices() and edges(). Each member's index in those lists is set
// in a bit set of this size, and std::bitset::set throws on any index beyond it.
constexpr std::size_t sideCount = 147;
constexpr std::size_t positionCount = boardSize * boardSize;

// A pair in the same row or the same column; a pair whose lower cell is in the next column is not
// straight.
bool isStraight(const Edge& side) { return side.a.row == side.b.row || side.a.column == side.b.column; }

// q is p's glued copy, its cells matched in either order.
bool isGluedTwin(const Edge& q, const Edge& p) {
    // cellId2 is false for a position paired with itself, so a side is never its own twin.
    return (cellId2(q.a, p.a) && cellId2(q.b, p.b)) || (cellId2(q.a, p.b) && cellId2(q.b, p.a));
}

bool isOnBoard(Cell cell) {
    return cell.row >= 1 && cell.row <= boardSize && cell.column >= 1 && cell.column <= boardSize;
}

// A position's place in bigBoard order.
std::size_t boardIndex(Cell cell) {
    // Example: (3,2) gives 8 * 1 + 2 = 10.
    return static_cast<std::size_t>(boardSize * (cell.column - 1) + (cell.row - 1));
}

template <typename T>
std::size_t indexIn(const std::vector<T>& list, const T& member) {
    // Returns the list's size when the member is absent.
    return static_cast<std::size_t>(std::ranges::find(list, member) - list.begin());
}

// The corners and sides of one position, as sets of places in vertices() and
// edges(), so that a region's counts are the sizes of unions.
struct Footprint {
    std::bitset<cornerCount> corners;
    std::bitset<sideCount> sides;
};

const std::array<Footprint, positionCount>& footprints() {
    static const std::array<Footprint, positionCount> table = [] {
        std::array<Footprint, positionCount> built{};
        for (const Cell position : bigBoard()) {
            Footprint& footprint = built[boardIndex(position)];
            // verticesOf and edgesOf match by cellId, so both copies of a border cell get the same
            // footprint.
            for (const Vertex& v : verticesOf(position)) {
                footprint.corners.set(indexIn(vertices(), v));
            }
            for (const Edge& e : edgesOf(position)) {
                footprint.sides.set(indexIn(edges(), e));
            }
        }
        return built;
    }();
    return table;
}

}  // namespace

const std::vector<Edge>& edges() {
    static const std::vector<Edge> sides = [] {
        const std::vector<Edge> candidates = adjacentPairs();
        std::vector<Edge> kept;
        for (auto p = candidates.begin(); p != candidates.end(); ++p) {
            // Only straight sides that have a later twin are dropped, so the later copy of each
            // twin pair survives.
            const bool dropped = isStraight(*p) && std::any_of(p + 1, candidates.end(), [p](const Edge& q) {
                                     return isGluedTwin(q, *p);
                                 });
            if (!dropped) {
                kept.push_back(*p);
            }
        }
        return kept;
    }();
    return sides;
}

std::vector<Edge> edgesOf(Cell x) {
    std::vector<Edge> around;
    std::ranges::copy_if(edges(), std::back_inserter(around),
                         [x](const Edge& e) { return cellId(e.a, x) || cellId(e.b, x); });
    return around;
}

std::vector<Edge> edgesOf2(const std::vector<Cell>& xs) { return distinctUnion(xs, edgesOf); }

std::int32_t eulerChar(const std::vector<Cell>& ts) {
    const auto& table = footprints();
    std::bitset<cornerCount> corners;
    std::bitset<sideCount> sides;
    std::bitset<positionCount> positions;
    std::vector<Cell> offBoard;
    for (const Cell t : ts) {
        if (isOnBoard(t)) {
            const std::size_t index = boardIndex(t);
            corners |= table[index].corners;
            sides |= table[index].sides;
            // The bit set counts a repeated position once.
            positions.set(index);
        } else if (std::ranges::find(offBoard, t) == offBoard.end()) {
            // An off-board cell adds to the cell count only, with no corners or sides.
            offBoard.push_back(t);
        }
    }
    const auto v = static_cast<std::int32_t>(corners.count());
    const auto e = static_cast<std::int32_t>(sides.count());
    const auto f = static_cast<std::int32_t>(positions.count() + offBoard.size());
    // Example: the interior cell (4,4) on its own touches 6 corners and 6 sides, giving 6 - 6 + 1
    // = 1.
    return (v - e) + f;
}

}  // namespace quorvane
