// Following the simulator in the real window: the flying stand-in's figures and both cues, once
// per start-down point, a module that goes away and comes back, and never a message box.
#include "app/win32/tests/readout_fixture.h"
#include "win32/dpi.h"

#include <algorithm>
#include <string>

namespace tarnwick::test {
namespace {

// The off-path cue's line: "Following: 600 ft above the path".
bool OffThePath(const std::wstring& status) {
    return status.starts_with(L"Following: ") && status.ends_with(L" ft above the path");
}

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

class FollowTest : public ReadoutTest {
protected:
    void Follow() {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
        Settle();
    }
    // Until the status line says `status`, noting each status shown on the way; a minute at
    // most, however many messages come meanwhile, so that a fault fails the test instead of
    // hanging it.
    std::vector<std::wstring> WaitForStatus(const std::wstring& status) {
        return WaitForStatusWhere([&status](const std::wstring& now) { return now == status; });
    }
    template <typename Until>
    std::vector<std::wstring> WaitForStatusWhere(Until until) {
        std::vector<std::wstring> seen;
        for (const ULONGLONG started = GetTickCount64(); GetTickCount64() - started < 60000;) {
            const std::wstring now = WindowText(Box(ControlId::lblStatus));
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            if (until(now))
                break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
        }
        return seen;
    }
    // Each status shown over the next `batches` batches, which at a mile a second move the miles
    // box once each; bounded as above.
    std::vector<std::wstring> StatusesOverBatches(int batches) {
        std::vector<std::wstring> seen;
        std::wstring miles = Text(Field::txtMilesRemaining);
        for (int round = 0; round < 800 && batches > 0; ++round) {
            const std::wstring now = WindowText(Box(ControlId::lblStatus));
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
            if (Text(Field::txtMilesRemaining) != miles) {
                miles = Text(Field::txtMilesRemaining);
                --batches;
            }
        }
        EXPECT_EQ(batches, 0) << "the batches came";
        return seen;
    }
};

const std::wstring kWithinAMinute = L"Following: top of descent in one minute";
const std::wstring kNotFound = L"Simulator not found: trying again every 5 s";
const std::wstring kStartDownNow = L"Following: top of descent, start down now";

// A batch that moves three boxes is one change: each box is recalculated and stored as a typed
// one is, and the figures are worked out once. The module serves DME 1's 250 kt and 25.0 NM and
// 10000 ft; one batch in 5 s leaves time to look.
TEST_F(FollowTest, ABatchThatMovesThreeBoxesIsOneChange) {
    StartModule("--hidden");
    memory.values[{L"Tarnwick", L"profile", L"followperiod"}] = L"5";
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    window->SetInputText(Field::txtSpeed, L"450");
    window->SetInputText(Field::txtAltitudeNow, L"35000");
    window->SetInputText(Field::txtMilesRemaining, L"120");
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
    Settle(); // the panel made, its planned angle in its box
    const std::size_t before = window->FiguresWorkedOut();

    Follow();
    for (int round = 0; round < 200 && Text(Field::txtMilesRemaining) != L"25"; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Settle();
    }
    ASSERT_EQ(Text(Field::txtMilesRemaining), L"25");
    EXPECT_EQ(Text(Field::txtSpeed), L"250");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"10000");
    EXPECT_EQ(StoredValue(L"speed"), L"250");
    EXPECT_EQ(StoredValue(L"altitudenow"), L"10000");
    EXPECT_EQ(window->FiguresWorkedOut() - before, 1u);
    Follow();
}

// A mile a second, level at 35000 ft, half a mile before the 3-degree path to 3000 ft begins
// (100.5 NM out): both cues come at once, each once, and no message box at all.
TEST_F(FollowTest, FollowsAFlyingModuleAndCuesTopOfDescent) {
    StartModule("--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:101.0 "
                "--number=0x0574:10668");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");

    Follow();
    EXPECT_TRUE(window->Following());
    EXPECT_TRUE(window->ProfileShown()) << "following shows the panel";
    const auto seen = WaitForStatus(kStartDownNow);

    EXPECT_EQ(seen.back(), kStartDownNow);
    EXPECT_NE(std::find(seen.begin(), seen.end(), kWithinAMinute), seen.end());
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"35000");
    EXPECT_EQ(Text(Field::txtSpeed), L"3600") << "DME 1's speed: the chosen source";
    EXPECT_NE(Text(Field::txtMilesRemaining), L"30") << "the distance follows the module";
    EXPECT_EQ(StoredValue(L"milesremaining"), Text(Field::txtMilesRemaining));
    EXPECT_EQ(WindowText(Box(ControlId::txtGroundSpeed)), L"3600");
    EXPECT_EQ(WindowText(Box(ControlId::txtVerticalSpeed)), L"0");
    EXPECT_EQ(watch.Texts(), Texts{});

