// The stand-in window's place beside Tarnwick's.
#include "tools/standin/standin_place.h"

#include "base/window_place.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarnwick::standin {
namespace {

// Left-aligned with `main` and moved in as far as it must to lie within the area across.
int LeftBelowOrAbove(const PixelRect& main, PixelSize frameSize, const PixelRect& workArea) {
    // A frame wider than the work area starts at its left edge, since the outer max wins. With an
    // area from 0 to 1920, a 600 wide frame and `main` at 1500, the result is 1320.
    return std::max(workArea.left, std::min(main.left, workArea.right - frameSize.width));
}

long long SharedArea(const PixelRect& a, const PixelRect& b) {
    // Two rectangles apart both across and down would give two negative lengths, whose product
    // would count as a positive area.
    if (!Overlap(a, b))
        return 0;
    const long long across = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return across * down;
}

} // namespace

// The first rectangle must be the main window's. The result is empty only when there are no
// rectangles.
std::optional<PixelRect> StandinPlace(std::span<const PixelRect> tarnwick, PixelSize frameSize,
                                      PixelRect workArea) {
    if (tarnwick.empty())
        return std::nullopt;
    const PixelRect& main = tarnwick.front();
    const int w = frameSize.width;
    const int h = frameSize.height;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the frame is taller than the work area.
    const int top = std::clamp(main.top, workArea.top,
                               std::max(workArea.top, workArea.bottom - frameSize.height));
    const int across = LeftBelowOrAbove(main, frameSize, workArea);
    const std::array<PixelRect, 4> candidates{{
        {main.right, top, main.right + w, top + h},
        {main.left - w, top, main.left, top + h},
        {across, main.bottom, across + w, main.bottom + h},
        {across, main.top - h, across + w, main.top},
    }};
    const auto clearOf = [&](const PixelRect& place, std::span<const PixelRect> windows) {
        return Within(place, workArea) &&
               std::none_of(windows.begin(), windows.end(),
                            [&](const PixelRect& window) { return Overlap(place, window); });
    };
    // The order is the preference: right, left, below, above.
    for (const PixelRect& place : candidates)
        if (clearOf(place, tarnwick))
            return place;
    // The main window clear, and as little of the others covered as can be.
    std::optional<PixelRect> best;
    long long bestCovered = 0;
    for (const PixelRect& place : candidates) {
        if (!clearOf(place, tarnwick.first(1)))
            continue;
        long long covered = 0;
        for (const PixelRect& window : tarnwick.subspan(1))
            covered += SharedArea(place, window);
        // On a tie the earlier candidate stays.
        if (!best || covered < bestCovered) {
            best = place;
            bestCovered = covered;
        }
    }
    // Reached without a best when each candidate leaves the work area or overlaps the main window.
    return best ? *best : PlaceBeside(main, frameSize, workArea);
}

std::optional<PixelRect> StandinPlaceWithRoom(std::span<const PixelRect> tarnwick, PixelRect grown,
                                              PixelSize frameSize, PixelRect workArea) {
    if (tarnwick.empty())
        return std::nullopt;
    std::vector<PixelRect> withRoom(tarnwick.begin(), tarnwick.end());
    withRoom.front() = grown;
    const std::optional<PixelRect> place = StandinPlace(withRoom, frameSize, workArea);
    // StandinPlace may settle for a place that covers a window, so its answer is checked again
    // before it counts.
    const bool clearOfAll =
        place && std::none_of(withRoom.begin(), withRoom.end(),
                              [&](const PixelRect& window) { return Overlap(*place, window); });
    // Otherwise the room to grow is given up and the present frames decide.
    return clearOfAll ? place : StandinPlace(tarnwick, frameSize, workArea);
}

PixelRect WithRoomToGrow(PixelRect mainFrame, int client, int withPanel) {
    // Client heights 400 and 520 move the bottom down by 120; a smaller `withPanel` changes
    // nothing.
    mainFrame.bottom += std::max(0, withPanel - client);
    return mainFrame;
}

} // namespace tarnwick::standin
