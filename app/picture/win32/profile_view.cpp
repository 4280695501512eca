// The profile picture's window: its scene kept for its size, DPI and font, painted without flicker.
#include "app/picture/win32/profile_view.h"

#include "app/picture/win32/scene_painter.h"
#include "win32/gdi.h"
#include "win32/unique_handle.h"

#include <windowsx.h>

#include <utility>

namespace tarnwick {
namespace {

using UniqueBitmap = UniqueResource<FreedBy<HBITMAP, DeleteGdiObject>>;

// Holds a window's DC for one scope. The window is kept beside it because ReleaseDC needs both,
// and copying is barred because two copies would release the same DC twice.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_ != nullptr)
            ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A client rectangle starts at (0, 0), so its right and bottom are the width and height.
PixelSize ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

} // namespace

bool ProfileView::Register(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // No background brush: every pixel is painted from the bitmap, so nothing is erased first.
    return RegisterWindowClass(windowClass);
}

void ProfileView::Show(const Plan& plan, wchar_t decimalSeparator, bool offPath,
                       const SceneUnits& units) {
    plan_ = &plan;
    decimalSeparator_ = decimalSeparator;
    offPath_ = offPath;
    units_ = units;
    WorkOut();
}

// Does nothing until there are both a window and a plan, so Show may come before the window
// exists: a later WM_SIZE or WM_SETFONT then works the scene out from the values Show kept.
void ProfileView::WorkOut() {
    if (window_ == nullptr || plan_ == nullptr)
        return;
    const WindowDC screen(window_);
    // Text is measured in whatever font the DC holds, so the window's must be selected first.
    // Declared after the DC, this is destroyed before it, while the DC is still valid.
    const SelectedObject font(screen.Get(),
                              font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    // The measuring function borrows the DC by reference, so it must not be called once this
    // method has returned.
    const SceneFont measure{static_cast<int>(metrics.tmHeight), [&screen](std::wstring_view text) {
                                SIZE extent{};
                                GetTextExtentPoint32W(screen.Get(), text.data(),
                                                      static_cast<int>(text.size()), &extent);
                                return static_cast<int>(extent.cx);
                            }};
    ProfileScene scene = WorkOutProfileScene({*plan_, decimalSeparator_, offPath_, units_},
                                             ClientSize(window_), dpi_, measure);
    // A follow batch that moves nothing it shows leaves it as it is.
    if (scene == scene_)
        return;
    scene_ = std::move(scene);
    ++sceneChanges_;
    painted_.Reset();
    InvalidateRect(window_, nullptr, FALSE);
}

// The caller owns the bitmap returned. It is made compatible with `like` because a new memory DC
// holds a monochrome bitmap, and one made to match that would lose its colours.
HBITMAP ProfileView::Draw(HDC like) {
    const MemoryDC memory;
    UniqueBitmap bitmap(CreateCompatibleBitmap(like, scene_.size.width, scene_.size.height));
    if (!memory || !bitmap)
        return nullptr;
    {
        // The inner block ends the selection before the bitmap is handed on: a bitmap still
        // selected in one DC can't be selected into another.
        const SelectedObject selected(memory.Get(), bitmap.Get());
        PaintScene(memory.Get(), scene_, SystemSceneColors(highContrast_ && highContrast_()), font_,
                   gdiplus_);
    }
    return bitmap.Release();
}

// The scene drawn once for each change; a paint of the same scene (another window moved off it)
// only copies the bitmap kept.
void ProfileView::OnPaint() {
    // BeginPaint and EndPaint run even with nothing to draw, since otherwise the window would stay
    // invalid and WM_PAINT would keep coming.
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    if (scene_.size.width > 0 && scene_.size.height > 0) {
        if (!painted_) {
            painted_ = UniqueBitmap(Draw(dc));
            ++drawings_;
        }
        const MemoryDC memory;
        if (painted_ && memory) {
            const SelectedObject selected(memory.Get(), painted_.Get());
            BitBlt(dc, 0, 0, scene_.size.width, scene_.size.height, memory.Get(), 0, 0, SRCCOPY);
        }
    }
    EndPaint(window_, &paint);
}

// Draws a bitmap of its own instead of giving away the one kept for painting, because the
// clipboard takes ownership of what it accepts.
bool ProfileView::Copy() {
    if (window_ == nullptr)
        return false;
    UniqueBitmap bitmap;
    {
        const WindowDC screen(window_);
        bitmap = UniqueBitmap(Draw(screen.Get()));
    }
    // The drawing is done before the clipboard is opened, so a failed one leaves the clipboard's
    // contents alone.
    if (!bitmap || !OpenClipboard(window_))
        return false;
    const bool copied = EmptyClipboard() && SetClipboardData(CF_BITMAP, bitmap.Get()) != nullptr;
    if (copied)
        bitmap.Release(); // the clipboard's now
    CloseClipboard();
    return copied;
}

void ProfileView::OnContextMenu(LPARAM lParam) {
    // The coordinates are signed: a monitor left of or above the primary one gives negative
    // values.
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (at.x == -1 && at.y == -1) { // from the keyboard: at the picture's corner
        at = {0, 0};
        ClientToScreen(window_, &at);
    }
    const UniqueMenu menu(CreatePopupMenu());
    if (!menu || !AppendMenuW(menu.Get(), MF_STRING, kCopyCommand, L"&Copy picture"))
        return;
    // With TPM_RETURNCMD the choice comes back as the result, 0 when the menu is dismissed, so a
    // command's number must not be 0.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    if (chosen == kCopyCommand && !Copy())
        MessageBeep(MB_ICONWARNING);
}

LRESULT ProfileView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND: // the bitmap covers it all
        return 1;
    case WM_SIZE:
        WorkOut();
        return 0;
    case WM_SETFONT: // the window's font, also at a new DPI
        font_ = reinterpret_cast<HFONT>(wParam);
        WorkOut();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    // Colours are no part of the scene, so WorkOut would find it unchanged and keep the old
    // bitmap; it is dropped here directly.
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        ++sceneChanges_;
        painted_.Reset();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(lParam);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

} // namespace tarnwick
