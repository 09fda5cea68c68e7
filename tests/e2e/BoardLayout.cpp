#include "BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/BoardPosition.h"
#include "board/Cells.h"

namespace quorvane::e2e {
namespace {

// The hexagons' points lie 0.09 from the centre, the top one straight above
// it: they reach 0.09 up and down, and 0.09 * sin(60 degrees) to the sides.
constexpr double hexagonHalfHeight = 0.09;
const double hexagonHalfWidth = 0.09 * std::sin(std::acos(-1.0) / 3.0);
// Above the centre by more than the cursor square's half side (0.025), well
// inside the hexagon.
constexpr double sampleAbove = 0.05;

// The status line starts at window y -0.7 and its letters are about 0.12
// high; the board ends at about -0.36.
constexpr double statusTop = -0.45;
constexpr double statusBottom = -0.85;

double windowX(double boardX) { return 0.9 * boardX - 0.3; }
double windowY(double boardY) { return 0.9 * boardY + 0.8; }

PixelPoint boardToPixel(double x, double y, WindowSize size) { return toPixel(windowX(x), windowY(y), size); }

int rowOf(double windowY, WindowSize size) {
    return static_cast<int>(std::floor((1.0 - windowY) * size.height / 2.0));
}

}  // namespace

PixelPoint toPixel(double wx, double wy, WindowSize size) {
    return {static_cast<int>(std::floor((wx + 1.0) * size.width / 2.0)), rowOf(wy, size)};
}

PixelPoint centreOf(Cell position, WindowSize size) {
    const BoardPoint centre = toBoardPosition(position);
    return boardToPixel(centre.x, centre.y, size);
}

PixelPoint hexagonSampleOf(Cell position, WindowSize size) {
    const BoardPoint centre = toBoardPosition(position);
    return boardToPixel(centre.x, centre.y + sampleAbove, size);
}

PixelBox boardBox(WindowSize size) {
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::max();
    for (const Cell position : bigBoard()) {
        const BoardPoint centre = toBoardPosition(position);
        left = std::min(left, centre.x - hexagonHalfWidth);
        right = std::max(right, centre.x + hexagonHalfWidth);
        top = std::max(top, centre.y + hexagonHalfHeight);
        bottom = std::min(bottom, centre.y - hexagonHalfHeight);
    }
    // A pixel is drawn when its centre lies inside.
    const double width = size.width;
    const double height = size.height;
    return {
        static_cast<int>(std::lround((windowX(left) + 1.0) * width / 2.0)),
        static_cast<int>(std::lround((1.0 - windowY(top)) * height / 2.0)),
        static_cast<int>(std::lround((windowX(right) + 1.0) * width / 2.0)) - 1,
        static_cast<int>(std::lround((1.0 - windowY(bottom)) * height / 2.0)) - 1,
    };
}

PixelBox drawnBoardBox(const Picture& picture) {
    PixelBox box{picture.width(), picture.height(), -1, -1};
    const int lastRow = rowOf(statusTop, {picture.width(), picture.height()});
    for (int y = 0; y < lastRow; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!near(picture.at({x, y}), black)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

std::vector<PixelPoint> backgroundSamples(WindowSize size) {
    std::vector<PixelPoint> samples = {
        toPixel(-0.95, 0.95, size), toPixel(0.95, 0.95, size),   toPixel(-0.95, -0.2, size),
        toPixel(0.95, -0.2, size),  toPixel(0.0, -0.95, size),   toPixel(0.95, -0.95, size),
    };
    // Halfway between the centres of two neighbours in a row lies the middle
    // of the band that separates them.
    for (const auto& [a, b] : {std::pair{Cell{4, 4}, Cell{4, 5}}, std::pair{Cell{2, 2}, Cell{2, 3}}}) {
        const BoardPoint pa = toBoardPosition(a);
        const BoardPoint pb = toBoardPosition(b);
        samples.push_back(boardToPixel((pa.x + pb.x) / 2.0, pa.y, size));
    }
    return samples;
}

Picture statusLine(const Picture& picture) {
    const WindowSize size{picture.width(), picture.height()};
    return picture.rows(rowOf(statusTop, size), rowOf(statusBottom, size));
}

int whitePixelsIn(const Picture& line) {
    int count = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            count += near(line.at({x, y}), white) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace quorvane::e2e
