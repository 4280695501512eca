// Building blocks of the main window: controls from their design, the label font and the menu
// bar, each for a given DPI.
#pragma once

#include "app/main_controls.h"
#include "app/win_handles.h"
#include "app/window_parts.h"

#include <windows.h>

namespace tarnwick {

// The control's place in the window's client area, in pixels.
RECT ControlRect(const ControlDesign& control, UINT dpi);

// Creates one control as designed. `startsGroup` gives it WS_GROUP: every control starts a
// group except the options after the first of their frame, so that arrow keys stay in a frame.
HWND CreateDesignedControl(const ControlDesign& control, bool startsGroup, HWND parent,
                           HINSTANCE instance, UINT dpi);

// The message font for the labels: a pixel smaller at a time (to three quarters at most) while
// some label's caption would not fit between the client's left edge and the label's right edge.
// The design's twips were drawn for a narrower font than today's message fonts.
UniqueFont CreateLabelFont(UINT dpi);

// Options of a frame may overlap in the design (optIAS reaches into optTAS): an option ends where
// the next one of its row begins, so that it never paints over that one's button.
RECT OptionRect(const ControlDesign& option, UINT dpi);

// A right-aligned label keeps its designed right edge and grows to the left as far as its
// caption needs, so that the caption shows whole on one line where the design put it.
RECT FitLabel(RECT designed, int captionWidth);

UniqueMenu CreateMainMenu();

// The window size whose client area, below the menu bar, is the designed one.
SIZE MainWindowSize(DWORD style, DWORD exStyle, UINT dpi);

} // namespace tarnwick
