// Building blocks of the main window: controls from their design, twips to pixels, the message
// font, the icon and the menu bar, each for a given DPI.
#pragma once

#include "app/main_controls.h"
#include "app/win_handles.h"

#include <windows.h>

namespace tarnwick {

int TwipsToPixels(int twips, UINT dpi);

// The control's place in the window's client area, in pixels.
RECT ControlRect(const ControlDesign& control, UINT dpi);

// Creates one control as designed. `startsGroup` gives it WS_GROUP: every control starts a
// group except the options after the first of their frame, so that arrow keys stay in a frame.
HWND CreateDesignedControl(const ControlDesign& control, bool startsGroup, HWND parent,
                           HINSTANCE instance, UINT dpi);

// The system's message font at `dpi`.
UniqueFont CreateMessageFont(UINT dpi);

// The message font for the labels: a pixel smaller at a time (to three quarters at most) while
// some label's caption would not fit between the client's left edge and the label's right edge.
// The design's twips were drawn for a narrower font than today's message fonts.
UniqueFont CreateLabelFont(UINT dpi);

// The width of a caption on one line in `font`.
int CaptionWidth(HFONT font, const wchar_t* caption);

// A right-aligned label keeps its designed right edge and grows to the left as far as its
// caption needs, so that the caption shows whole on one line where the design put it.
RECT FitLabel(RECT designed, int captionWidth);

// The application icon at the size the system wants for `dpi`; empty when the module has none.
UniqueIcon LoadAppIcon(HINSTANCE instance, UINT dpi, bool small);

UniqueMenu CreateMainMenu();

// The window size whose client area, below the menu bar, is the designed one.
SIZE MainWindowSize(DWORD style, DWORD exStyle, UINT dpi);

} // namespace tarnwick
