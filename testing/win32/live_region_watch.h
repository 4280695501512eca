// What a screen reader would hear in this process: each window that an accessibility event told
// of, in order, while the watch stands. Live regions announce their text's changes
// (EVENT_OBJECT_LIVEREGIONCHANGED); a picture tells that its description changed
// (EVENT_OBJECT_DESCRIPTIONCHANGE).
#pragma once

#include <windows.h>

#include <vector>

namespace tarnwick::test {

template <DWORD Event>
class WinEventWatch {
public:
    WinEventWatch() {
        Announced().clear();
        hook_ = SetWinEventHook(Event, Event, nullptr, &Heard, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    ~WinEventWatch() {
        if (hook_ != nullptr)
            UnhookWinEvent(hook_);
    }
    WinEventWatch(const WinEventWatch&) = delete;
    WinEventWatch& operator=(const WinEventWatch&) = delete;

    bool Watching() const { return hook_ != nullptr; }
    // Out of context, the events come through this thread's message loop.
    static std::vector<HWND>& Announced() {
        static std::vector<HWND> announced;
        return announced;
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND changed, LONG, LONG, DWORD, DWORD) {
        Announced().push_back(changed);
    }
    HWINEVENTHOOK hook_ = nullptr;
};

using LiveRegionWatch = WinEventWatch<EVENT_OBJECT_LIVEREGIONCHANGED>;
using DescriptionWatch = WinEventWatch<EVENT_OBJECT_DESCRIPTIONCHANGE>;

} // namespace tarnwick::test
