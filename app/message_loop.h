// The message loop of the main window: the dialog manager sees every message first, so that Tab,
// access keys and arrow keys work as in a dialog.
#pragma once

#include <windows.h>

namespace tarnwick {

// Hands one retrieved message to the dialog manager or, when it is not for the window, on.
void DispatchForWindow(HWND window, MSG& message);

// Until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND window);

} // namespace tarnwick
