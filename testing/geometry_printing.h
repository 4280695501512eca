// How a failing test shows pixel rectangles and sizes: as numbers, not as bytes.
#pragma once

#include "base/geometry.h"

#include <ostream>

namespace tarnwick {

inline void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << "}";
}

inline void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

} // namespace tarnwick
