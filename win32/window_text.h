// A window's text, whole, however long.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwick {

std::wstring WindowText(HWND window);

} // namespace tarnwick
