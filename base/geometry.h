// Design units and pixels: the windows are designed in twips, 1440 to the inch, and shown at the
// monitor's DPI.
#pragma once

#include <cstdint>

namespace tarnwick {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

// value * numerator / denominator rounded to the nearest whole number, halves away from zero, as
// the system's MulDiv does; the product is taken in 64 bits.
constexpr int MulDivRounded(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

constexpr int TwipsToPixels(int twips, unsigned dpi) {
    return MulDivRounded(twips, static_cast<int>(dpi), 1440);
}

// A length given in pixels at 96 dpi, such as a line's thickness, at `dpi`.
constexpr int ScaleFrom96Dpi(int pixelsAt96, unsigned dpi) {
    return MulDivRounded(pixelsAt96, static_cast<int>(dpi), 96);
}

} // namespace tarnwick
