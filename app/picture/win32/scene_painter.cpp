// The scene's lines and symbols through GDI+'s flat functions, its labels through GDI's text.
#include "app/picture/win32/scene_painter.h"

#include "win32/dpi.h"
#include "win32/gdi.h"
#include "win32/unique_handle.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// COLORREF keeps red in its lowest byte, while GDI+ wants alpha, red, green, blue from the top
// down. RGB(255, 128, 0), stored as 0x000080FF, becomes 0xFFFF8000.
gdip::Argb Opaque(COLORREF color) {
    return 0xFF000000u | (gdip::Argb{GetRValue(color)} << 16) |
           (gdip::Argb{GetGValue(color)} << 8) | gdip::Argb{GetBValue(color)};
}

// A ring's stroke: a fifth of its size, at least a pixel.
float RingStroke(double size) {
    // Size 10 gives a stroke of 2; size 4 would give 0.8 and is raised to 1.
    return static_cast<float>(std::max(1.0, size / 5));
}

// The aircraft: a triangle with its tip toward the fix, as wide as it is long.
std::array<gdip::PointF, 3> AircraftCorners(const SceneSymbol& symbol) {
    const auto x = static_cast<float>(symbol.at.x);
    const auto y = static_cast<float>(symbol.at.y);
    const auto half = static_cast<float>(symbol.size / 2);
    // The fix lies to the right, so the tip is at the larger x. Size 12 at (100, 50) gives (106,
    // 50), (94, 44) and (94, 56).
    return {{{x + half, y}, {x - half, y - half}, {x - half, y + half}}};
}

// Owns one GDI+ graphics object over the caller's DC. Line and Symbol may be called only when the
// canvas tests true, and the GdiPlus object must outlive it, because the destructor calls through
// it.
class GdiPlusCanvas {
public:
    GdiPlusCanvas(HDC dc, GdiPlus& api) : api_(api) {
        if (api_.CreateFromHDC(dc, &graphics_) != gdip::kOk)
            graphics_ = nullptr;
        if (graphics_ != nullptr) {
            api_.SetSmoothingMode(graphics_, gdip::kSmoothingAntiAlias);
            api_.SetPixelOffsetMode(graphics_, gdip::kPixelOffsetHalf);
        }
    }
    ~GdiPlusCanvas() {
        if (graphics_ != nullptr)
            api_.DeleteGraphics(graphics_);
    }
    GdiPlusCanvas(const GdiPlusCanvas&) = delete;
    GdiPlusCanvas& operator=(const GdiPlusCanvas&) = delete;

    explicit operator bool() const { return graphics_ != nullptr; }

    void Line(const SceneLine& line, COLORREF color) {
        gdip::Pen* pen = nullptr;
        // If a pen cannot be made, only this line is left out; the rest of the scene is still
        // drawn.
        if (api_.CreatePen1(Opaque(color), static_cast<float>(line.width), gdip::kUnitPixel,
                            &pen) != gdip::kOk)
            return;
        if (line.dashed)
            api_.SetPenDashStyle(pen, gdip::kDashStyleDash);
        api_.DrawLine(graphics_, pen, static_cast<float>(line.from.x),
                      static_cast<float>(line.from.y), static_cast<float>(line.to.x),
                      static_cast<float>(line.to.y));
        api_.DeletePen(pen);
    }

    void Symbol(const SceneSymbol& symbol, COLORREF color) {
        // The aircraft is filled with a brush; any other shape falls through to the ring below.
        if (symbol.shape == SceneSymbol::Shape::aircraft) {
            gdip::Brush* brush = nullptr;
            if (api_.CreateSolidFill(Opaque(color), &brush) != gdip::kOk)
                return;
            const auto corners = AircraftCorners(symbol);
            api_.FillPolygon(graphics_, brush, corners.data(), 3, gdip::kFillModeAlternate);
            api_.DeleteBrush(brush);
            return;
        }
        gdip::Pen* pen = nullptr;
        const float stroke = RingStroke(symbol.size);
        if (api_.CreatePen1(Opaque(color), stroke, gdip::kUnitPixel, &pen) != gdip::kOk)
            return;
        // GDI+ centres the stroke on the ellipse's outline, so the outline is drawn one stroke
        // narrower to keep the ring within its size. Size 10 with stroke 2 gives an ellipse 8
        // across, whose outer edge measures 10 again.
        const auto across = static_cast<float>(symbol.size) - stroke; // the stroke's middle
        api_.DrawEllipse(graphics_, pen, static_cast<float>(symbol.at.x) - across / 2,
                         static_cast<float>(symbol.at.y) - across / 2, across, across);
        api_.DeletePen(pen);
    }

private:
    GdiPlus& api_;
    gdip::Graphics* graphics_ = nullptr;
};

