// The picture's drawing and the plan window's keystroke, each beside its floor in the same run.
#include "bench/win32/picture_bench.h"

#include "app/picture/win32/scene_painter.h"
#include "app/win32/main_window.h"
#include "bench/win32/bench_rows.h"
#include "settings/win32/registry_settings_store.h"
#include "testing/win32/window_test_support.h"
#include "win32/dpi.h"
#include "win32/gdi.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

// The native bench's chain: ten constraints, as a long arrival has them, with the slow-down.
constexpr wchar_t kTenConstraints[] =
    L"ALPHA 110 FL250B\r\nBRAVO 95 FL210A\r\nCHARLIE 80 17000B\r\nDELTA 70 15000A\r\n"
    L"ECHO 60 13000B\r\nFOXTROT 50 11000A13000B\r\nGOLF 40 9000B\r\nHOTEL 30 7000A\r\n"
    L"INDIA 20 6000B\r\nJULIET 10 4000";

// A COLORREF holds red in its lowest byte and GDI+ wants blue there, so the bytes are reordered
// and full alpha is added: RGB(255, 128, 0), which is 0x000080FF, becomes 0xFFFF8000.
gdip::Argb Opaque(COLORREF color) {
    return 0xFF000000u | (gdip::Argb{GetRValue(color)} << 16) |
           (gdip::Argb{GetGValue(color)} << 8) | gdip::Argb{GetBValue(color)};
}

// The floor: the scene's own lines, symbols and labels, each drawn with the flat calls as a
// program without a scene would make them.
void DrawByHand(HDC dc, const ProfileScene& scene, const SceneColors& colors, HFONT font,
                GdiPlus& api) {
    // The whole area is filled first, so nothing of the previous round shows through.
    const RECT all{0, 0, scene.size.width, scene.size.height};
    HBRUSH background = CreateSolidBrush(colors.Of(SceneInk::window));
    FillRect(dc, &all, background);
    DeleteObject(background);
    gdip::Graphics* graphics = nullptr;
    api.CreateFromHDC(dc, &graphics);
    api.SetSmoothingMode(graphics, gdip::kSmoothingAntiAlias);
    api.SetPixelOffsetMode(graphics, gdip::kPixelOffsetHalf);
    for (const SceneLine& line : scene.lines) {
        gdip::Pen* pen = nullptr;
        // A pen is made and deleted for every line, even when the next has the same colour and
        // width; that cost is part of the floor.
        api.CreatePen1(Opaque(colors.Of(line.ink)), float(line.width), gdip::kUnitPixel, &pen);
        if (line.dashed)
            api.SetPenDashStyle(pen, gdip::kDashStyleDash);
        api.DrawLine(graphics, pen, float(line.from.x), float(line.from.y), float(line.to.x),
                     float(line.to.y));
        api.DeletePen(pen);
    }
    for (const SceneSymbol& symbol : scene.symbols) {
        const auto x = float(symbol.at.x);
        const auto y = float(symbol.at.y);
        const auto half = float(symbol.size / 2);
        if (symbol.shape == SceneSymbol::Shape::aircraft) {
            gdip::Brush* brush = nullptr;
            api.CreateSolidFill(Opaque(colors.Of(symbol.ink)), &brush);
            // A triangle with its nose to the right: at (100, 50) with a half of 5 the corners are
            // (105, 50), (95, 45) and (95, 55).
            const gdip::PointF corners[] = {
                {x + half, y}, {x - half, y - half}, {x - half, y + half}};
            api.FillPolygon(graphics, brush, corners, 3, gdip::kFillModeAlternate);
            api.DeleteBrush(brush);
        } else {
            gdip::Pen* pen = nullptr;
            // The ring is a fifth of the symbol's size thick, but at least one pixel. The pen
            // straddles the outline, so the ellipse is made smaller by one stroke: size 10 gives a
            // stroke of 2 and an ellipse 8 across, whose outer edge is again 10.
            const float stroke = std::max(1.0f, float(symbol.size / 5));
            api.CreatePen1(Opaque(colors.Of(symbol.ink)), stroke, gdip::kUnitPixel, &pen);
            const float across = float(symbol.size) - stroke;
            api.DrawEllipse(graphics, pen, x - across / 2, y - across / 2, across, across);
            api.DeletePen(pen);
        }
    }
    // The GDI+ object goes before the labels, so that its drawing is finished and the DC is free
    // for plain GDI calls.
    api.DeleteGraphics(graphics);
    HGDIOBJ previous = SelectObject(dc, font);
    // Without this each label would paint a filled rectangle over the lines behind it.
    SetBkMode(dc, TRANSPARENT);
    for (const SceneLabel& label : scene.labels) {
        SetTextColor(dc, colors.Of(label.ink));
        RECT box{label.box.left, label.box.top, label.box.right, label.box.bottom};
        const UINT align = label.align == SceneLabel::Align::center  ? DT_CENTER
                           : label.align == SceneLabel::Align::right ? DT_RIGHT
                                                                     : DT_LEFT;
        // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX shows an ampersand as it
        // is, and DT_NOCLIP lets a text wider than its box run over the edge.
        DrawTextW(dc, label.text.c_str(), int(label.text.size()), &box,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | align);
    }
    SelectObject(dc, previous);
}

} // namespace

