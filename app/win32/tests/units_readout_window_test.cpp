// The read buttons and follow mode in metres, km/h and km against the stand-in module: the
// simulator's values converted first, then rounded by their box's rule.
#include "app/win32/tests/readout_fixture.h"

namespace tarnwick::test {
namespace {

// IAS 250.5 kt (32064 / 128), TAS 290 kt, 3048 m, DME1 245.0 kt and 12.5 NM.
const char kSimulator[] = "--hidden --number=0x02BC:32064 --number=0x02B8:37120 "
                          "--number=0x0574:3048 --text=0x0C2E:245.0 \"--text=0x0C29: 12.5\"";

class UnitsReadoutTest : public ReadoutTest {
protected:
    void OpenMetric() {
        OpenWith(L'.');
        window->ChangeUnits(kMetricUnits);
        Settle();
    }
};

TEST_F(UnitsReadoutTest, TheReadButtonsFillMetresAndKilometres) {
    StartModule(kSimulator);
    OpenMetric();
    struct Case {
        ControlId option;
        ControlId button;
        Field field;
        const wchar_t* text;
    };
    const Case cases[] = {
        {ControlId::optIAS, ControlId::btnReadFromFS, Field::txtSpeed, L"464"},  // 463.926
        {ControlId::optTAS, ControlId::btnReadFromFS, Field::txtSpeed, L"537"},  // 537.08
        {ControlId::optDME1, ControlId::btnReadFromFS, Field::txtSpeed, L"454"}, // 453.74
        {ControlId::optDistDME1, ControlId::btnReadFSDistance, Field::txtMilesRemaining,
         L"23"}, // 23.15
    };
    for (const Case& c : cases) {
        Choose(c.option);
        Press(c.button);
        EXPECT_EQ(Text(c.field), c.text);
    }
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"3048"); // the simulator's own metres
    EXPECT_EQ(watch.Texts(), Texts{});
}

// Following: 3048 m, 12.5 NM; 3600 kt is 6667.2 km/h; -1000 ft/min is -5.08 m/s.
TEST_F(UnitsReadoutTest, FollowModeFillsMetresAndShowsTheSpeedsInTheChosenUnits) {
    StartModule("--hidden --number=0x0574:3048 \"--text=0x0C29: 12.5\" --ground-speed=3600 "
                "--vertical-speed=-1000");
    OpenMetric();
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
    Settle();
    for (const ULONGLONG started = GetTickCount64();
         GetTickCount64() - started < 30000 &&
         WindowText(Box(ControlId::txtGroundSpeed)) != L"6667";) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
    }
    EXPECT_EQ(WindowText(Box(ControlId::txtGroundSpeed)), L"6667");
    EXPECT_EQ(WindowText(Box(ControlId::txtVerticalSpeed)), L"-5.1");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"3048");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"23");
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
    WaitForReads();
    EXPECT_EQ(watch.Texts(), Texts{});
}

} // namespace
} // namespace tarnwick::test
