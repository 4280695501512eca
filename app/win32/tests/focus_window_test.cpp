// Tarnwick at work behind another program, as beside a simulator that has the pilot's keyboard:
// follow batches, a cue and a read that ends take neither the foreground, the activation nor the
// focus from it, and the message boxes of a read wait until Tarnwick is active again.
#include "app/win32/tests/readout_fixture.h"
#include "testing/win32/foreign_window_process.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace tarnwick::test {
namespace {

const std::wstring kFollowing = L"Following";
const std::wstring kWithinAMinute = L"Following: top of descent in one minute";
const std::wstring kStartDownNow = L"Following: top of descent, start down now";

// The other program's window is a top-level window of another process: on this thread the
// thread's focus would never be empty, which is when a window that restores its focus takes it.
class FocusTest : public ReadoutTest {
protected:
    void StartAnotherProgram() {
        std::string ready;
        ASSERT_TRUE(other.Start(ready)) << ready;
        ASSERT_TRUE(UntilAnotherProgramHasTheKeyboard());
    }
    // Pumping this thread meanwhile, which takes the system's word that Tarnwick is behind.
    bool UntilAnotherProgramHasTheKeyboard() {
        for (int round = 0; round < 100; ++round) {
            Settle();
            if (Lapse().empty())
                return true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        ADD_FAILURE() << "set-up:" << Lapse();
        return false;
    }
    // What Tarnwick has taken from the other program: empty while it has taken nothing.
    std::string Lapse() const {
        std::string lapse;
        if (!other.IsForeground())
            lapse += " the other program is not in front;";
        if (!other.HasFocusInEdit())
            lapse += " its edit box lost the focus;";
        if (GetForegroundWindow() == window->Handle())
            lapse += " Tarnwick is in front;";
        // A message box of Tarnwick's takes the keyboard as much as its window would.
        const HWND active = GetActiveWindow();
        if (active != nullptr &&
            (active == window->Handle() || GetWindow(active, GW_OWNER) == window->Handle()))
            lapse += " Tarnwick or its box is its thread's active window;";
        return lapse;
    }
    // Notes the first lapse, with when it came, and counts them all.
    void Check(const std::string& when) {
        const std::string lapse = Lapse();
        if (lapse.empty())
            return;
        if (lapses++ == 0)
            firstLapse = when + ":" + lapse;
    }

    ForeignWindowProcess other;
    int lapses = 0;
    std::string firstLapse;
};

struct FollowCase {
    const char* name;
    const char* module;
    const wchar_t* targetAltitude;
    Texts statusesOnTheWay;
    std::wstring lastStatus; // shown at least over the last two batches
};

void PrintTo(const FollowCase& c, std::ostream* out) {
    *out << c.name;
}

class FollowBehindAnotherProgram : public FocusTest,
                                   public testing::WithParamInterface<FollowCase> {};

// One press of a read button first, so that the window has a focus of its own to give back;
// then following is turned on by a message, as the menu would, with the other program in front.
// At a mile a second the miles box changes once a batch.
TEST_P(FollowBehindAnotherProgram, LeavesItTheForegroundAndTheFocus) {
    const FollowCase& c = GetParam();
    StartModule(c.module);
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, c.targetAltitude);
    SetFocus(Box(ControlId::btnReadFSDistance)); // where a click on it leaves the focus
    Press(ControlId::btnReadFSDistance);
    ASSERT_EQ(watch.Texts(), Texts{});
    ASSERT_NE(Text(Field::txtMilesRemaining), L"30") << "the read took the module's distance";
    StartAnotherProgram();

    PostMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
    Texts statuses;
    int batches = 0;
    int batchesAtLastStatus = 0;
    std::wstring miles = Text(Field::txtMilesRemaining);
    // At most 30 s, for five batches at 1 s.
    for (int round = 0; round < 600 && (batches < 5 || batchesAtLastStatus < 2); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
        const std::wstring status = WindowText(Box(ControlId::lblStatus));
        if (statuses.empty() || statuses.back() != status)
            statuses.push_back(status);
        const std::wstring now = Text(Field::txtMilesRemaining);
        if (now != miles) {
            miles = now;
            ++batches;
            batchesAtLastStatus = status == c.lastStatus ? batchesAtLastStatus + 1 : 0;
        }
        Check("batch " + std::to_string(batches));
    }

    EXPECT_TRUE(window->Following());
    EXPECT_GE(batches, 5);
    EXPECT_EQ(lapses, 0) << "first at " << firstLapse;
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), c.lastStatus);
    for (const std::wstring& status : c.statusesOnTheWay)
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), status), statuses.end())
            << std::string(status.begin(), status.end());
    EXPECT_EQ(watch.Texts(), Texts{});
}

// 35000 ft, level. With no target there is no descent to cue; from 110 NM the 3-degree path to
// 3000 ft (100.5 NM out) comes some 9 s after the module starts, the one-minute cue at once.
INSTANTIATE_TEST_SUITE_P(
    Module, FollowBehindAnotherProgram,
    testing::Values(
        FollowCase{"Level",
                   "--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:150.0 "
                   "--number=0x0574:10668",
                   L"", Texts{}, kFollowing},
        FollowCase{"CueAtTopOfDescent",
                   "--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:110.0 "
                   "--number=0x0574:10668",
                   L"3000", Texts{kWithinAMinute}, kStartDownNow}),
    [](const testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

// A read pressed in Tarnwick that ends while the pilot is back in the other program: its boxes
// would take the keyboard, so they wait until Tarnwick is active, and then come in their order.
TEST_F(FocusTest, AReadEndingBehindAnotherProgramKeepsItsBoxesUntilTarnwickIsActive) {
    ASSERT_FALSE(AnyModule());
    OpenWith(L'.');
    StartAnotherProgram();
    MakeForeground(window->Handle());
    Settle();
    ASSERT_EQ(GetForegroundWindow(), window->Handle());

    // Not pumped until the other program is in front: the read's news waits in the queue.
    SendMessageW(Box(ControlId::btnReadFSDistance), BM_CLICK, 0, 0);
    ASSERT_TRUE(other.Activate()) << Lapse();
    // Until the news is taken (a few seconds at most), then a second more for any box.
    for (int round = 0; round < 100 && window->ReadsPending(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
        Check("while the read ran");
    }
    for (int round = 0; round < 20; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
        Check("after the read");
    }
    EXPECT_EQ(lapses, 0) << "first " << firstLapse;
    EXPECT_EQ(watch.Texts(), Texts{}) << "no box while another program is active";
    EXPECT_EQ(window->BoxesWaiting(), 2u);

    MakeForeground(window->Handle());
    for (int round = 0; round < 100 && watch.boxes.size() < 2; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
    }
    EXPECT_EQ(watch.Texts(), (Texts{kConnect, kReading}));
    for (const SeenBox& box : watch.boxes)
        EXPECT_EQ(box.owner, window->Handle()) << "modal over the window";
    EXPECT_EQ(window->BoxesWaiting(), 0u);
}

} // namespace
} // namespace tarnwick::test
