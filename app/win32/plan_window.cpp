// The plan window as a window: made from its design table at its DPI the first time it is shown,
// shown and hidden, its messages, and laid out for its size.
#include "app/win32/plan_window.h"

#include "app/form/units_form.h"
#include "app/win32/plan_window_frame.h"
#include "app/win32/resource.h"
#include "app/win32/window_building.h"
#include "win32/dpi.h"
#include "win32/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

void InsertColumns(HWND list) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const auto columns = PlanColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = columns[i].rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = 0; // fitted to the font by the layout
        column.pszText = const_cast<wchar_t*>(columns[i].caption);
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

} // namespace

PlanWindow::~PlanWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void PlanWindow::Attach(HWND owner, HINSTANCE instance,
                        std::function<void(bool shown)> shownChanged,
                        std::function<void()> linesChanged) {
    owner_ = owner;
    instance_ = instance;
    shownChanged_ = std::move(shownChanged);
    linesChanged_ = std::move(linesChanged);
}

void PlanWindow::ShowAsLeft() {
    if (settings_.shown)
        ChangeShown(true, false);
}

void PlanWindow::SetShown(bool shown) {
    ChangeShown(shown, true);
}

void PlanWindow::ChangeShown(bool shown, bool activate) {
    if (shown == shown_ || (shown && !Made() && !Make()))
        return;
    shown_ = shown;
    if (shown) {
        ShowPlan();
        ShowWindow(window_, activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    } else {
        // The user hid it: the keyboard goes back to the main window, as from a dialog. The main
        // window takes the foreground first, while this one still holds it: hidden first, the
        // system (Wine, at least) hands it to the next window down, which may be another
        // program's, and the main window could no longer take it. Its own WM_ACTIVATE puts the
        // focus back where it was.
        const bool active = GetActiveWindow() == window_;
        if (active)
            SetForegroundWindow(owner_);
        ShowWindow(window_, SW_HIDE);
        if (active && GetActiveWindow() != owner_)
            SetActiveWindow(owner_);
    }
    SavePlanShown(store_, shown);
    if (shownChanged_)
        shownChanged_(shown);
}

bool PlanWindow::Make() {
    if (!RegisterWindowClass(instance_, kClassName) || !ProfileView::Register(instance_))
        return false;
    // The list's class is the common controls' own, registered only when it is first needed.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    savedPlace_ = LoadPlanPlace(store_);
    const PixelRect place = StartPlace();
    return CreateWindowFor(plan_frame::kExStyle, kClassName, L"Descent plan", plan_frame::kStyle,
                           {place.left, place.top}, {place.Width(), place.Height()}, owner_,
                           instance_) &&
           Made();
}

// Hidden, each label made right before its box; the settings go in as they were left.
bool PlanWindow::OnCreate() {
    dpi_ = GetDpiForWindow(window_);
    view_.SetDpi(dpi_);
    font_ = CreateMessageFont(dpi_);
    UseIcons(dpi_);
    RECT client{};
    GetClientRect(window_, &client);
    const PixelSize size{client.right, client.bottom};
    // Every control starts a group: none of them shares arrow keys with another.
    for (const ControlDesign& design : PlanControls()) {
        HWND control = CreateDesignedControl(design, PlanControlRect(design, size, dpi_), true,
                                             window_, instance_, font_.Get(), true, &view_);
        if (control == nullptr)
            return false; // the window goes, and its children with it
        controls_[PlanControlIndex(design.id.As<PlanControlId>())] = control;
    }
    InsertColumns(Control(PlanControlId::lstPlan));
    ShowUnitCaptions();
    Layout();
    HWND constraints = Control(PlanControlId::txtConstraints);
    SendMessageW(constraints, EM_SETLIMITTEXT, kPlanConstraintsLimit, 0); // a box is made unlimited
    SetWindowSubclass(constraints, &PlanWindow::ConstraintsBoxProc, 0,
                      reinterpret_cast<DWORD_PTR>(this));
    loading_ = true;
    SetWindowTextW(constraints, settings_.constraints.c_str());
    SendMessageW(Control(PlanControlId::chkSlowDown), BM_SETCHECK,
                 settings_.slowDown ? BST_CHECKED : BST_UNCHECKED, 0);
    loading_ = false;
    liveRegions_.Mark(Control(PlanControlId::lblStatus));
    return true;
}

LRESULT PlanWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE: // its close box hides it; the main window stays
        ChangeShown(false, false);
        return 0;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        SetFocus(lastFocus_ != nullptr ? lastFocus_ : Control(PlanControlId::txtConstraints));
        return 0;
    case WM_NEXTDLGCTL:
        OnNextDialogControl(wParam, lParam);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            Layout();
        return 0;
    case WM_GETMINMAXINFO:
        OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_EXITSIZEMOVE:
        SavePlace();
        return 0;
    case WM_SYSCOLORCHANGE: // the list and the picture take the new colours when told
        if (Made()) {
            SendMessageW(Control(PlanControlId::lstPlan), WM_SYSCOLORCHANGE, 0, 0);
            SendMessageW(Control(PlanControlId::picProfile), WM_SYSCOLORCHANGE, 0, 0);
        }
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY: // with the main window: a place taken without a move of its own is kept too
        SavePlace();
        settings_.constraints = ConstraintsText(); // what the plan works from from now on
        settings_.slowDown = SlowDown();
        return 0;
    case WM_NCDESTROY:
        controls_.fill(nullptr);
        lastFocus_ = nullptr;
        shown_ = false;
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void PlanWindow::Layout() {
    if (controls_[0] == nullptr)
        return; // still being made
    RECT client{};
    GetClientRect(window_, &client);
    const PixelSize size{client.right, client.bottom};
    // All moved at once, then all painted afresh: moved one by one, each control's old bits are
    // copied along and the places they leave are painted only in part, so that a larger window
    // showed labels unpainted and pieces of the list where the figures now are.
    HDWP moves = BeginDeferWindowPos(static_cast<int>(kPlanControlCount));
    for (const ControlDesign& design : PlanControls()) {
        const PixelRect rect = PlanControlRect(design, size, dpi_);
        if (moves != nullptr)
            moves = DeferWindowPos(moves, Control(design.id.As<PlanControlId>()), nullptr,
                                   rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    // A system that cannot take them together (out of memory) has them one by one.
    if (moves == nullptr || !EndDeferWindowPos(moves))
        for (const ControlDesign& design : PlanControls())
            PlaceWindow(Control(design.id.As<PlanControlId>()),
                        PlanControlRect(design, size, dpi_));
    FitColumns();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND PlanWindow::Control(PlanControlId id) const {
    const std::size_t index = PlanControlIndex(id);
    return index < controls_.size() ? controls_[index] : nullptr;
}

} // namespace tarnwick
