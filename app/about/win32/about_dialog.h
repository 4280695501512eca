// frmAbout: the About dialog, shown modally over the main window.
#pragma once

#include "app/about/about_platform.h"

#include <windows.h>

namespace tarnwick {

// Shows frmAbout modally over `owner` and returns once it is closed; System Info looks things up
// through `platform`.
void ShowAbout(HWND owner, AboutPlatform& platform);

// Help > About: frmAbout over `owner`, with System Info on this machine's registry and files.
void ShowAbout(HWND owner);

} // namespace tarnwick
