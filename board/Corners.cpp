/*
 * Finds the board's corners as triples of mutually neighbouring positions, built from the
 * neighbouring pairs, and collects the corners around a cell of the surface.
 */
#include "board/Corners.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "board/Cells.h"
#include "board/DistinctUnion.h"

namespace quorvane {

bool bAdj(Cell p, Cell q) {
    // Example: the neighbours of (4,4) are (4,3), (4,5), (3,3), (3,4), (5,4) and (5,5).
    return (p.row == q.row && std::abs(p.column - q.column) == 1) ||
           (p.row == q.row + 1 && (p.column == q.column || p.column == q.column + 1)) ||
           (q.row == p.row + 1 && (q.column == p.column || q.column == p.column + 1));
}

std::vector<Edge> adjacentPairs() {
    std::vector<Edge> pairs;
    for (const Cell x : bigBoard()) {
        for (const Cell y : bigBoard()) {
            // x < y keeps each pair once; all 64 by 64 combinations of positions are tried.
            if (x < y && bAdj(x, y)) {
                pairs.push_back({x, y});
            }
        }
    }
    return pairs;
}

const std::vector<Vertex>& vertices() {
    static const std::vector<Vertex> corners = [] {
        std::vector<Vertex> triples;
        for (const auto& [a, b] : adjacentPairs()) {
            for (const Cell c : bigBoard()) {
                // With a < b already holding, b < c yields each triangle once, in ascending order.
                if (b < c && bAdj(b, c) && bAdj(c, a)) {
                    triples.push_back({a, b, c});
                }
            }
        }
        return triples;
    }();
    return corners;
}

std::vector<Vertex> verticesOf(Cell x) {
    std::vector<Vertex> around;
    std::ranges::copy_if(vertices(), std::back_inserter(around), [x](const Vertex& v) {
        // cellId matches both glued copies, so a border cell also gets the corners around its
        // other copy.
        return cellId(v.a, x) || cellId(v.b, x) || cellId(v.c, x);
    });
    return around;
}

std::vector<Vertex> verticesOf2(const std::vector<Cell>& xs) { return distinctUnion(xs, verticesOf); }

}  // namespace quorvane
