// The plan window's place and DPI: where it is made, never smaller than designed, kept clear of
// the main window, remembered, and made afresh at a new DPI.
#include "app/win32/plan_window.h"

#include "app/win32/plan_window_frame.h"
#include "app/win32/resource.h"
#include "win32/dpi.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

PixelRect PlanWindow::StartPlace() const {
    const SIZE least = plan_frame::FrameSize(GetDpiForWindow(owner_));
    std::optional<PixelRect> remembered = savedPlace_;
    if (remembered) {
        const RECT place = ToRect(*remembered);
        if (MonitorFromRect(&place, MONITOR_DEFAULTTONULL) == nullptr)
            remembered.reset(); // on a monitor no longer there
    }
    return PlanWindowPlace(remembered, plan_frame::FrameOf(owner_), {least.cx, least.cy},
                           plan_frame::WorkAreaOf(owner_));
}

void PlanWindow::KeepClearOfOwner() {
    if (window_ == nullptr)
        return;
    const PixelRect frame = plan_frame::FrameOf(window_);
    const PixelRect place =
        PlanWindowPlace(frame, plan_frame::FrameOf(owner_), {frame.Width(), frame.Height()},
                        plan_frame::WorkAreaOf(owner_));
    if (place == frame)
        return;
    SetWindowPos(window_, nullptr, place.left, place.top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SavePlace();
}

// Never smaller than designed: the figures would go under the list. The frame around the client
// area is measured as it is, which a system that keeps its frames as they are at every DPI (Wine)
// also gets right.
void PlanWindow::OnMinMaxInfo(MINMAXINFO& info) const {
    RECT frame{};
    RECT client{};
    GetWindowRect(window_, &frame);
    GetClientRect(window_, &client);
    const PixelSize least = PlanClientSize(dpi_);
    info.ptMinTrackSize = {least.width + (frame.right - frame.left) - client.right,
                           least.height + (frame.bottom - frame.top) - client.bottom};
}

// As a fresh start at the new DPI would be, in the rectangle the system suggests.
void PlanWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    view_.SetDpi(dpi);
    UniqueFont font = CreateMessageFont(dpi);
    for (HWND control : controls_)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    font_ = std::move(font); // only now that no control uses the old one
    UseIcons(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
    SavePlace();
}

void PlanWindow::UseIcons(UINT dpi) {
    UniqueIcon big = LoadIconForDpi(instance_, IDI_TARNWICK, dpi, false);
    UniqueIcon small = LoadIconForDpi(instance_, IDI_TARNWICK, dpi, true);
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
    bigIcon_ = std::move(big);
    smallIcon_ = std::move(small);
}

void PlanWindow::SavePlace() {
    if (window_ == nullptr)
        return;
    const PixelRect frame = plan_frame::FrameOf(window_);
    if (savedPlace_ == frame)
        return;
    SavePlanPlace(store_, frame);
    savedPlace_ = frame;
}

} // namespace tarnwick