using UniquePen = UniqueResource<FreedBy<HPEN, DeleteGdiObject>>;
using UniqueBrush = UniqueResource<FreedBy<HBRUSH, DeleteGdiObject>>;

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3, and -2.5 becomes -3.
int Whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

// Without GDI+: the same lines and symbols, aliased, dashes a pixel wide.
void PaintPlainly(HDC dc, const ProfileScene& scene, const SceneColors& colors) {
    for (const SceneLine& line : scene.lines) {
        // GDI's PS_DASH works only at a width of one pixel; a wider pen would come out solid, so a
        // dashed line gives up its own width.
        const UniquePen pen(CreatePen(line.dashed ? PS_DASH : PS_SOLID,
                                      line.dashed ? 1 : Whole(line.width), colors.Of(line.ink)));
        // Declared after the pen, so it is destroyed first: GDI does not delete a pen that is
        // still selected into a DC.
        const SelectedObject selected(dc, pen.Get());
        MoveToEx(dc, Whole(line.from.x), Whole(line.from.y), nullptr);
        LineTo(dc, Whole(line.to.x), Whole(line.to.y));
    }
    for (const SceneSymbol& symbol : scene.symbols) {
        const COLORREF color = colors.Of(symbol.ink);
        const UniquePen pen(CreatePen(PS_SOLID, Whole(RingStroke(symbol.size)), color));
        const SelectedObject selectedPen(dc, pen.Get());
        if (symbol.shape == SceneSymbol::Shape::aircraft) {
            const UniqueBrush brush(CreateSolidBrush(color));
            const SelectedObject selectedBrush(dc, brush.Get());
            POINT corners[3];
            const auto floats = AircraftCorners(symbol);
            for (int i = 0; i < 3; ++i)
                corners[i] = {Whole(floats[i].x), Whole(floats[i].y)};
            Polygon(dc, corners, 3);
        } else {
            // Ellipse fills its inside with the current brush; the hollow one keeps the lines
            // under the ring visible.
            const SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
            const int half = Whole(symbol.size / 2);
            const int x = Whole(symbol.at.x);
            const int y = Whole(symbol.at.y);
            Ellipse(dc, x - half, y - half, x + half, y + half);
        }
    }
}

UINT AlignOf(SceneLabel::Align align) {
    switch (align) {
    case SceneLabel::Align::center:
        return DT_CENTER;
    case SceneLabel::Align::right:
        return DT_RIGHT;
    case SceneLabel::Align::left:
        break;
    }
    return DT_LEFT;
}

} // namespace

// Colours are read at each call, so a changed theme shows at the next paint. The warning colour is
// the one fixed value here; in high contrast it gives way to the window's text colour, which the
// user's scheme keeps readable.
SceneColors SystemSceneColors(bool highContrast) {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
    return {{GetSysColor(COLOR_WINDOW), text, GetSysColor(COLOR_HIGHLIGHT), gray, gray,
             highContrast ? text : kSceneWarningColour}};
}

// Paints back to front: background, lines, symbols, then labels, so the text stays on top. The
// font is only selected here, and it stays the caller's.
void PaintScene(HDC dc, const ProfileScene& scene, const SceneColors& colors, HFONT font,
                GdiPlus& gdiplus) {
    const RECT all{0, 0, scene.size.width, scene.size.height};
    const UniqueBrush background(CreateSolidBrush(colors.Of(SceneInk::window)));
    FillRect(dc, &all, background.Get());
    bool drawn = false;
    // The first call loads GDI+; later calls return the remembered outcome, so a failed start is
    // not tried again at each paint.
    if (gdiplus.Start()) {
        // The canvas lives only inside this block, so its graphics object is gone before GDI draws
        // text on the same DC.
        GdiPlusCanvas canvas(dc, gdiplus);
        if (canvas) {
            for (const SceneLine& line : scene.lines)
                canvas.Line(line, colors.Of(line.ink));
            for (const SceneSymbol& symbol : scene.symbols)
                canvas.Symbol(symbol, colors.Of(symbol.ink));
            drawn = true;
        }
    }
    // Covers both failures: GDI+ did not start, or it gave no graphics object for this DC. Nothing
    // but the background has been drawn by then, so no line appears twice.
    if (!drawn)
        PaintPlainly(dc, scene, colors);
    const SelectedObject selectedFont(dc, font);
    // Otherwise each label would paint a filled box in the DC's background colour over the lines
    // behind it.
    SetBkMode(dc, TRANSPARENT);
    for (const SceneLabel& label : scene.labels) {
        SetTextColor(dc, colors.Of(label.ink));
        RECT box = ToRect(label.box);
        // DT_NOPREFIX shows an ampersand in a name as itself instead of underlining the next
        // letter. DT_NOCLIP lets text slightly larger than its box appear whole.
        DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &box,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | AlignOf(label.align));
    }
}

} // namespace tarnwick
