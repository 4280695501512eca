// frmAbout's rectangles, worked out from its design table.
#include "app/about/about_design.h"

namespace tarnwick {

// The right and bottom edges add a separately scaled size to the scaled corner. At 96 dpi, x is
// 2340 / 15 = 156 and the right edge is 156 + 382 = 538.
PixelRect AboutClientRect(unsigned dpi) {
    const int x = TwipsToPixels(kAboutLeftTwips, dpi);
    const int y = TwipsToPixels(kAboutTopTwips, dpi);
    return {x, y, x + TwipsToPixels(kAboutWidthTwips, dpi),
            y + TwipsToPixels(kAboutHeightTwips, dpi)};
}

PixelRect AboutControlRect(const AboutControlDesign& design, unsigned dpi) {
    const int x = TwipsToPixels(design.left, dpi);
    const int y = TwipsToPixels(design.top, dpi);
    // A line's height is already in 96-dpi pixels: 1 becomes 1.5 at 144 dpi and rounds to 2, where
    // reading it as twips would round it to 0.
    const int height = design.kind == AboutKind::Line ? ScaleFrom96Dpi(design.height, dpi)
                                                      : TwipsToPixels(design.height, dpi);
    return {x, y, x + TwipsToPixels(design.width, dpi), y + height};
}

bool AboutLabelsFit(const std::function<int(const wchar_t* text, int width)>& wrappedHeight,
                    unsigned dpi) {
    for (const AboutControlDesign& design : kAboutControls) {
        // A label without a caption gets its text at load, so there is nothing to measure here.
        if (design.kind != AboutKind::Label || design.caption == nullptr)
            continue;
        const PixelRect rect = AboutControlRect(design, dpi);
        if (wrappedHeight(design.caption, rect.Width()) > rect.Height())
            return false;
    }
    return true;
}

// Returns nullptr for an id outside the table, so callers must check.
const AboutControlDesign* AboutDesignOf(int id) {
    for (const AboutControlDesign& design : kAboutControls)
        if (design.id == id)
            return &design;
    return nullptr;
}

} // namespace tarnwick
