// The plan window's frame: its styles, and its frame's size and place in pixels, which its
// creation, its place and its DPI all measure.
#pragma once

#include "app/form/plan_form.h"
#include "base/geometry.h"

#include <windows.h>

namespace tarnwick::plan_frame {

inline constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
// Its controls take part in the dialog manager's keyboard, which the message loop asks for it.
inline constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

inline PixelRect FromRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline PixelRect FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return FromRect(frame);
}

inline SIZE FrameSize(UINT dpi) {
    const PixelSize client = PlanClientSize(dpi);
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&rect, kStyle, FALSE, kExStyle, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Its monitor's work area, where `window` is.
inline PixelRect WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return FromRect(monitor.rcWork);
}

} // namespace tarnwick::plan_frame
