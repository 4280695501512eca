// The read buttons on the real window against the stand-in module as a separate process: each
// button with each option, the boxes' recalculation and store; with no module, the message boxes
// in their order and what the boxes show afterwards; a module that goes and comes back.
#include "app/win32/tests/readout_fixture.h"
#include "tools/standin/standin_form.h"

namespace tarnwick::test {
namespace {

// 251.5 and 290 knots, -10 m, and the DME texts as a simulator writes them.
const char kSimulator[] = "--hidden --number=0x02BC:32192 --number=0x02B8:37120 "
                          "--number=0x0574:0xFFFFFFF6 --text=0x0C2E:245.0 \"--text=0x0C38: 180\" "
                          "\"--text=0x0C29: 12.5\" \"--text=0x0C33:  9.4\"";

struct ButtonCase {
    const char* name;
    ControlId option;
    ControlId button;
    wchar_t separator;
    Field field;
    const wchar_t* text;
    const wchar_t* key; // where the store keeps it
    const wchar_t* minutes;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadButtons : public ReadoutTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ReadButtons, FillTheBoxWhichRecalculatesAndIsStored) {
    const ButtonCase& c = GetParam();
    StartModule(kSimulator);
    OpenWith(c.separator);
    Choose(c.option);

    Press(c.button);

    EXPECT_EQ(watch.Texts(), Texts{});
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(StoredValue(c.key), c.text);
    EXPECT_EQ(Text(Field::txtMinutesRemaining), c.minutes);
    if (c.button == ControlId::btnReadFromFS) {
        EXPECT_EQ(Text(Field::txtAltitudeNow), L"-33");
        EXPECT_EQ(StoredValue(L"altitudenow"), L"-33");
        EXPECT_EQ(Text(Field::txtAltitudeRemaining), L"-33");
    }
    EXPECT_TRUE(LinkOpen()) << "the last read's link stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Options, ReadButtons,
    testing::Values(ButtonCase{"IAS", ControlId::optIAS, ControlId::btnReadFromFS, L'.',
                               Field::txtSpeed, L"252", L"speed", L"7.1"},
                    ButtonCase{"TAS", ControlId::optTAS, ControlId::btnReadFromFS, L',',
                               Field::txtSpeed, L"290", L"speed", L"6,2"},
                    ButtonCase{"DME1", ControlId::optDME1, ControlId::btnReadFromFS, L'.',
                               Field::txtSpeed, L"245.0", L"speed", L"7.3"},
                    ButtonCase{"DME1WithComma", ControlId::optDME1, ControlId::btnReadFromFS, L',',
                               Field::txtSpeed, L"245,0", L"speed", L"7,3"},
                    ButtonCase{"DME2", ControlId::optDME2, ControlId::btnReadFromFS, L'.',
                               Field::txtSpeed, L"180", L"speed", L"10.0"},
                    ButtonCase{"DistDME1", ControlId::optDistDME1, ControlId::btnReadFSDistance,
                               L'.', Field::txtMilesRemaining, L"13", L"milesremaining", L"3.1"},
                    ButtonCase{"DistDME2", ControlId::optDistDME2, ControlId::btnReadFSDistance,
                               L',', Field::txtMilesRemaining, L"9", L"milesremaining", L"2,2"}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

struct NoModuleCase {
    const char* name;
    ControlId option;
    ControlId button;
    const wchar_t* speed; // typed before the press, and kept
    Texts boxes;
    const wchar_t* minutes;
};

void PrintTo(const NoModuleCase& c, std::ostream* out) {
    *out << c.name;
}

class WithoutModule : public ReadoutTest, public testing::WithParamInterface<NoModuleCase> {};

// What the user typed stays: a failed read makes up no value and stores nothing.
TEST_P(WithoutModule, ShowsTheBoxesInTurnAndKeepsWhatWasTyped) {
    const NoModuleCase& c = GetParam();
    ASSERT_FALSE(AnyModule());
    OpenWith(L'.');
    window->SetInputText(Field::txtSpeed, c.speed);
    window->SetInputText(Field::txtAltitudeNow, L"9000");
    Choose(c.option);

    Press(c.button);

    EXPECT_EQ(watch.Texts(), c.boxes);
    for (const SeenBox& box : watch.boxes) {
        EXPECT_EQ(box.title, L"Tarnwick");
        EXPECT_EQ(box.owner, window->Handle()) << "modal over the window";
        EXPECT_TRUE(box.okOnly);
        EXPECT_FALSE(box.hasIcon);
    }
    EXPECT_EQ(Text(Field::txtSpeed), c.speed);
    EXPECT_EQ(StoredValue(L"speed"), c.speed);
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"9000");
    EXPECT_EQ(StoredValue(L"altitudenow"), L"9000");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"30");
    EXPECT_EQ(StoredValue(L"milesremaining"), L"30");
    EXPECT_EQ(Text(Field::txtMinutesRemaining), c.minutes);
    EXPECT_FALSE(LinkOpen());
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFromFS))) << "enabled again";
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));
}

