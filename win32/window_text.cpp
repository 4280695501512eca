// GetWindowTextW into a buffer of the text's own length.
#include "win32/window_text.h"

namespace tarnwick {

// Reads a window's text at its full length, and writes a new one only after comparing it with a
// fresh read.
std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The reported length can exceed the text, so the copied count, which leaves out the
    // terminator, decides.
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

bool SetWindowTextIfChanged(HWND window, const std::wstring& text) {
    if (WindowText(window) == text)
        return false;
    SetWindowTextW(window, text.c_str());
    return true;
}

} // namespace tarnwick
