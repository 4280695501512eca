// The stand-in module's window and its message handling.
#include "tools/standin/standin_window.h"

#include "simlink/link_contract.h"
#include "tools/standin/standin_request.h"

#include <string>

namespace tarnwick::standin {

bool StandinWindow::Create(HINSTANCE instance) {
    requestMessage_ = RegisterWindowMessageA(link::kMessageName);
    if (requestMessage_ == 0)
        return false;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = options_.windowClass.c_str();
    if (!RegisterClassExA(&windowClass))
        return false;
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const SIZE client = withForm_ ? StandinForm::ClientSize() : SIZE{404, 81};
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    const HWND window =
        CreateWindowExA(0, windowClass.lpszClassName, "Tarnwick stand-in simulator module", kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (window == nullptr)
        return false;
    if (!options_.hidden)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    return true;
}

LRESULT CALLBACK StandinWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<StandinWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<StandinWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT StandinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == requestMessage_ && requestMessage_ != 0)
        return ServeRequest(wParam, options_);
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        if (withForm_ && form_.OnCommand(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        return DefWindowProcA(window_, message, wParam, lParam);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window_, message, wParam, lParam);
    }
}

bool StandinWindow::OnCreate() {
    if (withForm_)
        return form_.Create(window_, options_.windowClass);
    const std::string text = "Serving simulator values as " + options_.windowClass +
                             ", misbehaving as asked.\nClose this window to stop.";
    CreateWindowExA(0, "STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, 12, 12, 380, 40, window_,
                    nullptr, nullptr, nullptr);
    return true;
}

} // namespace tarnwick::standin
