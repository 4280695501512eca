// The plan window's picture as a pilot and a screen reader meet it: what it says in words, its
// copy to the clipboard, when it paints afresh, and that the system's drawing library is loaded
// only once a picture is shown.
#include "app/win32/tests/plan_fixture.h"
#include "app/win32/tests/program_process.h"
#include "testing/win32/foreign_window_process.h"
#include "testing/win32/live_region_watch.h"
#include "testing/win32/window_test_support.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

const SceneSymbol* SymbolOfShape(const ProfileScene& scene, SceneSymbol::Shape shape) {
    for (const SceneSymbol& symbol : scene.symbols)
        if (symbol.shape == shape)
            return &symbol;
    return nullptr;
}

class PlanPictureTest : public PlanWindowTest {
protected:
    void OpenCheckPlan() {
        StoreInputs(L"120", L"450", L"35000");
        StorePlan(L"constraints", L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
        Open();
        Key(VK_F3);
        ASSERT_NE(Plan(), nullptr);
    }
    const std::wstring& Description() const { return window->PlanPicture().Scene().description; }
    int SceneChanges() const { return window->PlanPicture().SceneChanges(); }
};

// The plan's check case: 122.8 NM, 894 ft above the path, ROBIN next.
TEST_F(PlanPictureTest, SaysInWordsWhatItShowsAndTellsAScreenReaderOfEachChange) {
    const DescriptionWatch watch;
    OpenCheckPlan();
    HWND picture = Plan(P::picProfile);
    EXPECT_EQ(WindowText(picture), L"Descent profile") << "its accessible name";
    EXPECT_FALSE(GetWindowLongW(picture, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(Description(), L"Path from the top of descent at 122.8 NM to the fix; aircraft 894 "
                             L"ft above the path; next constraint ROBIN at or below 15000");
    const auto told = [&] {
        return std::count(DescriptionWatch::Announced().begin(),
                          DescriptionWatch::Announced().end(), picture);
    };
    EXPECT_EQ(told(), 1);

    // 40 NM out, ROBIN behind and no longer holding the path: at 3000 + 40 x 318.436 = 15737 ft
    // the path is 19263 ft below 35000, and 32000 ft in 40 NM take atan(32000 / (40 x 6076.12))
    // = 7.5°; LIZZI is next.
    SetFocus(Box(ControlId::txtMilesRemaining));
    SendMessageW(Box(ControlId::txtMilesRemaining), EM_SETSEL, 0, -1);
    Type(L"40");
    EXPECT_EQ(Description(), L"Path from the top of descent at 100.5 NM to the fix; aircraft "
                             L"19263 ft above the path; next constraint LIZZI at or above 8000; "
                             L"Unable: the fix at 3000 needs 7.5\u00B0 from here");
    EXPECT_EQ(told(), 3) << "once for each keystroke that changed it";
}

// Ctrl+Shift+C anywhere in the plan window; elsewhere it is no command of ours.
TEST_F(PlanPictureTest, CtrlShiftCCopiesThePictureAsABitmap) {
    OpenCheckPlan();
    const auto clipboardBitmap = [this]() -> std::optional<PixelSize> {
        std::optional<PixelSize> size;
        if (!OpenClipboard(window->Handle()))
            return size;
        if (const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
            BITMAP info{};
            GetObjectW(bitmap, sizeof info, &info);
            size = PixelSize{info.bmWidth, info.bmHeight};
        }
        CloseClipboard();
        return size;
    };
    const auto emptyClipboard = [this] {
        ASSERT_TRUE(OpenClipboard(window->Handle()));
        EmptyClipboard();
        CloseClipboard();
    };
    emptyClipboard();
    ASSERT_EQ(GetActiveWindow(), Plan());
    PressKeys({VK_CONTROL, VK_SHIFT, 'C'});
    Settle();
    EXPECT_EQ(clipboardBitmap(), (PixelSize{576, 84})) << "the picture as it is shown";
    EXPECT_EQ(PlanText(P::txtConstraints), L"ROBIN 60 15000B\r\nLIZZI 30 8000A") << "no C typed";

    emptyClipboard();
    SetForegroundWindow(window->Handle());
    Settle();
    ASSERT_EQ(GetActiveWindow(), window->Handle());
    PressKeys({VK_CONTROL, VK_SHIFT, 'C'});
    Settle();
    EXPECT_EQ(clipboardBitmap(), std::nullopt) << "in the main window";
}

// A change that moves nothing it shows, a space typed at a line's end, leaves it unpainted, and
// a paint of the same scene copies the bitmap kept; the slow-down on and off again paints it
// twice.
TEST_F(PlanPictureTest, PaintsAfreshOnlyWhenWhatItShowsChanges) {
    OpenCheckPlan();
    const int before = SceneChanges();
    const std::size_t worked = window->FiguresWorkedOut();
    SetFocus(Plan(P::txtConstraints));
    SendMessageW(Plan(P::txtConstraints), EM_SETSEL, 15, 15); // after "ROBIN 60 15000B"
    Type(L" ");
    EXPECT_GT(window->FiguresWorkedOut(), worked) << "the figures were worked out again";
    EXPECT_EQ(SceneChanges(), before);
    // A paint of the same scene, as when a window in front moves off it, draws nothing again.
    HWND view = window->PlanPicture().Handle();
    UpdateWindow(view);
    const int drawn = window->PlanPicture().Drawings();
    InvalidateRect(view, nullptr, FALSE);
    UpdateWindow(view);
    EXPECT_EQ(window->PlanPicture().Drawings(), drawn);
    KeyWith(VK_MENU, 'S');
    KeyWith(VK_MENU, 'S');
    EXPECT_EQ(SceneChanges(), before + 2);
}

const SceneLabel* LabelStarting(const ProfileScene& scene, const std::wstring& start) {
    for (const SceneLabel& label : scene.labels)
        if (label.text.starts_with(start))
            return &label;
    return nullptr;
}

// Down onto the path at a mile a second and 30000 ft/min from 65 NM and 35000 ft, where the path
// is at 15000 + 5 x 318.436 = 16592 ft: ROBIN's 15000, 20000 ft down in 5 NM, is out of reach
// from here. The aircraft passes ROBIN, whose bar greys once it is behind, its height above the
// path shrinks (the path falls only 19106 ft/min), and the deviation line warns, being more than
// 500 ft. The picture's span follows the aircraft in, so ROBIN's place tells where it is.
TEST_F(PlanPictureTest, FollowsTheFlyingStandIn) {
    StartModule("--hidden --fly --ground-speed=3600 --vertical-speed=-30000 --text=0x0C29:65.0 "
                "--number=0x0574:10668");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Key(VK_F3);
    TypeConstraints({L"ROBIN 60 15000B", L"LIZZI 30 8000A"});
    Command(MenuId::mnuFollow);
    const auto scene = [this]() -> const ProfileScene& { return window->PlanPicture().Scene(); };
    const auto until = [this](const std::function<bool()>& done) {
        for (int round = 0; round < 800 && !done(); ++round) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
        }
        return done();
    };
    ASSERT_TRUE(until([&] { return LabelStarting(scene(), L"+") != nullptr; }));
    const auto aircraftX = [&] {
        return SymbolOfShape(scene(), SceneSymbol::Shape::aircraft)->at.x;
    };
    const int above0 = std::stoi(LabelStarting(scene(), L"+")->text.substr(1));
    EXPECT_GT(above0, 15000);
    // Its name stands right of its bar, half a bar (6 px) and a gap (4 px) from its middle.
    EXPECT_LT(aircraftX(), LabelStarting(scene(), L"ROBIN")->box.left - 10) << "before ROBIN";
    EXPECT_EQ(LabelStarting(scene(), L"ROBIN")->ink, SceneInk::warning) << "out of reach";

    ASSERT_TRUE(until([&] {
        const SceneLabel* robin = LabelStarting(scene(), L"ROBIN");
        return robin != nullptr && robin->ink == SceneInk::passed;
    }));
    EXPECT_GT(aircraftX(), LabelStarting(scene(), L"ROBIN")->box.left - 10) << "past ROBIN";
    const SceneLabel* above = LabelStarting(scene(), L"+");
    ASSERT_NE(above, nullptr);
    EXPECT_LT(std::stoi(above->text.substr(1)), above0 - 500);
    EXPECT_EQ(above->ink, SceneInk::warning) << "off the path";
    EXPECT_TRUE(WindowText(Box(ControlId::lblStatus)).starts_with(L"Following: "));

    Command(MenuId::mnuFollow);
    WaitForReads();
}

bool Loaded(DWORD process, const wchar_t* module) {
    const UniqueKernelHandle snapshot(
        CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, process));
    if (!snapshot)
        return false;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot.Get(), &entry); more;
         more = Module32NextW(snapshot.Get(), &entry))
        if (_wcsicmp(entry.szModule, module) == 0)
            return true;
    return false;
}

class PictureInTheProgram : public ProgramTest {};

// A start with the plan window hidden never loads GDI+; shown, its picture is drawn with it.
TEST_F(PictureInTheProgram, LoadsTheDrawingLibraryOnlyForAPictureShown) {
    {
        Program program;
        ASSERT_TRUE(program.Started());
        ASSERT_NE(program.Window(), nullptr);
        EXPECT_FALSE(Loaded(program.ProcessId(), L"gdiplus.dll"));
        EXPECT_TRUE(Loaded(program.ProcessId(), L"user32.dll")) << "the modules can be seen";
        PostMessageW(program.Window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"plan", L"shown", L"1"));
    Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(
        WaitTakingSentMessages([&] { return Loaded(program.ProcessId(), L"gdiplus.dll"); }, 5000));
    PostMessageW(program.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

} // namespace
} // namespace tarnwick::test