    Follow(); // off again: the link is closed
    EXPECT_FALSE(window->Following());
    WaitForReads();
    EXPECT_FALSE(LinkOpen());
}

// Hidden while following, the panel still works out when to start down: 165 NM out at a mile a
// second, the one-minute cue comes about 4.5 s on.
TEST_F(FollowTest, CuesComeWhileThePanelIsHidden) {
    StartModule("--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:165.0 "
                "--number=0x0574:10668");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Follow();
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
    Settle();
    ASSERT_FALSE(window->ProfileShown());
    ASSERT_TRUE(window->Following());

    EXPECT_EQ(WaitForStatus(kWithinAMinute).back(), kWithinAMinute);
    Follow();
    WaitForReads();
}

// The module goes away mid-follow: the status says so, no box, the boxes keep their values, and
// once it is back (tried every 5 s) the window follows it again.
TEST_F(FollowTest, TellsOfAModuleThatGoesAwayAndFollowsItWhenItIsBack) {
    StartModule("--hidden --number=0x0574:3048 \"--text=0x0C29: 12.5\"");
    OpenWith(L'.');
    Follow();
    WaitForStatus(L"Following");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13");

    standin.Stop();
    const auto seen = WaitForStatus(kNotFound);
    EXPECT_EQ(seen.back(), kNotFound);
    EXPECT_EQ(WindowText(Box(ControlId::lblStatusDetail)), kConnect) << "the link's own words";
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13") << "the last value stays";
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"10000");
    EXPECT_EQ(watch.Texts(), Texts{});

    StartModule("--hidden --number=0x0574:3000 \"--text=0x0C29: 12.5\"");
    WaitForStatus(L"Following");
    EXPECT_EQ(WindowText(Box(ControlId::lblStatus)), L"Following");
    EXPECT_EQ(WindowText(Box(ControlId::lblStatusDetail)), L"");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"9843");
    EXPECT_EQ(watch.Texts(), Texts{});
}

// Past the point when the module goes away: the failure's words take the cue's place, and when
// the module is back half a mile further on, the same start-down point brings no cue again, so
// the line says "Following", and soon how far above the path the level flight has taken it.
TEST_F(FollowTest, ALinkFailureClearsTheCueLineAndTheSamePointCuesNoMore) {
    const std::string flying = "--hidden --fly --ground-speed=3600 --vertical-speed=0 "
                               "--number=0x0574:10668 --text=0x0C29:";
    StartModule(flying + "101.0");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Follow();
    ASSERT_EQ(WaitForStatus(kStartDownNow).back(), kStartDownNow);

    standin.Stop();
    ASSERT_EQ(WaitForStatus(kNotFound).back(), kNotFound);
    StartModule(flying + "100.0");
    // Back five seconds on, several miles past the point: level, it is off the path by then.
    const auto following = [](const std::wstring& status) {
        return status == L"Following" || OffThePath(status);
    };
    const auto back = WaitForStatusWhere(following);
    ASSERT_TRUE(following(back.back())) << Narrow(back.back());
    EXPECT_EQ(std::count(back.begin(), back.end(), kStartDownNow), 0) << "not with the link";
    for (const std::wstring& status : StatusesOverBatches(3))
        EXPECT_TRUE(following(status)) << Narrow(status);
    EXPECT_EQ(watch.Texts(), Texts{});
    Follow();
    WaitForReads();
}

// Past the point at a mile a second, level: the start-down line goes after 30 s for the height
// above the path, more than 500 ft since the second mile past it; following turned off and on
// again arms the cues afresh, so that the same point cues again.
TEST_F(FollowTest, TheStartDownLineGoesAfterHalfAMinuteAndOffAndOnAgainCuesAgain) {
    StartModule("--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:101.0 "
                "--number=0x0574:10668");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Follow();
    ASSERT_EQ(WaitForStatus(kStartDownNow).back(), kStartDownNow);
    const Texts after = WaitForStatusWhere(OffThePath);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after.front(), kStartDownNow);
    EXPECT_TRUE(OffThePath(after[1])) << Narrow(after[1]) << ": no \"Following\" between";

    Follow();
    WaitForReads();
    EXPECT_EQ(WindowText(Box(ControlId::lblStatus)), L"");
    Follow();
    EXPECT_EQ(WaitForStatus(kStartDownNow).back(), kStartDownNow);
    EXPECT_EQ(watch.Texts(), Texts{});
    Follow();
    WaitForReads();
}

