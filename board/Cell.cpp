/*
 * Writes positions, corners and sides to streams; each toText goes through the same operator, so
 * text and stream output match.
 */
#include "board/Cell.h"

#include <sstream>

namespace quorvane {

namespace {

// Runs operator<< into a fresh string stream and returns what it wrote.
template <typename T>
std::string streamed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.row << ',' << cell.column << ')';
}

// The three cells use Cell's operator, which gives nested brackets such as ((1,1),(2,1),(2,2)).
std::ostream& operator<<(std::ostream& out, const Vertex& vertex) {
    return out << '(' << vertex.a << ',' << vertex.b << ',' << vertex.c << ')';
}

std::ostream& operator<<(std::ostream& out, const Edge& edge) {
    return out << '(' << edge.a << ',' << edge.b << ')';
}

std::string toText(Cell cell) { return streamed(cell); }

std::string toText(const Vertex& vertex) { return streamed(vertex); }

std::string toText(const Edge& edge) { return streamed(edge); }

}  // namespace quorvane
