// A window for every pilot: the visual styles asked for, the status line announced, the late
// figure readable in high contrast, and a DPI or separator change taken up while Tarnwick runs.
#include "app/win32/tests/window_fixture.h"
#include "testing/geometry_printing.h"
#include "testing/win32/child_process.h"
#include "testing/win32/live_region_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

using C = ControlId;
using F = Field;

class EveryoneTest : public WindowTest {
protected:
    void ShowPanelAtStart() { memory.values[{L"Tarnwick", L"profile", L"shown"}] = L"1"; }
    PixelRect Place(C id) const {
        RECT rect{};
        GetWindowRect(Box(id), &rect);
        MapWindowPoints(nullptr, window->Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    void ChangeDpi(UINT dpi, RECT suggested) {
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        Settle();
    }
};

// The shipped program's manifest: the common controls 6, for the platform's visual styles.
TEST(Manifest, AsksForTheCommonControlsSix) {
    const std::wstring program = TestProgramFolder() + L"Tarnwick.exe";
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "an RT_MANIFEST resource with id 1";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(bytes, SizeofResource(module, found));
    FreeLibrary(module);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

// The status line is a live region: a change of its text is told to a screen reader.
TEST_F(EveryoneTest, TheStatusLineIsAnnouncedWhenItChanges) {
    const LiveRegionWatch watch;
    ASSERT_TRUE(watch.Watching());
    std::vector<HWND>& announced = LiveRegionWatch::Announced();
    ShowPanelAtStart();
    Open();
    Settle();
    announced.clear();

    SetFocus(Box(C::txtFollowPeriod));
    Type(L"9"); // out of range: the status line says so
    for (int round = 0; round < 20 && announced.empty(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Settle();
    }
    EXPECT_EQ(WindowText(Box(C::lblStatus)), L"Period: 0.5 to 5 s");
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), Box(C::lblStatus));
}

// Too steep a path says so in words; in high contrast the theme's own colours show them.
TEST_F(EveryoneTest, TheLateFigureTakesTheSystemsColoursInHighContrast) {
    Stored(L"milesremaining", L"90");
    Stored(L"speed", L"450");
    Stored(L"altitudenow", L"35000");
    Stored(L"altitudetarget", L"3000");
    ShowPanelAtStart();
    bool highContrast = false;
    window = std::make_unique<MainWindow>(
        memory, [] { return L'.'; }, [&highContrast] { return highContrast; });
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    Settle();
    ASSERT_EQ(WindowText(Box(C::txtStartDownIn)), L"late by 10.5 NM");
    EXPECT_EQ(TextColourOf(C::txtStartDownIn), RGB(0xB0, 0, 0));

    // Wine cannot turn high contrast on: the window is told it through where it reads it.
    highContrast = true;
    SendMessageW(window->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    const COLORREF inHighContrast = TextColourOf(C::txtStartDownIn);
    highContrast = false;
    SendMessageW(window->Handle(), WM_SYSCOLORCHANGE, 0, 0);

    EXPECT_EQ(inHighContrast, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(WindowText(Box(C::txtStartDownIn)), L"late by 10.5 NM") << "the words stay";
    EXPECT_EQ(TextColourOf(C::txtStartDownIn), RGB(0xB0, 0, 0)) << "and out of it the red again";
}

// 96 -> 144 -> 96 dpi with the panel shown: every control where a start at that DPI puts it,
// and the window where the system suggests.
TEST_F(EveryoneTest, ADpiChangeWithThePanelShownPlacesEverythingAsAFreshStart) {
    ShowPanelAtStart();
    Open();
    ASSERT_EQ(Place(C::txtPathAngle), (PixelRect{224, 280, 354, 299}));
    RECT start{};
    GetWindowRect(window->Handle(), &start);

    // A rectangle that fits the test's screen, which the system would keep the window within.
    ChangeDpi(144, RECT{100, 10, 100 + 570, 10 + 740});
    RECT frame{};
    GetWindowRect(window->Handle(), &frame);
    EXPECT_EQ(frame.left, 100);
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.right - frame.left, 570);
    EXPECT_EQ(frame.bottom - frame.top, 740);
    EXPECT_EQ(Place(C::txtMilesRemaining), (PixelRect{228, 12, 458, 41}));
    EXPECT_EQ(Place(C::Frame3), (PixelRect{12, 393, 543, 878}));
    EXPECT_EQ(Place(C::txtPathAngle), (PixelRect{336, 420, 531, 449}));
    EXPECT_EQ(Place(C::txtStartDownTime), (PixelRect{336, 708, 531, 737}));
    EXPECT_EQ(Place(C::lblStatusDetail), (PixelRect{24, 842, 531, 868}));

    ChangeDpi(96, start);
    EXPECT_EQ(Place(C::txtMilesRemaining), (PixelRect{152, 8, 305, 27}));
    EXPECT_EQ(Place(C::Frame3), (PixelRect{8, 262, 362, 585}));
    EXPECT_EQ(Place(C::txtPathAngle), (PixelRect{224, 280, 354, 299}));
    EXPECT_EQ(Place(C::lblStatusDetail), (PixelRect{16, 561, 354, 578}));
}

// Under Wine a process never sees another's locale change, so the test hands the window its new
// separator where the window reads it, then sends the real notification.
TEST_F(EveryoneTest, ASeparatorChangeIsTakenUpAtOnceAndStoresNothing) {
    ShowPanelAtStart();
    wchar_t separator = L'.';
    window = std::make_unique<MainWindow>(memory, [&separator] { return separator; });
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    Settle();
    window->SetInputText(F::txtMilesRemaining, L"10");
    window->SetInputText(F::txtSpeed, L"300");
    window->SetInputText(F::txtAltitudeNow, L"6000");
    window->SetInputText(F::txtAltitudeTarget, L"3000");
    ASSERT_EQ(Text(F::txtMinutesRemaining), L"2.0");
    ASSERT_EQ(Text(F::txtReqDescentRate), L"1500.0");
    ASSERT_EQ(WindowText(Box(C::txtPathAngle)), L"3.0") << "the default, never typed";
    ASSERT_EQ(WindowText(Box(C::txtPlannedRate)), L"1592") << "300 kt x 318.436 / 60";
    const auto stored = memory.values;

    separator = L',';
    SendMessageW(window->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));

    EXPECT_EQ(Text(F::txtMinutesRemaining), L"2,0");
    EXPECT_EQ(Text(F::txtReqDescentRate), L"1500,0");
    EXPECT_EQ(Text(F::txtAltitudeRemaining), L"3000");
    EXPECT_EQ(Text(F::txtMilesRemaining), L"10") << "the inputs as typed";
    EXPECT_EQ(Text(F::txtSpeed), L"300");
    EXPECT_EQ(memory.values, stored) << "nothing stored for the change";
    // A default nobody typed over is the default in the new notation, as a fresh start shows it.
    EXPECT_EQ(WindowText(Box(C::txtPathAngle)), L"3,0");
    EXPECT_EQ(WindowText(Box(C::txtPlannedRate)), L"1592");
    EXPECT_EQ(WindowText(Box(C::txtFollowPeriod)), L"1,0");

    window->SetInputText(F::txtMilesRemaining, L"7,5"); // read with the new one: 8 miles
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"1,6");
}

} // namespace
} // namespace tarnwick::test
