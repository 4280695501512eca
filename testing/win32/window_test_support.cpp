// Real input for the window tests: SendInput reaches the window through the system's input queue,
// as a user's keys and clicks do.
#include "testing/win32/window_test_support.h"

#include "win32/message_loop.h"

#include <utility>
#include <vector>

namespace tarnwick::test {
namespace {

// Turns keys, text and clicks into SendInput events, and empties the thread's message queue so
// that they take effect. PressKeys and TypeText build their events and hand them to Send as one
// batch per key press, while ClickAt injects its own mouse events. Injected keys go to whatever
// window is in front, so a test calls MakeForeground before typing and Pump after it.
INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

// PeekMessageW does not wait, so this returns once the queue is empty. A WM_QUIT is taken out and
// not dispatched, and the messages behind it are still handled; the result is the caller's one
// sign of it.
bool Pump(HWND window, HACCEL accelerators) {
    bool quit = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            quit = true;
        else
            DispatchForWindow(window, message, accelerators);
    }
    return quit;
}

void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(Key(key, false));
    // The iterator steps back before it is read, as end() lies one past the last key; an empty
    // list therefore adds nothing. Shift and A become Shift down, A down, A up, Shift up.
    for (auto key = keys.end(); key != keys.begin();)
        inputs.push_back(Key(*--key, true));
    Send(std::move(inputs));
}

void TypeText(const std::wstring& text) {
    for (wchar_t ch : text) {
        // The low byte is the key and the high byte the shift state: 0x0141 is the key 0x41 with
        // Shift. A result of -1 means that the keyboard layout has no key for the character, which
        // is then sent as a Unicode event instead.
        const SHORT scan = VkKeyScanW(ch);
        const WORD key = LOBYTE(scan);
        if (scan == -1) {
            INPUT down{};
            down.type = INPUT_KEYBOARD;
            down.ki.wScan = ch;
            down.ki.dwFlags = KEYEVENTF_UNICODE;
            INPUT up = down;
            up.ki.dwFlags |= KEYEVENTF_KEYUP;
            Send({down, up});
        } else if (HIBYTE(scan) & 1) {
            PressKeys({VK_SHIFT, key});
        } else {
            PressKeys({key});
        }
    }
}

void ClickAt(HWND control, double across) {
    RECT rect;
    GetWindowRect(control, &rect);
    const int x = rect.left + static_cast<int>((rect.right - rect.left) * across);
    const int y = (rect.top + rect.bottom) / 2;
    INPUT inputs[3] = {};
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(x, 65535, width);
        input.mi.dy = MulDiv(y, 65535, height);
    }
    // The move comes first, so that the button goes down with the pointer already in place, and a
    // single SendInput call keeps other input from slipping in between.
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

Selection SelectionOf(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers, because the message's return value has just 16
    // bits for each.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

bool IsDialogWindow(HWND window) {
    wchar_t className[16] = {};
    // A longer class name is cut to 15 characters, which still cannot equal the six compared here.
    GetClassNameW(window, className, 16);
    return std::wstring(className) == L"#32770";
}

void MakeForeground(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

} // namespace tarnwick::test
