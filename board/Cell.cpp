#include "board/Cell.h"

namespace quorvane {

std::string toText(Cell cell) {
    return "(" + std::to_string(cell.row) + "," + std::to_string(cell.column) + ")";
}

std::string toText(const Vertex& vertex) {
    return "(" + toText(vertex.a) + "," + toText(vertex.b) + "," + toText(vertex.c) + ")";
}

std::string toText(const Edge& edge) { return "(" + toText(edge.a) + "," + toText(edge.b) + ")"; }

std::ostream& operator<<(std::ostream& out, Cell cell) { return out << toText(cell); }

std::ostream& operator<<(std::ostream& out, const Vertex& vertex) { return out << toText(vertex); }

std::ostream& operator<<(std::ostream& out, const Edge& edge) { return out << toText(edge); }

}  // namespace quorvane
