// A line whose changes a screen reader announces: a live region, through the accessibility
// property services where the system offers them.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace tarnwick {

class LiveRegions {
public:
    LiveRegions() = default;
    LiveRegions(const LiveRegions&) = delete;
    LiveRegions& operator=(const LiveRegions&) = delete;
    ~LiveRegions();

    // Marks `line` as a polite live region. The first call starts COM and the property
    // services on this thread; where they are missing nothing is marked, and nothing breaks.
    void Mark(HWND line);
    // Tells the screen reader that the line's text has changed.
    static void Changed(HWND line);

private:
    IAccPropServices* services_ = nullptr;
    HWND marked_[2] = {};
    bool comStarted_ = false;
    bool tried_ = false;
};

} // namespace tarnwick