bool ReadOnly(HWND box) {
    return (GetWindowLongW(box, GWL_STYLE) & ES_READONLY) != 0;
}

// While following, the boxes it fills are the simulator's: a key typed there changes nothing,
// the target stays the pilot's, and the read buttons rest. Turned off, all is the user's again,
// with the simulator's last values.
TEST_F(FollowTest, TheFollowedBoxesAreTheSimulatorsWhileFollowing) {
    StartModule("--hidden --number=0x0574:3048 \"--text=0x0C29: 12.5\"");
    OpenWith(L'.');
    Click(ControlId::btnReadFSDistance, 0.5); // the button has the focus as following begins
    WaitForReads();
    ASSERT_EQ(Focus(), Box(ControlId::btnReadFSDistance));
    Follow();
    EXPECT_EQ(Focus(), Box(ControlId::txtAltitudeTarget)) << "off the button it disables";
    WaitForStatus(L"Following");
    for (const ControlId box :
         {ControlId::txtSpeed, ControlId::txtAltitudeNow, ControlId::txtMilesRemaining})
        EXPECT_TRUE(ReadOnly(Box(box))) << int(box);
    EXPECT_FALSE(ReadOnly(Box(ControlId::txtAltitudeTarget)));
    EXPECT_FALSE(ReadOnly(Box(ControlId::txtPathAngle)));
    EXPECT_FALSE(IsWindowEnabled(Box(ControlId::btnReadFromFS)));
    EXPECT_FALSE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));

    Click(ControlId::txtMilesRemaining);
    Type(L"7");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13");
    Click(ControlId::txtAltitudeTarget);
    Type(L"7000");
    EXPECT_EQ(Text(Field::txtAltitudeTarget), L"7000");
    // 3000 ft to lose at 3 degrees from 9.42 NM out, 12.5 NM from the DME: 3.1 NM to go, where
    // the box's 13 miles would make it 3.6.
    EXPECT_EQ(WindowText(Box(ControlId::txtStartDownIn)), L"3.1");

    Follow();
    WaitForReads();
    for (const ControlId box :
         {ControlId::txtSpeed, ControlId::txtAltitudeNow, ControlId::txtMilesRemaining})
        EXPECT_FALSE(ReadOnly(Box(box))) << int(box);
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFromFS)));
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"10000");
    EXPECT_EQ(WindowText(Box(ControlId::txtStartDownIn)), L"3.1") << "the miles as read stay";
    Click(ControlId::txtMilesRemaining);
    Type(L"20");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"20");
    EXPECT_EQ(WindowText(Box(ControlId::txtStartDownIn)), L"10.6") << "typed miles count again";
    EXPECT_EQ(watch.Texts(), Texts{});
}

// Each first line whole, and the link's long text on one line of its own, cut with an
// ellipsis, in the font the window gives the line, at 96 and at 144 dpi.
TEST_F(FollowTest, TheStatusLinesFitTheirPlaceAtEveryDpi) {
    OpenWith(L'.');
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
    Settle();
    const std::wstring firstLines[] = {
        L"Connecting to Flight Simulator",
        L"Following: top of descent in one minute",
        L"Following: top of descent, start down now",
        L"Simulator not found: trying again every 5 s",
        L"Simulator not answering: trying again every 5 s",
        L"Link problem: trying again every 5 s",
        L"Planned angle: 0.1 to 10\u00B0",
        L"Period: 0.5 to 5 s",
    };
    for (const UINT dpi : {96u, 144u}) {
        RECT frame{};
        GetWindowRect(window->Handle(), &frame);
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&frame));
        Settle();
        for (const ControlId line : {ControlId::lblStatus, ControlId::lblStatusDetail}) {
            HWND box = Box(line);
            RECT place{};
            GetClientRect(box, &place);
            const auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
            HDC dc = GetDC(box);
            HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, old);
            ReleaseDC(box, dc);
            EXPECT_LE(metrics.tmHeight, place.bottom) << dpi << " dpi: one line shows whole";
            if (line == ControlId::lblStatus) {
                for (const std::wstring& text : firstLines)
                    EXPECT_LE(CaptionWidth(font, text.c_str()), place.right) << dpi << " " << text;
            } else {
                EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & SS_ENDELLIPSIS) << dpi;
            }
        }
    }
}

} // namespace
} // namespace tarnwick::test