INSTANTIATE_TEST_SUITE_P(
    Options, WithoutModule,
    testing::Values(NoModuleCase{"IAS", ControlId::optIAS, ControlId::btnReadFromFS, L"250",
                                 Texts{kConnect, kReading, kConnect, kReading}, L"7.2"},
                    NoModuleCase{"DME2", ControlId::optDME2, ControlId::btnReadFromFS, L"250",
                                 Texts{kConnect, kReading, kConnect, kReading}, L"7.2"},
                    NoModuleCase{"DistanceAtNoSpeed", ControlId::optDistDME1,
                                 ControlId::btnReadFSDistance, L"0", Texts{kConnect, kReading},
                                 L"ERR"},
                    NoModuleCase{"DistanceAtASpeed", ControlId::optDistDME2,
                                 ControlId::btnReadFSDistance, L"250", Texts{kConnect, kReading},
                                 L"7.2"}),
    [](const testing::TestParamInfo<NoModuleCase>& info) { return info.param.name; });

// Alt+S and Alt+D press the buttons with the focus in a box, as their captions promise: with no
// module, the boxes of two reads and of one.
TEST_F(ReadoutTest, TheAccessKeysPressTheButtons) {
    ASSERT_FALSE(AnyModule());
    OpenWith(L'.');
    const struct {
        WORD key;
        Texts boxes;
    } cases[] = {{'S', {kConnect, kReading, kConnect, kReading}}, {'D', {kConnect, kReading}}};
    for (const auto& c : cases) {
        SetFocus(Box(ControlId::txtSpeed));
        watch.boxes.clear();
        KeyWith(VK_MENU, c.key);
        WaitForReads();
        EXPECT_EQ(watch.Texts(), c.boxes) << static_cast<char>(c.key);
    }
}

TEST_F(ReadoutTest, FollowsAModuleThatGoesAwayAndComesBack) {
    StartModule("--hidden --number=0x02BC:32000");
    OpenWith(L'.');
    Choose(ControlId::optIAS);
    Press(ControlId::btnReadFromFS);
    EXPECT_EQ(Text(Field::txtSpeed), L"250");
    EXPECT_EQ(watch.Texts(), Texts{});

    standin.Stop();
    Press(ControlId::btnReadFromFS);
    EXPECT_EQ(watch.Texts(), (Texts{kConnect, kReading, kConnect, kReading}));
    EXPECT_EQ(Text(Field::txtSpeed), L"250") << "the last value read stays";
    EXPECT_FALSE(LinkOpen()) << "the failed connect still released the last link";

    StartModule("--hidden --number=0x02BC:23040");
    Press(ControlId::btnReadFromFS);
    EXPECT_EQ(Text(Field::txtSpeed), L"180");
    EXPECT_EQ(StoredValue(L"speed"), L"180");
    EXPECT_EQ(watch.boxes.size(), 4u) << "no box once the module is back";
    EXPECT_TRUE(LinkOpen());
}

// A module that spoils the read's record after serving it: the batch fails, the user reads why
// in the window's own box, and the read gives what a failed read gives.
TEST_F(ReadoutTest, ASpoiledBatchShowsProcessingInTheWindow) {
    StartModule("--hidden --corrupt-identifier=0x0C29 --corrupt-size=0x0574");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeNow, L"9000");
    Choose(ControlId::optDistDME1);
    Choose(ControlId::optTAS);

    Press(ControlId::btnReadFSDistance);
    EXPECT_EQ(watch.Texts(), Texts{L"Processing: IPC request contains bad data"});
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_EQ(watch.boxes[0].owner, window->Handle());
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"30");

    watch.boxes.clear();
    Press(ControlId::btnReadFromFS);
    EXPECT_EQ(watch.Texts(), Texts{L"Processing: IPC request contains bad data"})
        << "the speed arrives; only the altitude's batch is spoiled";
    EXPECT_EQ(Text(Field::txtSpeed), L"290");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"9000");
}

// The module is gone between the connect and the read's send: the window says so in its box
// once the read has ended, and keeps what the user typed.
TEST_F(ReadoutTest, AModuleGoneBeforeTheReadIsToldInTheWindow) {
    StartModule("--hidden --vanish-after=1");
    OpenWith(L'.');
    Press(ControlId::btnReadFSDistance);
    EXPECT_EQ(watch.Texts(), Texts{L"Processing: IPC sendmessage failed all retries"});
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"30");
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));
}

// The module stalls its first answer past the send's timeout: the read waits 2 s and more on
// the link's thread while the window takes keystrokes, and its buttons wait for it.
TEST_F(ReadoutTest, TheWindowKeepsWorkingWhileAReadWaitsOnTheModule) {
    StartModule("--hidden --stall-ms=2500 --stall-first=1 \"--text=0x0C29: 12.5\"");
    OpenWith(L'.');
    Choose(ControlId::optDistDME1);

    SendMessageW(Box(ControlId::btnReadFSDistance), BM_CLICK, 0, 0);
    Settle();
    ASSERT_TRUE(window->ReadsPending()) << "the press returned while the module still stalls";
    EXPECT_FALSE(IsWindowEnabled(Box(ControlId::btnReadFromFS)));
    EXPECT_FALSE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));
    SendMessageW(Box(ControlId::btnReadFromFS), BM_CLICK, 0, 0); // a press that cannot start
    SetFocus(Box(ControlId::txtSpeed));
    Type(L"5");
    EXPECT_EQ(Text(Field::txtMinutesRemaining), L"360.0") << "30 NM at 5 kt, worked out at once";

    WaitForReads();
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"13");
    EXPECT_EQ(Text(Field::txtMinutesRemaining), L"156.0");
    EXPECT_EQ(watch.Texts(), Texts{});
    EXPECT_TRUE(IsWindowEnabled(Box(ControlId::btnReadFSDistance)));
    EXPECT_EQ(Focus(), Box(ControlId::txtSpeed));
}

