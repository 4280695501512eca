// Pieces every window of the program builds from: twips to pixels, the message font, the icon.
#pragma once

#include "app/win_handles.h"

#include <windows.h>

#include <functional>

namespace tarnwick {

// Design positions are in twips, 1440 to the inch.
int TwipsToPixels(int twips, UINT dpi);

// The system's message font at `dpi`.
LOGFONTW MessageFont(UINT dpi);
UniqueFont CreateMessageFont(UINT dpi);

// The message font at `dpi`, a pixel smaller at a time (to three quarters at most) while `fits`
// says some text would not show whole in it: the designs' twips were drawn for a narrower font
// than today's message fonts.
UniqueFont CreateFittingFont(UINT dpi, const std::function<bool(HFONT)>& fits);

// The width of a caption on one line in `font` (the system font when there is none).
int CaptionWidth(HFONT font, const wchar_t* caption);

// The height `text` takes in `font` when it wraps at `width` pixels.
int WrappedTextHeight(HFONT font, const wchar_t* text, int width);

// The application icon at the size the system wants for `dpi`; empty when the module has none.
UniqueIcon LoadAppIcon(HINSTANCE instance, UINT dpi, bool small);

} // namespace tarnwick
