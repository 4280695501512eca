// Pieces every window of the program builds from: twips to pixels, the message font, the icon.
#pragma once

#include "app/win_handles.h"

#include <windows.h>

namespace tarnwick {

// Design positions are in twips, 1440 to the inch.
int TwipsToPixels(int twips, UINT dpi);

// The system's message font at `dpi`.
LOGFONTW MessageFont(UINT dpi);
UniqueFont CreateMessageFont(UINT dpi);

// The application icon at the size the system wants for `dpi`; empty when the module has none.
UniqueIcon LoadAppIcon(HINSTANCE instance, UINT dpi, bool small);

} // namespace tarnwick
