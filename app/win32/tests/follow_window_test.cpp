// Following the simulator in the real window: the flying stand-in's figures and both cues, a
// module that goes away and comes back, and never a message box.
#include "app/win32/tests/readout_fixture.h"

#include <algorithm>

namespace tarnwick::test {
namespace {

class FollowTest : public ReadoutTest {
protected:
    void Follow() {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
        Settle();
    }
    // Until the status line says `status`, noting each status shown on the way; a few tens of
    // seconds at most, so that a fault fails the test instead of hanging it.
    std::vector<std::wstring> WaitForStatus(const std::wstring& status) {
        std::vector<std::wstring> seen;
        for (int round = 0; round < 800; ++round) {
            const std::wstring now = WindowText(Box(ControlId::lblStatus));
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            if (now == status)
                break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
        }
        return seen;
    }
};

const std::wstring kWithinAMinute = L"Following: top of descent in one minute";
const std::wstring kStartDownNow = L"Following: top of descent, start down now";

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
    const auto seen = WaitForStatus(kConnect);
    EXPECT_EQ(seen.back(), kConnect);
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13") << "the last value stays";
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"10000");
    EXPECT_EQ(watch.Texts(), Texts{});

    StartModule("--hidden --number=0x0574:3000 \"--text=0x0C29: 12.5\"");
    WaitForStatus(L"Following");
    EXPECT_EQ(WindowText(Box(ControlId::lblStatus)), L"Following");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"9843");
    EXPECT_EQ(watch.Texts(), Texts{});
}

} // namespace
} // namespace tarnwick::test
