// The colours of the board drawing.
#pragma once

namespace quorvane {

// Red, green and blue, each in 0..1.
struct ColorRGB {
    float red;
    float green;
    float blue;
};

inline constexpr ColorRGB gray{0.5f, 0.5f, 0.5f};
inline constexpr ColorRGB black{0.0f, 0.0f, 0.0f};
inline constexpr ColorRGB white{1.0f, 1.0f, 1.0f};
inline constexpr ColorRGB blue{0.0f, 0.0f, 1.0f};
inline constexpr ColorRGB green{0.0f, 1.0f, 0.0f};
inline constexpr ColorRGB red{1.0f, 0.0f, 0.0f};

}  // namespace quorvane
