// The painter against pixels worked out by hand: the check plan's scene (its places are worked
// out in the portable tests: at 96 dpi in 600 x 240, x(miles) = 581 - 4.0990476 miles and
// y(feet) = 217 - 0.005625 (feet - 1400)) painted into a bitmap of that size, and a scene made by
// hand for the inks. A pixel (x, y) covers [x, x + 1) x [y, y + 1); under Wine GDI+ draws the
// same lines without smoothing, so every pixel checked lies wholly inside what covers it.
#include "app/picture/tests/scene_test_support.h"
#include "app/picture/win32/scene_painter.h"
#include "win32/gdi.h"
#include "win32/unique_handle.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarnwick::testing {
namespace {

// A 32-bit bitmap whose pixels the test reads, selected into a memory DC while it lives.
class Canvas {
public:
    explicit Canvas(PixelSize size) : size_(size) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size.width;
        info.bmiHeader.biHeight = -size.height; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = Bitmap(CreateDIBSection(memory_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<const std::uint32_t*>(bits);
        previous_ = SelectObject(memory_.Get(), bitmap_.Get());
    }
    ~Canvas() { SelectObject(memory_.Get(), previous_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return memory_.Get(); }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const std::uint32_t pixel = bits_[y * size_.width + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

private:
    using Bitmap = UniqueResource<FreedBy<HBITMAP, DeleteGdiObject>>;
    PixelSize size_;
    MemoryDC memory_;
    Bitmap bitmap_;
    const std::uint32_t* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// Distinct colours, so that a pixel says which ink drew it.
SceneColors TestColors() {
    return {{RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 200, 0), RGB(128, 128, 128),
             RGB(200, 0, 0)}};
}

class ScenePainter : public ::testing::Test {
protected:
    GdiPlus gdiplus;
    UniqueFont font{CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                NONANTIALIASED_QUALITY, 0, L"Tahoma")};
};

TEST_F(ScenePainter, PaintsTheCheckPlanWhereItsSceneSays) {
    const Plan plan = CheckPlan();
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    const Canvas canvas({600, 240});
    PaintScene(canvas.Dc(), scene, TestColors(), font.Get(), gdiplus);
    EXPECT_TRUE(gdiplus.Started()) << "drawn with the system's GDI+";

    // ROBIN's level: 15000 ft at y 217 - 0.005625 x 13600 = 140.5, at 50 NM x = 376.05; two
    // pixels thick, it covers rows 139.5 to 141.5, row 140 whole.
    EXPECT_EQ(canvas.At(376, 140), RGB(0, 0, 255)) << "the path";
    // Below the path at 95 NM (x 190, the path at 26272 ft, y 77) and between the grid's lines
    // at 20000 and 25000 ft (y 112.4 and 84.3) and at 90 and 100 NM (x 212.1 and 171.1).
    EXPECT_EQ(canvas.At(190, 100), RGB(255, 255, 255)) << "the background";
    // ROBIN binds: its tick rises 5 px from its bar at (335.06, 140.5), two pixels wide.
    EXPECT_EQ(canvas.At(335, 137), RGB(0, 0, 255)) << "ROBIN's tick above its bar";
    // LIZZI is met: its bar at 8000 ft, y 179.875, from x 452.03 to 464.03.
    EXPECT_EQ(canvas.At(455, 179), RGB(0, 0, 0)) << "LIZZI's bar";
    // Its tick falls 5 px from the bar's middle (458.03), two pixels wide: 457.03 to 459.03.
    EXPECT_EQ(canvas.At(458, 182), RGB(0, 0, 0)) << "LIZZI's tick below its bar";
    EXPECT_EQ(canvas.At(455, 176), RGB(255, 255, 255)) << "nothing above LIZZI's bar";
    // The aircraft at (89.11, 28), 9 px: its triangle covers 86 to 92 across its middle row.
    EXPECT_EQ(canvas.At(88, 28), RGB(0, 0, 0)) << "the aircraft";
}

// One line of each ink, 3 px thick, across a 100 x 60 bitmap, and a label.
TEST_F(ScenePainter, TakesEachInksColourAndTheSystemsUnderHighContrast) {
    ProfileScene scene;
    scene.size = {100, 80};
    const SceneInk inks[] = {SceneInk::text, SceneInk::path, SceneInk::grid, SceneInk::passed,
                             SceneInk::warning};
    for (int i = 0; i < 5; ++i)
        scene.lines.push_back({{10, 10.5 + 10 * i}, {50, 10.5 + 10 * i}, inks[i], 3, false});
    scene.labels.push_back({L"MMMM", {60, 5, 98, 25}, SceneInk::warning, SceneLabel::Align::left});
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast);
        const SceneColors colors = SystemSceneColors(highContrast);
        const Canvas canvas(scene.size);
        PaintScene(canvas.Dc(), scene, colors, font.Get(), gdiplus);
        EXPECT_EQ(canvas.At(80, 70), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(canvas.At(30, 10), GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(canvas.At(30, 20), GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_EQ(canvas.At(30, 30), GetSysColor(COLOR_GRAYTEXT));
        EXPECT_EQ(canvas.At(30, 40), GetSysColor(COLOR_GRAYTEXT));
        const COLORREF warning = highContrast ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0xB0, 0, 0);
        EXPECT_EQ(canvas.At(30, 50), warning);
        int inLabel = 0;
        for (int y = 5; y < 25; ++y)
            for (int x = 60; x < 98; ++x)
                inLabel += canvas.At(x, y) == warning;
        EXPECT_GT(inLabel, 20) << "the label's letters in its ink";
    }
}

TEST_F(ScenePainter, DashesADashedLine) {
    ProfileScene scene;
    scene.size = {120, 20};
    scene.lines.push_back({{0, 10.5}, {120, 10.5}, SceneInk::text, 2, true});
    const Canvas canvas(scene.size);
    PaintScene(canvas.Dc(), scene, TestColors(), font.Get(), gdiplus);
    int inked = 0;
    for (int x = 0; x < 120; ++x)
        inked += canvas.At(x, 10) == RGB(0, 0, 0);
    // GDI+'s dash is three times the pen's width and its gap once: 6 px on and 2 off, 15 times.
    EXPECT_EQ(inked, 90);
}

} // namespace
} // namespace tarnwick::testing
