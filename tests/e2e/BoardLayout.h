// Where the parts of the game's picture land in the window. The frame draws
// the board under a transform that carries the board point (x, y) to the
// window point (0.9x - 0.3, 0.9y + 0.8); the window spans -1..1 on both axes
// with y up, whatever its size in pixels.
#pragma once

#include <vector>

#include "GameWindow.h"
#include "Picture.h"
#include "board/Cell.h"

namespace quorvane::e2e {

// The pixel (row 0 at the top) that holds the window point.
PixelPoint toPixel(double windowX, double windowY, WindowSize size);

// The centre of the position's hexagon, where the cursor square lies.
PixelPoint centreOf(Cell position, WindowSize size);

// A point inside the position's hexagon, clear of a cursor square on it.
PixelPoint hexagonSampleOf(Cell position, WindowSize size);

// Inclusive pixel bounds.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

// The smallest box around the 64 hexagons.
PixelBox boardBox(WindowSize size);

// The smallest box around the pixels of the board's part of the window (above
// the status line) that are not black.
PixelBox drawnBoardBox(const Picture& picture);

// Points around the board and in the bands between neighbouring hexagons: the
// cleared background, black in every frame.
std::vector<PixelPoint> backgroundSamples(WindowSize size);

// The band of rows that holds the status line, under the board.
Picture statusLine(const Picture& picture);

// Pixels of the status line that are white.
int whitePixelsIn(const Picture& statusLine);

}  // namespace quorvane::e2e
