// Fonts, text measures and icons at a given DPI.
#include "win32/dpi.h"

#include "win32/gdi.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {

void PlaceWindow(HWND window, const PixelRect& rect) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LOGFONTW MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    // Older systems: the font at the system DPI, scaled.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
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

UniqueFont CreateFittingFont(UINT dpi, const std::function<bool(HFONT)>& fits) {
    LOGFONTW font = MessageFont(dpi);
    const LONG sign = font.lfHeight < 0 ? -1 : 1;
    const LONG smallest = std::max(1L, std::abs(font.lfHeight) * 3 / 4);
    UniqueFont created(CreateFontIndirectW(&font));
    while (created && !fits(created.Get()) && std::abs(font.lfHeight) > smallest) {
        font.lfHeight -= sign;
        font.lfWidth = 0;
        created = UniqueFont(CreateFontIndirectW(&font));
    }
    return created;
}

namespace {

// The rectangle DrawText gives `text` in `font` for `flags`, starting from `rect`. A memory DC
// like the screen's measures as the screen does, without asking the window system for a DC.
RECT MeasuredText(HFONT font, const wchar_t* text, RECT rect, UINT flags) {
    const MemoryDC dc;
    if (!dc)
        return RECT{};
    const SelectedObject selected(dc.Get(), font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    DrawTextW(dc.Get(), text, -1, &rect, flags | DT_CALCRECT);
    return rect;
}

} // namespace

int CaptionWidth(HFONT font, const wchar_t* caption) {
    const RECT rect = MeasuredText(font, caption, RECT{}, DT_SINGLELINE);
    return rect.right - rect.left;
}

int WrappedTextHeight(HFONT font, const wchar_t* text, int width) {
    return MeasuredText(font, text, RECT{0, 0, width, 0}, DT_WORDBREAK | DT_NOPREFIX).bottom;
}

UniqueIcon LoadIconForDpi(HINSTANCE instance, int iconId, UINT dpi, bool small) {
    const int size = GetSystemMetricsForDpi(small ? SM_CXSMICON : SM_CXICON, dpi);
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, 0)));
}

} // namespace tarnwick
