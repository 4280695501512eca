// The message loop every window of ours runs: the dialog manager sees each message first, so that
// Tab, access keys and arrow keys work as in a dialog.
#pragma once

#include <windows.h>

namespace tarnwick {

// Hands one retrieved message to the dialog manager of `window` or, when it is not for it, on.
void DispatchForWindow(HWND window, MSG& message);

// Until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND window);

} // namespace tarnwick
