// The main window's rectangles, worked out from the design table.
#include "app/form/main_layout.h"

#include <algorithm>

namespace tarnwick {

// Converts the design table's twips into pixel rectangles for a given DPI. ControlRect does the
// base work, resolving a control's frame and the panel's offset. PlacedRect picks the treatment by
// kind, passing a label's rectangle to FitLabel and an option to OptionRect, while LabelsFit
// measures captions against the same rectangles. Nothing is kept between calls.
PixelSize MainClientSize(unsigned dpi, bool withPanel) {
    return {TwipsToPixels(kClientWidthTwips, dpi),
            TwipsToPixels(kClientHeightTwips, dpi) + (withPanel ? PanelHeight(dpi) : 0)};
}

int PanelHeight(unsigned dpi) {
    return TwipsToPixels(kPanelHeightTwips, dpi);
}

PixelRect ControlRect(const ControlDesign& control, unsigned dpi) {
    int left = control.left;
    int top = control.top;
    // The frame's corner is added in twips, so the sum is rounded once. One level is followed: a
    // frame's own frame is not added.
    if (control.frame != ControlId::None) {
        const ControlDesign& frame = Design(control.frame.As<ControlId>());
        left += frame.left;
        top += frame.top;
    }
    const int x = TwipsToPixels(left, dpi);
    // The panel's controls are placed in its own pixels, so that it adds exactly PanelHeight.
    const int panelTop =
        InPanel(control.id.As<ControlId>()) ? TwipsToPixels(kClientHeightTwips, dpi) : 0;
    const int y = panelTop + TwipsToPixels(top, dpi);
    return {x, y, x + TwipsToPixels(control.width, dpi), y + TwipsToPixels(control.height, dpi)};
}

PixelRect OptionRect(const ControlDesign& option, unsigned dpi) {
    PixelRect rect = ControlRect(option, dpi);
    // The table's order does not matter: the minimum ends at the nearest option to the right. The
    // last option of a row keeps its designed width.
    for (const ControlDesign& other : MainControls()) {
        if (other.kind == ControlKind::Option && other.frame == option.frame &&
            other.top == option.top && other.left > option.left)
            rect.right = std::min(rect.right, ControlRect(other, dpi).left);
    }
    return rect;
}

PixelRect FitLabel(PixelRect designed, int captionWidth) {
    // With a right edge at 100, a caption of 70 moves left to 30; one of 120 stops at 0.
    if (captionWidth > designed.Width())
        designed.left = std::max(0, designed.right - captionWidth);
    return designed;
}

PixelRect PlacedRect(const ControlDesign& control, unsigned dpi, int captionWidth) {
    switch (control.kind) {
    case ControlKind::Label:
        return FitLabel(ControlRect(control, dpi), captionWidth);
    case ControlKind::Option:
        return OptionRect(control, dpi);
    default:
        return ControlRect(control, dpi);
    }
}

bool LabelsFit(std::span<const ControlDesign> controls,
               const std::function<int(const wchar_t* caption)>& captionWidth, unsigned dpi,
               LabelRoom room) {
    for (const ControlDesign& control : controls) {
        if (control.kind != ControlKind::Label)
            continue;
        const PixelRect rect = ControlRect(control, dpi);
        // FitLabel can pull the left edge to 0, so the right edge is itself the widest a growing
        // label can become.
        if (captionWidth(control.caption) >
            (room == LabelRoom::ToClientEdge ? rect.right : rect.Width()))
            return false;
    }
    return true;
}

} // namespace tarnwick
