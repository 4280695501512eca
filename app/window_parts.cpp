// Pieces every window of the program builds from, at a given DPI.
#include "app/window_parts.h"

#include "app/resource.h"

namespace tarnwick {

// Converts design twips to pixels and loads the system's message font and the application icon for
// a given DPI, handing fonts and icons out in owning handles.
int TwipsToPixels(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

LOGFONTW MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    // Older systems: the font at the system DPI, scaled.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        // Scales by the ratio of the two DPIs: a height of -12 at a system DPI of 96 becomes -18
        // at 144, the sign kept.
        metrics.lfMessageFont.lfHeight =
            MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi),
                   static_cast<int>(GetDpiForSystem()));
        return metrics.lfMessageFont;
    }
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

UniqueFont CreateMessageFont(UINT dpi) {
    const LOGFONTW font = MessageFont(dpi);
    return UniqueFont(CreateFontIndirectW(&font));
}

UniqueIcon LoadAppIcon(HINSTANCE instance, UINT dpi, bool small) {
    const int size = GetSystemMetricsForDpi(small ? SM_CXSMICON : SM_CXICON, dpi);
    // Loaded without LR_SHARED, so the icon belongs to the caller and UniqueIcon may destroy it; a
    // failed load gives an empty owner.
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_TARNWICK), IMAGE_ICON, size, size, 0)));
}

} // namespace tarnwick
