// What a screen reader would hear of live regions in this process: each window whose text an
// EVENT_OBJECT_LIVEREGIONCHANGED announced, in order, while the watch stands.
#pragma once

#include <windows.h>

#include <vector>

namespace tarnwick::test {

class LiveRegionWatch {
public:
    LiveRegionWatch() {
        Announced().clear();
        hook_ = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                                nullptr, &Heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~LiveRegionWatch() {
        if (hook_ != nullptr)
            UnhookWinEvent(hook_);
    }
    LiveRegionWatch(const LiveRegionWatch&) = delete;
    LiveRegionWatch& operator=(const LiveRegionWatch&) = delete;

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

} // namespace tarnwick::test
