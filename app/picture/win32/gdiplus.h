// The system's GDI+, loaded and started the first time a picture is drawn: a program that never
// shows one never maps it. Only the few flat functions the pictures draw with.
#pragma once

#include "base/unique_resource.h"

#include <windows.h>

namespace tarnwick {

// The flat API's own opaque objects and its few values we use, as the GDI+ documentation gives
// them.
namespace gdip {
struct Graphics;
struct Pen;
struct Brush;
struct PointF {
    float x;
    float y;
};
using Status = int;
using Argb = UINT32;
inline constexpr Status kOk = 0;
inline constexpr int kSmoothingAntiAlias = 4;
inline constexpr int kPixelOffsetHalf = 4; // pixel (x, y) covers [x, x + 1) × [y, y + 1)
inline constexpr int kUnitPixel = 2;
inline constexpr int kDashStyleDash = 1;
inline constexpr int kFillModeAlternate = 0;
} // namespace gdip

class GdiPlus {
public:
    GdiPlus() = default;
    GdiPlus(const GdiPlus&) = delete;
    GdiPlus& operator=(const GdiPlus&) = delete;
    ~GdiPlus();

    // Loads and starts it on the first call; false when the system has none to give.
    bool Start();
    bool Started() const { return token_ != 0; }

    gdip::Status(WINAPI* CreateFromHDC)(HDC, gdip::Graphics**) = nullptr;
    gdip::Status(WINAPI* DeleteGraphics)(gdip::Graphics*) = nullptr;
    gdip::Status(WINAPI* SetSmoothingMode)(gdip::Graphics*, int) = nullptr;
    gdip::Status(WINAPI* SetPixelOffsetMode)(gdip::Graphics*, int) = nullptr;
    gdip::Status(WINAPI* CreatePen1)(gdip::Argb, float, int, gdip::Pen**) = nullptr;
    gdip::Status(WINAPI* DeletePen)(gdip::Pen*) = nullptr;
    gdip::Status(WINAPI* SetPenDashStyle)(gdip::Pen*, int) = nullptr;
    gdip::Status(WINAPI* DrawLine)(gdip::Graphics*, gdip::Pen*, float, float, float,
                                   float) = nullptr;
    gdip::Status(WINAPI* DrawEllipse)(gdip::Graphics*, gdip::Pen*, float, float, float,
                                      float) = nullptr;
    gdip::Status(WINAPI* CreateSolidFill)(gdip::Argb, gdip::Brush**) = nullptr;
    gdip::Status(WINAPI* DeleteBrush)(gdip::Brush*) = nullptr;
    gdip::Status(WINAPI* FillPolygon)(gdip::Graphics*, gdip::Brush*, const gdip::PointF*, int,
                                      int) = nullptr;

private:
    UniqueResource<FreedBy<HMODULE, FreeLibrary>> library_; // given back after the shutdown
    void(WINAPI* shutdown_)(ULONG_PTR) = nullptr;
    ULONG_PTR token_ = 0;
    bool tried_ = false;
};

} // namespace tarnwick
