// A window's text, whole, however long.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwick {

std::wstring WindowText(HWND window);

// Sets the text only when it differs, so that a box that has not changed is neither repainted nor
// notified (an edit box reports a change even for the same text); true when it changed.
bool SetWindowTextIfChanged(HWND window, const std::wstring& text);

} // namespace tarnwick