// Ten constraints in an 800 x 400 view at 96 dpi, into the same bitmap, interleaved.
bool MeasurePicture(bool quick) {
    // The figures 35000, 3000, 450 and 120 are the ones MeasurePlanKeystroke types into the main
    // window.
    const Plan plan =
        WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, kTenConstraints, true, L'.');
    const UniqueFont font = CreateMessageFont(96);
    const MemoryDC memory;
    HDC screen = GetDC(nullptr);
    // Made from the screen's DC because a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with that would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 400);
    ReleaseDC(nullptr, screen);
    if (!memory || bitmap == nullptr)
        return false;
    const SelectedObject selected(memory.Get(), bitmap);
    ProfileScene scene;
    {
        // Both measuring calls use the font selected into the DC, so it has to be the one the
        // labels are drawn in.
        const SelectedObject measuring(memory.Get(), font.Get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(memory.Get(), &metrics);
        // A string_view need not end in a null, so its length is passed along.
        const SceneFont measure{int(metrics.tmHeight), [&memory](std::wstring_view text) {
                                    SIZE extent{};
                                    GetTextExtentPoint32W(memory.Get(), text.data(),
                                                          int(text.size()), &extent);
                                    return int(extent.cx);
                                }};
        // The size matches the bitmap, and 96 is the DPI the font was made for.
        scene = WorkOutProfileScene({plan, L'.', false, {}}, {800, 400}, 96, measure);
    }
    GdiPlus gdiplus;
    // A scene of fewer than 20 lines counts as a failure, since timing an almost empty picture
    // would say nothing about this one.
    if (!gdiplus.Start() || scene.lines.size() < 20) {
        std::fprintf(stderr, "bench: no GDI+, or a scene of %zu lines\n", scene.lines.size());
        DeleteObject(bitmap);
        return false;
    }
    const SceneColors colors = SystemSceneColors(false);
    std::vector<double> drawn, byHand;
    const int rounds = quick ? 20 : 400;
    for (int round = 0; round < rounds; ++round) {
        double started = NowMs();
        PaintScene(memory.Get(), scene, colors, font.Get(), gdiplus);
        // GDI may hold calls back in a batch; flushing inside the timed span charges each drawing
        // with its own work and keeps it out of the other's time.
        GdiFlush();
        // NowMs counts milliseconds and the row is in microseconds, hence the factor of 1000.
        drawn.push_back((NowMs() - started) * 1000.0);
        started = NowMs();
        DrawByHand(memory.Get(), scene, colors, font.Get(), gdiplus);
        GdiFlush();
        byHand.push_back((NowMs() - started) * 1000.0);
    }
    DeleteObject(bitmap);
    // The median keeps a few interrupted rounds from moving the figure. The target is only
    // printed; nothing here compares the ratio with it.
    Row("picture, ten constraints drawn in 800 x 400", Median(drawn), Median(byHand), "us",
        "ratio:1.2");
    return true;
}

// A digit typed at the end of the last constraint and taken back, until the plan window and all
// its children are painted; beside the same in the main window's miles box.
bool MeasurePlanKeystroke(bool quick) {
    RegistrySettingsStore store;
    MainWindow tarnwick(store, L'.');
    if (!tarnwick.Create(GetModuleHandleW(nullptr)))
        return false;
    // The window must be visible, or Windows would have nothing to paint after a key.
    tarnwick.Show(SW_SHOWNORMAL);
    HWND main = tarnwick.Handle();
    const auto box = [main](ControlId id) { return GetDlgItem(main, int(id)); };
    const std::pair<ControlId, const wchar_t*> inputs[] = {{ControlId::txtSpeed, L"450"},
                                                           {ControlId::txtAltitudeNow, L"35000"},
                                                           {ControlId::txtAltitudeTarget, L"3000"},
                                                           {ControlId::txtMilesRemaining, L"120"}};
    for (const auto& [id, text] : inputs)
        SendMessageW(box(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // Sent as a menu choice, with 0 in the high word. SendMessageW returns only after the command
    // is handled, so the plan window can be asked for right after it.
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(int(MenuId::mnuPlan), 0), 0);
    HWND plan = tarnwick.PlanHandle();
    HWND constraints = tarnwick.PlanControl(PlanControlId::txtConstraints);
    if (plan == nullptr || constraints == nullptr)
        return false;
    SendMessageW(constraints, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kTenConstraints));
    // The length is read back after the text is set and puts the caret behind the last constraint,
    // where the keys are to land.
    const int end = GetWindowTextLengthW(constraints);
    SendMessageW(constraints, EM_SETSEL, end, end);
    HWND miles = box(ControlId::txtMilesRemaining);
    // The caret goes behind the three digits of "120", so a key makes it 1205 and the next takes
    // the 5 away.
    SendMessageW(miles, EM_SETSEL, 3, 3);
    test::Pump(main);

    // The key goes straight to the box's window procedure, not through the message queue.
    // RedrawWindow has no RDW_INVALIDATE, so it paints at once only what the key made invalid. The
    // clock is read before Pump, whose time isn't counted.
    const auto type = [main](HWND box, HWND window, wchar_t key) {
        const double started = NowMs();
        SendMessageW(box, WM_CHAR, key, 1);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double typed = NowMs();
        test::Pump(main);
        return (typed - started) * 1000.0;
    };
    std::vector<double> inPlan, inMain;
    const int keys = quick ? 20 : 200;
    // Even turns type a 5 and odd ones take it back, so the count must be even to leave both texts
    // as they were. The median is taken over both kinds of key.
    for (int key = 0; key < keys; ++key) {
        const wchar_t typed = key % 2 == 0 ? L'5' : L'\b';
        inPlan.push_back(type(constraints, plan, typed));
        inMain.push_back(type(miles, main, typed));
    }
    // Without lines in the plan window's scene the times wouldn't include drawing the picture, so
    // no row is printed.
    if (tarnwick.PlanPicture().Scene().lines.empty()) {
        std::fprintf(stderr, "bench: the plan window's picture was never worked out\n");
        return false;
    }
    Row("keystroke in the constraints box until list, figures and picture show", Median(inPlan),
        Median(inMain), "us", "none");
    return true;
}

} // namespace tarnwick
