// What a window needs at its monitor's DPI: the message font and fonts fitted to a design, text
// measured in a font, the application icon, and design rectangles as the system's RECT.
#pragma once

#include "base/geometry.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <functional>

namespace tarnwick {

inline RECT ToRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Moves and sizes a child window to `rect`, in its parent's client coordinates.
void PlaceWindow(HWND window, const PixelRect& rect);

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

// The icon resource `iconId` at the size the system wants for `dpi`; empty when the module has
// none.
UniqueIcon LoadIconForDpi(HINSTANCE instance, int iconId, UINT dpi, bool small);

} // namespace tarnwick
