// Twips to pixels for a dialog's controls, through their frames.
#include "app/form/dialog_layout.h"

namespace tarnwick {

// Adds the frame's corner to an option's while both are still in twips, so the two are converted
// together, once.
PixelRect DialogControlRect(std::span<const ControlDesign> controls, const ControlDesign& control,
                            unsigned dpi) {
    int left = control.left;
    int top = control.top;
    for (const ControlDesign& frame : controls) {
        if (control.frame != DesignId{} && frame.id == control.frame) {
            left += frame.left;
            top += frame.top;
        }
    }
    const int x = TwipsToPixels(left, dpi);
    const int y = TwipsToPixels(top, dpi);
    // Width and height are converted apart from the corner, so equal designed sizes stay equal in
    // pixels wherever the controls stand.
    return {x, y, x + TwipsToPixels(control.width, dpi), y + TwipsToPixels(control.height, dpi)};
}

} // namespace tarnwick
