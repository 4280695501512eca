// The plan window as a window: made from its design table at its DPI the first time it is shown,
// laid out for its size, its keyboard, and its place remembered.
#include "app/win32/plan_window.h"

#include "app/form/units_form.h"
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

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
// Its controls take part in the dialog manager's keyboard, which the message loop asks for it.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

PixelRect FromRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

PixelRect FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return FromRect(frame);
}

SIZE FrameSize(UINT dpi) {
    const PixelSize client = PlanClientSize(dpi);
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&rect, kStyle, FALSE, kExStyle, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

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
    return CreateWindowFor(kExStyle, kClassName, L"Descent plan", kStyle, {place.left, place.top},
                           {place.Width(), place.Height()}, owner_, instance_) &&
           Made();
}

PixelRect PlanWindow::StartPlace() const {
    const SIZE size = FrameSize(GetDpiForWindow(owner_));
    if (savedPlace_) {
        const RECT place = ToRect(*savedPlace_);
        // Never smaller than designed, as a window sized by hand: a place left by an earlier,
        // smaller design would hide the status line under the frame.
        if (MonitorFromRect(&place, MONITOR_DEFAULTTONULL) != nullptr)
            return {savedPlace_->left, savedPlace_->top,
                    savedPlace_->left + std::max<int>(savedPlace_->Width(), size.cx),
                    savedPlace_->top + std::max<int>(savedPlace_->Height(), size.cy)};
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
    return DefaultPlanPlace(FrameOf(owner_), {size.cx, size.cy}, FromRect(monitor.rcWork));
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

// A box of many lines tells of no change when its text is set by a message, as another program
// or a paste helper may set it: the plan must still follow what it holds.
LRESULT CALLBACK PlanWindow::ConstraintsBoxProc(HWND box, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(box, &PlanWindow::ConstraintsBoxProc, 0);
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    if (message == WM_SETTEXT && result)
        reinterpret_cast<PlanWindow*>(self)->OnCommand(int(PlanControlId::txtConstraints),
                                                       EN_CHANGE);
    return result;
}

void PlanWindow::OnCommand(int id, int notification) {
    if (id == IDCANCEL) { // Esc, as in a dialog: its close box
        ChangeShown(false, false);
        return;
    }
    if (loading_ || !Made())
        return;
    if (id == int(PlanControlId::txtConstraints) && notification == EN_CHANGE) {
        SavePlanConstraints(store_, ConstraintsText());
        linesChanged_();
    } else if (id == int(PlanControlId::chkSlowDown) && notification == BN_CLICKED) {
        SavePlanSlowDown(store_, SlowDown());
        linesChanged_();
    }
}

// As in the main window: the focus goes back where it was when the window was last active.
void PlanWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    if (!HIWORD(wParam))
        SetFocus(lastFocus_ != nullptr ? lastFocus_ : Control(PlanControlId::txtConstraints));
}

// The dialog manager asks for this for Tab and a label's access key; a window that is no dialog
// answers it itself.
void PlanWindow::OnNextDialogControl(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (target != nullptr)
        SetFocus(target);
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

// Measured in the list's own font, which follows the DPI. The room leaves out a vertical scroll
// bar, shown or not, so that the columns stay put when rows come and go.
void PlanWindow::FitColumns() {
    HWND list = Control(PlanControlId::lstPlan);
    const auto measure = [list](const wchar_t* text) {
        return static_cast<int>(
            SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
    };
    std::vector<int> needs;
    for (const PlanColumnDesign& column : PlanColumns()) {
        int widest = measure(UnitCaption(column.caption, units_).c_str());
        for (const wchar_t* text : column.longest)
            if (text != nullptr)
                widest = std::max(widest, measure(text));
        needs.push_back(PlanColumnNeed(column, widest, dpi_));
    }
    RECT inside{};
    GetClientRect(list, &inside);
    int room = inside.right;
    if (!(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL))
        room -= GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
    const std::vector<int> widths = SharePlanColumns(needs, room);
    for (std::size_t i = 0; i < widths.size(); ++i)
        SendMessageW(list, LVM_SETCOLUMNWIDTH, i, widths[i]);
}

void PlanWindow::SetUnits(const Units& units) {
    units_ = units;
    if (!Made())
        return;
    ShowUnitCaptions();
    FitColumns();
}

void PlanWindow::ShowUnitCaptions() {
    for (const ControlDesign& design : PlanControls())
        if (design.kind == ControlKind::Label && design.caption[0] != L'\0')
            SetWindowTextIfChanged(Control(design.id.As<PlanControlId>()),
                                   UnitCaption(design.caption, units_));
    HWND list = Control(PlanControlId::lstPlan);
    const auto columns = PlanColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::wstring caption = UnitCaption(columns[i].caption, units_);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT; // a heading given its text alone loses its alignment
        column.fmt = columns[i].rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = caption.data();
        SendMessageW(list, LVM_SETCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void PlanWindow::SavePlace() {
    if (window_ == nullptr)
        return;
    const PixelRect frame = FrameOf(window_);
    if (savedPlace_ == frame)
        return;
    SavePlanPlace(store_, frame);
    savedPlace_ = frame;
}

HWND PlanWindow::Control(PlanControlId id) const {
    const std::size_t index = PlanControlIndex(id);
    return index < controls_.size() ? controls_[index] : nullptr;
}

} // namespace tarnwick
