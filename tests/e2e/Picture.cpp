/*
 * Compares colours within a tolerance, names them for messages, and keeps a captured picture as
 * row-major pixels. The picture can be indexed, cut into bands of whole rows and written as a PPM
 * file. near and toText share one tolerance, so a colour within tolerance of a named colour is
 * printed with that colour's name.
 */
#include "Picture.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace quorvane::e2e {
namespace {

// Per channel, in 0..255 units; (120,130,128) is near gray (128,128,128) because no channel
// differs by more than 8.
constexpr int tolerance = 12;

struct NamedColour {
    Rgb colour;
    const char* name;
};

// Searched in this order, and the first near match names the colour.
constexpr NamedColour namedColours[] = {
    {black, "black"}, {white, "white"}, {gray, "gray"}, {red, "red"},
    {blue, "blue"},   {cursorGreen, "cursor green"},    {partnerGreen, "partner green"},
};

}  // namespace

bool near(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

std::string toText(Rgb colour) {
    const std::string numbers = "(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
                                std::to_string(colour.blue) + ")";
    for (const auto& named : namedColours) {
        if (near(colour, named.colour)) {
            return std::string(named.name) + " " + numbers;
        }
    }
    return numbers;
}

Picture::Picture(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

bool Picture::contains(PixelPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

Rgb Picture::at(PixelPoint p) const {
    // Row-major: pixel (x, y) lies at y*width + x, so p must lie inside the picture.
    return pixels_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(p.x)];
}

// Copies whole rows; top must not exceed bottom, and both must lie in 0..height.
Picture Picture::rows(int top, int bottom) const {
    const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(top) * width_;
    const auto end = pixels_.begin() + static_cast<std::ptrdiff_t>(bottom) * width_;
    return Picture(width_, bottom - top, std::vector<Rgb>(begin, end));
}

void writePpm(const Picture& picture, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Header: the magic P6, the width, the height and a maximum value of 255, then three bytes per
    // pixel, with the top row first.
    out << "P6\n" << picture.width() << " " << picture.height() << "\n255\n";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at({x, y});
            // Each channel becomes one byte, so values must lie in 0..255.
            const char bytes[] = {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
            out.write(bytes, sizeof bytes);
        }
    }
}

}  // namespace quorvane::e2e
