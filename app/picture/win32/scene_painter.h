// Draws a picture's scene into a device context: its lines and symbols with GDI+, anti-aliased
// where the system's GDI+ does it, its labels in the window's own font.
#pragma once

#include "app/picture/profile_scene.h"
#include "app/picture/win32/gdiplus.h"

#include <windows.h>

#include <array>

namespace tarnwick {

// A colour for each ink, by SceneInk's order.
struct SceneColors {
    std::array<COLORREF, 6> ink{};
    COLORREF Of(SceneInk which) const { return ink[static_cast<std::size_t>(which)]; }
};

// A warning that reads as one beside the system's highlight and window text: the panel's own.
inline constexpr COLORREF kSceneWarningColour = RGB(0xB0, 0x00, 0x00);

// The system's colours; in a high-contrast theme only its own, the warning its window text.
SceneColors SystemSceneColors(bool highContrast);

// Paints the scene over the whole of `dc`'s `scene.size`, background and all. GDI+ started, it
// draws the lines and symbols; else the system's plain GDI does, aliased.
void PaintScene(HDC dc, const ProfileScene& scene, const SceneColors& colors, HFONT font,
                GdiPlus& gdiplus);

} // namespace tarnwick
