// Another program for the focus tests: a top-level window with an edit box that holds the focus,
// in front of Tarnwick, as the simulator or whatever the pilot works in would be.
#include <windows.h>

#include <cstdio>

namespace {

constexpr wchar_t kClassName[] = L"TarnwickForeignWindow";
// Asked for by a test that wants this program in front again, as a user's click on it would.
constexpr wchar_t kActivateMessage[] = L"TarnwickForeignWindowActivate";

HWND edit = nullptr;
UINT activateMessage = 0;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == activateMessage && activateMessage != 0) {
        SetForegroundWindow(window);
        return 0;
    }
    switch (message) {
    case WM_ACTIVATE:
        // DefWindowProc would give the focus to the frame; a user's program keeps it in the box.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
            SetFocus(edit);
        return 0;
    case WM_SETFOCUS:
        SetFocus(edit);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    activateMessage = RegisterWindowMessageW(kActivateMessage);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0)
        return 1;
    const HWND window =
        CreateWindowExW(0, kClassName, L"Another program", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 480, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 300, 24,
                           window, nullptr, instance, nullptr);
    if (edit == nullptr)
        return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(edit);
    // Whoever started this program waits for this line: the window is in front from now on.
    std::printf("ForeignWindow ready\n");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
