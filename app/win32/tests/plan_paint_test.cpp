// The descent plan window on the screen when it is made larger: every control painted whole in
// its new place, with nothing left over from where the list was, at 96 and at 144 dpi.
#include "app/win32/tests/plan_fixture.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

// What the screen shows of a window's client area, read back from its device context: under
// Wine that is the window's own surface, stale pieces and all.
class Shot {
public:
    explicit Shot(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        width_ = client.right;
        height_ = client.bottom;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC screen = GetDC(window);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(pixels, pixels + std::size_t(width_) * std::size_t(height_));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

struct PaintCase {
    const char* name;
    UINT dpi;
    PixelSize larger; // the client area it is made
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.name;
}

class PlanPaintTest : public PlanWindowTest, public testing::WithParamInterface<PaintCase> {};

// With rows in the list, the window is made larger; what it then shows must be what it shows
// once everything in it has been painted afresh. The constraints box is left out: its caret
// blinks.
TEST_P(PlanPaintTest, AWindowMadeLargerShowsWhatAFreshPaintShows) {
    const PaintCase& c = GetParam();
    StoreInputs(L"120", L"450", L"35000");
    StorePlan(L"constraints", L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    Open();
    Key(VK_F3);
    if (c.dpi != 96) {
        RECT suggested{20, 10, 20 + 860, 10 + 800};
        SendMessageW(Plan(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        Settle();
    }
    ASSERT_EQ(ListRows().size(), 2u);
    const PixelSize larger{c.larger.width, c.larger.height > 0 ? c.larger.height : Client().height};
    SizeClient(larger);
    ASSERT_EQ(Client(), larger);
    const Shot resized(Plan());

    RedrawWindow(Plan(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    const Shot fresh(Plan());
    ASSERT_EQ(fresh.Width(), larger.width);
    ASSERT_EQ(fresh.Height(), larger.height);

    const PixelRect box = Place(P::txtConstraints);
    int differing = 0;
    std::string first;
    for (int y = 0; y < fresh.Height(); ++y)
        for (int x = 0; x < fresh.Width(); ++x) {
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                continue;
            if (resized.At(x, y) == fresh.At(x, y))
                continue;
            if (differing++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(differing, 0) << "pixels not as painted afresh, the first at " << first;
}

// 96 dpi: designed 592 x 576; 144 dpi: designed 888 x 864, and only made wider: no frame may be
// taller than the test's 768-pixel screen.
INSTANTIATE_TEST_SUITE_P(Dpi, PlanPaintTest,
                         testing::Values(PaintCase{"At96", 96, {700, 700}},
                                         PaintCase{"At144", 144, {990, 0}}),
                         [](const testing::TestParamInfo<PaintCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace tarnwick::test
