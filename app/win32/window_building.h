// Building blocks of the windows: a control from its design, for every window; the main window's
// label font, menu bar and frame size, each for a given DPI.
#pragma once

#include "app/form/main_design.h"
#include "base/geometry.h"
#include "win32/unique_handle.h"

#include <windows.h>

namespace tarnwick {

// Creates one control as designed, at `place` (its window's layout for its DPI and size) in
// `font`. `startsGroup` gives it WS_GROUP: in the main window every control starts a group except
// the options after the first of their frame, so that arrow keys stay in a frame. A picture is
// a window of its own class, whose object `picture` is its creation parameter.
HWND CreateDesignedControl(const ControlDesign& control, const PixelRect& place, bool startsGroup,
                           HWND parent, HINSTANCE instance, HFONT font, bool visible = true,
                           void* picture = nullptr);

// The message font for the labels: a pixel smaller at a time (to three quarters at most) while
// some label's caption would not fit between the client's left edge and the label's right edge.
// The design's twips were drawn for a narrower font than today's message fonts.
UniqueFont CreateLabelFont(UINT dpi);

// Where a control goes at `dpi` in `font`: a label fitted to its caption, measured in the font,
// and every other control as the design places it.
PixelRect PlacedRectInFont(const ControlDesign& control, UINT dpi, HFONT font);

UniqueMenu CreateMainMenu();

// The shortcut keys the menu names, F2 for View > Descent profile and F3 for View > Descent plan,
// and Ctrl+Shift+C for the plan window's picture.
UniqueAccelerators CreateMainAccelerators();

// The window size whose client area, below the menu bar, is the designed one, with the profile
// panel below it or without.
SIZE MainWindowSize(DWORD style, DWORD exStyle, UINT dpi, bool withPanel);

// A small dialog sized for its designed client area, centred over its owner's frame and whole on
// the owner's screen: a dialog taller than the main window would start partly off a screen
// whose top the main window sits at.
void PlaceDialogOverOwner(HWND dialog, PixelSize client, UINT dpi);

} // namespace tarnwick
