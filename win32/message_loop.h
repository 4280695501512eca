// The message loop every window of ours runs: the dialog manager sees each message first, so that
// Tab, access keys and arrow keys work as in a dialog.
#pragma once

#include <windows.h>

namespace tarnwick {

// Hands one retrieved message to the window's shortcut keys, then to its dialog manager (or, for
// a window it owns that takes part in dialog navigation, to that one's), or, when it is for
// neither, on.
void DispatchForWindow(HWND window, MSG& message, HACCEL accelerators = nullptr);

// Until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND window, HACCEL accelerators = nullptr);

} // namespace tarnwick
