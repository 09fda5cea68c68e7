// A board position, and the corners and sides built from positions.
#pragma once

#include <compare>
#include <ostream>
#include <string>

namespace quorvane {

// (row, column); row 1 is the top row, column 1 the leftmost position of its row.
// Ordered row first, then column. Equality is positional: the two glued copies
// of a border cell are different Cells (cellId tells they are one cell).
struct Cell {
    int row;
    int column;

    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

// A corner: three positions that meet at a point. Compared place by place.
struct Vertex {
    Cell a;
    Cell b;
    Cell c;

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

// A side: two neighbouring positions. Compared place by place.
struct Edge {
    Cell a;
    Cell b;

    friend constexpr bool operator==(const Edge&, const Edge&) = default;
};

// "(2,3)", "((1,1),(2,1),(2,2))" and "((1,1),(2,2))".
std::string toText(Cell cell);
std::string toText(const Vertex& vertex);
std::string toText(const Edge& edge);

std::ostream& operator<<(std::ostream& out, Cell cell);
std::ostream& operator<<(std::ostream& out, const Vertex& vertex);
std::ostream& operator<<(std::ostream& out, const Edge& edge);

}  // namespace quorvane
