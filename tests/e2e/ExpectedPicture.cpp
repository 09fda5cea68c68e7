/*
 * Models what the board should show after a sequence of moves and cursor steps, and compares a
 * captured picture with that model. move and moveCursor update the map of taken cells and the
 * cursor. differencesFrom samples a point inside every hexagon of bigBoard, each hexagon's centre
 * and each background point from BoardLayout. It records one line for each sampled pixel that lies
 * outside the window or is not near the expected colour.
 */
#include "ExpectedPicture.h"

#include "BoardLayout.h"
#include "board/Cells.h"

namespace quorvane::e2e {
namespace {

constexpr Cell startCursor{4, 4};

std::string at(PixelPoint p) { return "pixel (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// Appends nothing when the pixel matches within near's tolerance.
void check(std::vector<std::string>& differences, const Picture& picture, PixelPoint p, Rgb expected,
           const std::string& what) {
    if (!picture.contains(p)) {
        differences.push_back(what + ": " + at(p) + " lies outside the window");
    } else if (!near(picture.at(p), expected)) {
        differences.push_back(what + " at " + at(p) + ": expected " + toText(expected) + ", shows " +
                              toText(picture.at(p)));
    }
}

}  // namespace

ExpectedPicture::ExpectedPicture() : cursor_(startCursor) {}

void ExpectedPicture::move(Cell position, Rgb playerColour) {
    taken_[position] = playerColour;
    if (isOnBorder(position)) {
        taken_[partner(position)] = playerColour;
    }
    cursor_ = startCursor;
}

void ExpectedPicture::moveCursor(Cell position) { cursor_ = position; }

Rgb ExpectedPicture::colourAt(Cell position) const {
    const auto found = taken_.find(position);
    return found == taken_.end() ? gray : found->second;
}

std::vector<std::string> ExpectedPicture::differencesFrom(const Picture& picture) const {
    const WindowSize size{picture.width(), picture.height()};
    // The partner marker appears only while the cursor stands on a border cell.
    const bool marked = isOnBorder(cursor_);
    std::vector<std::string> differences;
    for (const Cell position : bigBoard()) {
        const std::string name = "hexagon " + toText(position);
        check(differences, picture, hexagonSampleOf(position, size), colourAt(position), name);
        // The centre shows the cursor square, the partner marker, or otherwise the cell's own
        // colour: gray when untaken.
        if (position == cursor_) {
            check(differences, picture, centreOf(position, size), cursorGreen, "cursor square on " + toText(position));
        } else if (marked && position == partner(cursor_)) {
            check(differences, picture, centreOf(position, size), partnerGreen,
                  "partner marker on " + toText(position));
        } else {
            check(differences, picture, centreOf(position, size), colourAt(position), "centre of " + name);
        }
    }
    for (const PixelPoint p : backgroundSamples(size)) {
        check(differences, picture, p, black, "background");
    }
    return differences;
}

}  // namespace quorvane::e2e
