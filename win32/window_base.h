// The base of every window and dialog of ours: the system's callback finds the C++ object the
// window belongs to and hands it each message; nothing thrown ever unwinds into the system.
//
// A window class T derives from WindowBase<T> and has
//     LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
// (friend WindowBase<T> if it is private). For a window it calls DefWindowProcW itself for what
// it does not handle; for a dialog it returns FALSE for that, as a dialog procedure does.
#pragma once

#include <windows.h>

#include <cstddef>

namespace tarnwick {

// Where the system puts a new top-level window when the program has no place for it.
inline constexpr POINT kDefaultPosition{CW_USEDEFAULT, CW_USEDEFAULT};

template <typename T>
class WindowBase {
public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    HWND Handle() const { return window_; }

protected:
    WindowBase() = default;
    ~WindowBase() = default;

    // Registers a window class whose procedure hands its messages to T. A class registered
    // already, by an earlier window of this process, is fine.
    static bool RegisterWindowClass(WNDCLASSEXW windowClass) {
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &WindowProc;
        return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

    // A class of the face the program's windows share, a dialog's: the arrow cursor and the
    // system's button-face colour behind the controls.
    static bool RegisterWindowClass(HINSTANCE instance, const wchar_t* className) {
        WNDCLASSEXW windowClass{};
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = className;
        return RegisterWindowClass(windowClass);
    }

    // Creates a window of a class registered above, with this object as its handler from its
    // first message (WM_NCCREATE) to its last (WM_NCDESTROY). False when it was not created.
    // A menu given here is the window's from its creation on.
    bool CreateWindowFor(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                         POINT position, SIZE size, HWND parent, HINSTANCE instance,
                         HMENU menu = nullptr) {
        CreateWindowExW(exStyle, className, title, style, position.x, position.y, size.cx, size.cy,
                        parent, menu, instance, static_cast<T*>(this));
        return window_ != nullptr;
    }

    // Runs a modal dialog over `owner` with this object as its handler from WM_INITDIALOG on, and
    // returns once it has ended. Its template has no controls, which the dialog makes from its
    // design table at WM_INITDIALOG, at its DPI; a fixed frame without minimize or maximize box,
    // owned and without WS_EX_APPWINDOW, it stays out of the task bar.
    INT_PTR RunModalDialog(HWND owner) {
        struct EmptyTemplate {
            DLGTEMPLATE header;
            WORD menu;
            WORD windowClass;
            WORD title;
        };
        static_assert(offsetof(EmptyTemplate, menu) == sizeof(DLGTEMPLATE));
        constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        alignas(DWORD) const EmptyTemplate dialogTemplate{{kStyle, 0, 0, 0, 0, 0, 0}, 0, 0, 0};
        const INT_PTR result =
            DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner,
                                    &DialogProc, reinterpret_cast<LPARAM>(static_cast<T*>(this)));
        window_ = nullptr;
        return result;
    }

    HWND window_ = nullptr;

private:
    static T* Attach(HWND window, LPARAM self) {
        T* object = reinterpret_cast<T*>(self);
        object->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, self);
        return object;
    }

    static T* Attached(HWND window) {
        return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }

    // T's answer, or `fallback` when T throws.
    static LRESULT Forward(T* self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT fallback) {
        LRESULT result = fallback;
        try {
            result = self->HandleMessage(message, wParam, lParam);
        } catch (...) {
            // Nothing may unwind into the system's code; the message then counts as handled.
        }
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(self->window_, GWLP_USERDATA, 0);
            self->window_ = nullptr;
        }
        return result;
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        T* self =
            message == WM_NCCREATE
                ? Attach(window, reinterpret_cast<LPARAM>(
                                     reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams))
                : Attached(window);
        if (self == nullptr)
            return DefWindowProcW(window, message, wParam, lParam);
        return Forward(self, message, wParam, lParam, 0);
    }

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        T* self = message == WM_INITDIALOG ? Attach(dialog, lParam) : Attached(dialog);
        if (self == nullptr)
            return FALSE;
        return Forward(self, message, wParam, lParam, FALSE);
    }
};

} // namespace tarnwick
