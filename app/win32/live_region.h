// A line whose changes a screen reader announces (a live region), and what a picture shows in
// words, through the accessibility property services where the system offers them.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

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
    // A window whose face is no text (a picture): the name and the description a screen reader
    // reads for it, and word that they changed.
    void Describe(HWND window, const wchar_t* name, const std::wstring& description);

private:
    bool Services();

    IAccPropServices* services_ = nullptr;
    HWND marked_[2] = {};
    HWND described_ = nullptr;
    bool comStarted_ = false;
    bool tried_ = false;
};

} // namespace tarnwick
