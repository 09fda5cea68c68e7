// A copy of the window's pixels, and the colours the tests look for in it.
#pragma once

#include <string>
#include <vector>

namespace quorvane::e2e {

struct Rgb {
    int red;
    int green;
    int blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The game's colours as 8-bit values.
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb gray{128, 128, 128};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb cursorGreen{0, 255, 0};
inline constexpr Rgb partnerGreen{0, 179, 0};

// Rendering rounds a component either way (0.5 gray comes out as 127 or 128).
bool near(Rgb a, Rgb b);

// "gray (128,128,128)", or just the numbers for a colour without a name.
std::string toText(Rgb colour);

struct PixelPoint {
    int x;
    int y;
};

class Picture {
public:
    Picture(int width, int height, std::vector<Rgb> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(PixelPoint p) const;
    // Row 0 is the top of the window.
    Rgb at(PixelPoint p) const;

    // The rows top..bottom-1, whole.
    Picture rows(int top, int bottom) const;

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// A binary PPM (P6): a screenshot any image viewer opens.
void writePpm(const Picture& picture, const std::string& path);

}  // namespace quorvane::e2e
