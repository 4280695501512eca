// The main window's layout at a DPI, as plain rectangles: the design's twips in pixels, labels
// grown to show their captions, options kept off each other's buttons.
#pragma once

#include "app/form/main_design.h"
#include "base/geometry.h"

#include <functional>
#include <span>

namespace tarnwick {

// The client area below the menu bar, with the profile panel or without it.
PixelSize MainClientSize(unsigned dpi, bool withPanel = false);

// What the profile panel adds to the client area's height: the window grows by exactly this.
int PanelHeight(unsigned dpi);

// The control's designed place in the client area; an option's is counted from its frame, a
// panel control's from the panel's top, which is the classic client area's bottom.
PixelRect ControlRect(const ControlDesign& control, unsigned dpi);

// Options of a frame may overlap in the design (optIAS reaches into optTAS): an option ends where
// the next one of its row begins, so that it never paints over that one's button.
PixelRect OptionRect(const ControlDesign& option, unsigned dpi);

// A right-aligned label keeps its designed right edge and grows to the left as far as its
// caption needs, but never past the client area's edge, so that the caption shows whole on one
// line where the design put it.
PixelRect FitLabel(PixelRect designed, int captionWidth);

// Where a control is shown: a label fitted to `captionWidth`, an option trimmed as above, any
// other control as designed.
PixelRect PlacedRect(const ControlDesign& control, unsigned dpi, int captionWidth);

// How much room a label has for its caption: up to the client area's left edge (a classic label,
// which grows to the left), or its designed width alone (the panel's, with its frame to the left).
enum class LabelRoom { ToClientEdge, DesignedWidth };

// Whether every label of `controls`, its caption `captionWidth` wide, fits in its room.
bool LabelsFit(std::span<const ControlDesign> controls,
               const std::function<int(const wchar_t* caption)>& captionWidth, unsigned dpi,
               LabelRoom room = LabelRoom::ToClientEdge);

} // namespace tarnwick
