// Where a top-level window goes beside another on a monitor's work area, in screen pixels: the
// plan window beside the main window, the stand-in module beside Tarnwick.
#pragma once

#include "base/geometry.h"

#include <algorithm>

namespace tarnwick {

// Whether two rectangles share any pixel; touching edges share none.
constexpr bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr bool Within(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A window of `frameSize` beside `anchor`'s frame: on its right where the work area has room,
// else on its left, else against the area's right edge; level with its top, raised as far as it
// must to show whole, and never above or left of the area.
constexpr PixelRect PlaceBeside(PixelRect anchor, PixelSize frameSize, PixelRect workArea) {
    int left = workArea.right - frameSize.width;
    if (anchor.right + frameSize.width <= workArea.right)
        left = anchor.right;
    else if (anchor.left - frameSize.width >= workArea.left)
        left = anchor.left - frameSize.width;
    left = std::max(left, workArea.left);
    const int lowest = std::max(workArea.top, workArea.bottom - frameSize.height);
    const int top = std::clamp(anchor.top, workArea.top, lowest);
    return {left, top, left + frameSize.width, top + frameSize.height};
}

} // namespace tarnwick