// Closing the window while the module hangs: the program does not wait out the retries.
TEST_F(ReadoutTest, ClosingDuringAHungReadEndsWithinTheRunningSendAndReleasesTheLink) {
    StartModule("--hidden --stall-ms=2500");
    OpenWith(L'.');
    SendMessageW(Box(ControlId::btnReadFSDistance), BM_CLICK, 0, 0);
    ASSERT_TRUE(window->ReadsPending());
    for (int round = 0; round < 200 && !LinkOpen(); ++round)
        Sleep(10);
    ASSERT_TRUE(LinkOpen()) << "the read waits on the module";

    HWND handle = window->Handle();
    DestroyWindow(handle); // at once: the link's thread is only told to stop
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_TRUE(LinkOpen()) << "the stalled send still runs";
    window.reset(); // the link's thread is joined once the window has gone

    EXPECT_FALSE(LinkOpen()) << "the link is closed and its atom released";
    EXPECT_EQ(watch.Texts(), Texts{}) << "no box for a read that was given up";
    Settle();
    EXPECT_TRUE(quit);
}

// The window goes while a read waits on a module that would answer its retry with 12.5 miles,
// and its object stands on while the link's thread ends that read: the read's reply, which
// would fill the box and store the miles, never runs, and no message box comes up for it.
TEST_F(ReadoutTest, AReadThatEndsAfterTheWindowHasGoneRepliesToNothing) {
    StartModule("--hidden --stall-ms=2500 --stall-first=1 \"--text=0x0C29: 12.5\"");
    OpenWith(L'.');
    Choose(ControlId::optDistDME1);
    SendMessageW(Box(ControlId::btnReadFSDistance), BM_CLICK, 0, 0);
    ASSERT_TRUE(window->ReadsPending());
    for (int round = 0; round < 200 && !LinkOpen(); ++round)
        Sleep(10);
    ASSERT_TRUE(LinkOpen()) << "the read waits on the module";

    DestroyWindow(window->Handle());
    for (int round = 0; round < 1000 && LinkOpen(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump(nullptr);
    }
    ASSERT_FALSE(LinkOpen()) << "the link's thread has ended the read and closed the link";
    Pump(nullptr);
    window.reset();

    EXPECT_EQ(StoredValue(L"milesremaining"), L"30");
    EXPECT_EQ(watch.Texts(), Texts{});
}

// What a person types into the stand-in's own boxes is what the buttons read.
TEST_F(ReadoutTest, ValuesTypedIntoTheStandinsBoxesArrive) {
    using standin::FormBox;
    StartModule(""); // shown, with its boxes
    HWND module = FindWindowA("UIPCMAIN", nullptr);
    ASSERT_NE(module, nullptr);
    // Another process's boxes: the messages themselves, which the system carries across.
    const auto type = [module](FormBox box, const char* text) {
        SendDlgItemMessageA(module, int(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    };
    const auto note = [module](FormBox box) {
        char text[128] = {};
        SendDlgItemMessageA(module, int(box) + standin::kNoteOffset, WM_GETTEXT, sizeof text,
                            reinterpret_cast<LPARAM>(text));
        return std::string(text);
    };
    OpenWith(L'.');

    type(FormBox::IndicatedKnots, "180.5");
    type(FormBox::AltitudeMetres, "-10");
    type(FormBox::Dme1Distance, " 33.5");
    EXPECT_EQ(note(FormBox::IndicatedKnots), "served as 23104 (knots x 128)");
    Choose(ControlId::optIAS);
    Press(ControlId::btnReadFromFS);
    Choose(ControlId::optDistDME1);
    Press(ControlId::btnReadFSDistance);
    EXPECT_EQ(Text(Field::txtSpeed), L"180");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"-33");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"34");

    type(FormBox::IndicatedKnots, "fast");
    type(FormBox::AltitudeMetres, "12.5");
    type(FormBox::Dme2Speed, "1234567");
    EXPECT_EQ(note(FormBox::IndicatedKnots), "not a number: still served as 23104 (knots x 128)");
    EXPECT_EQ(note(FormBox::AltitudeMetres), "not a whole number: still served as -10 m");
    Choose(ControlId::optDME2);
    Press(ControlId::btnReadFromFS);
    EXPECT_EQ(Text(Field::txtSpeed), L"12345") << "a text is cut to its five characters";
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"-33");
    EXPECT_EQ(watch.Texts(), Texts{});
}

} // namespace
} // namespace tarnwick::test
