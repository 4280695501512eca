// The descent plan window as a window: F3 and View > Descent plan, its close box, what it
// remembers, the activation at start, its keyboard and a screen reader's names, its layout at any
// size and DPI, its status line announced and a separator change.
#include "app/win32/tests/plan_fixture.h"
#include "testing/win32/live_region_watch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick::test {
namespace {

TEST_F(PlanWindowTest, ANewUsersStartMakesNoPlanWindow) {
    Open();
    EXPECT_EQ(Plan(), nullptr);
    EXPECT_EQ(FindWindowW(PlanWindow::kClassName, nullptr), nullptr);
    EXPECT_FALSE(window->PlanShown());
    EXPECT_FALSE(PlanItemChecked());
    EXPECT_EQ(StoredPlan(L"shown"), L"<none>") << "nothing written for a window never shown";
}

// F3 reaches the main window's shortcut from the plan window as well.
TEST_F(PlanWindowTest, F3AndTheViewItemShowAndHideIt) {
    Open();
    Key(VK_F3);
    ASSERT_NE(Plan(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Plan()));
    EXPECT_EQ(WindowText(Plan()), L"Descent plan");
    EXPECT_EQ(GetWindow(Plan(), GW_OWNER), window->Handle());
    EXPECT_TRUE(GetWindowLongW(Plan(), GWL_STYLE) & WS_THICKFRAME) << "sizable";
    EXPECT_TRUE(PlanItemChecked());
    EXPECT_EQ(StoredPlan(L"shown"), L"1");
    EXPECT_EQ(GetActiveWindow(), Plan()) << "the user asked for it";
    EXPECT_EQ(Focus(), Plan(P::txtConstraints));

    Key(VK_F3);
    EXPECT_FALSE(IsWindowVisible(Plan()));
    EXPECT_FALSE(window->PlanShown());
    EXPECT_FALSE(PlanItemChecked());
    EXPECT_EQ(StoredPlan(L"shown"), L"0");
    EXPECT_EQ(GetActiveWindow(), window->Handle());

    Command(MenuId::mnuPlan);
    EXPECT_TRUE(IsWindowVisible(Plan()));
    EXPECT_TRUE(PlanItemChecked());
    Command(MenuId::mnuPlan);
    EXPECT_FALSE(IsWindowVisible(Plan()));
    EXPECT_FALSE(PlanItemChecked());
}

TEST_F(PlanWindowTest, ItsCloseBoxAndEscHideItAndTheMainWindowStays) {
    Open();
    Key(VK_F3);
    SendMessageW(Plan(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_FALSE(IsWindowVisible(Plan()));
    EXPECT_FALSE(PlanItemChecked());
    EXPECT_EQ(StoredPlan(L"shown"), L"0");
    EXPECT_FALSE(quit);
    EXPECT_TRUE(IsWindowVisible(window->Handle()));

    Key(VK_F3);
    ASSERT_EQ(Focus(), Plan(P::txtConstraints));
    Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(Plan()));
    EXPECT_FALSE(PlanItemChecked());
    EXPECT_FALSE(quit);
}

TEST_F(PlanWindowTest, RemembersItsTextItsOptionAndItsPlace) {
    Open();
    Key(VK_F3);
    TypeConstraints({L"ROBIN 60 15000B", L"LIZZI 30 8000A"});
    EXPECT_EQ(StoredPlan(L"constraints"), L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    KeyWith(VK_MENU, 'S');
    EXPECT_EQ(SendMessageW(Plan(P::chkSlowDown), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(StoredPlan(L"slowdown"), L"1");
    // A move of the user's own ends with WM_EXITSIZEMOVE; clear of the main window, at the left.
    ASSERT_LE(Frame(window->Handle()).right, 400);
    SetWindowPos(Plan(), nullptr, 400, 100, 610, 650, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Plan(), WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(StoredPlan(L"left"), L"400");
    EXPECT_EQ(StoredPlan(L"top"), L"100");
    EXPECT_EQ(StoredPlan(L"width"), L"610");
    EXPECT_EQ(StoredPlan(L"height"), L"650");

    window.reset();
    Pump(nullptr);
    Open();
    ASSERT_TRUE(window->PlanShown());
    EXPECT_EQ(Frame(Plan()), (PixelRect{400, 100, 1010, 750}));
    EXPECT_EQ(PlanText(P::txtConstraints), L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    EXPECT_EQ(SendMessageW(Plan(P::chkSlowDown), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(PlanItemChecked());
}

// Shown again at start, it leaves the main window active with the focus in its miles box.
TEST_F(PlanWindowTest, LeftShownItComesBackWithoutTakingTheActivation) {
    StorePlan(L"shown", L"1");
    window = std::make_unique<MainWindow>(memory, L'.');
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    Settle();
    ASSERT_NE(Plan(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Plan()));
    EXPECT_EQ(GetActiveWindow(), window->Handle());
    EXPECT_EQ(GetForegroundWindow(), window->Handle());
    EXPECT_EQ(Focus(), Box(ControlId::txtMilesRemaining));
    EXPECT_TRUE(PlanItemChecked());
}

// A place on no monitor (a screen since unplugged) gives way to one beside the main window.
TEST_F(PlanWindowTest, APlaceOffEveryMonitorGivesWayToOneBesideTheMainWindow) {
    StorePlan(L"shown", L"1");
    StorePlan(L"left", L"-5000");
    StorePlan(L"top", L"-5000");
    StorePlan(L"width", L"600");
    StorePlan(L"height", L"560");
    Open();
    ASSERT_NE(Plan(), nullptr);
    const PixelRect main = Frame(window->Handle());
    const PixelRect plan = Frame(Plan());
    EXPECT_EQ(plan.left, main.right);
    EXPECT_EQ(plan.top, main.top);
    EXPECT_EQ(Client(), (PixelSize{592, 576})) << "as designed at 96 dpi";
}

// The main window grown at a new DPI over the plan window's place: the plan window goes beside
// it, as on a first start, so that the constraints box never lies under it.
TEST_F(PlanWindowTest, AMainWindowGrownAtANewDpiNeverLiesOverIt) {
    Open();
    SetWindowPos(window->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Key(VK_F3);
    ASSERT_NE(Plan(), nullptr);
    const PixelRect main = Frame(window->Handle());
    ASSERT_EQ(Frame(Plan()).left, main.right);
    // 30 px wider: 30 px of the plan window would lie under it.
    RECT wider{main.left, main.top, main.right + 30, main.bottom};
    SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96),
                 reinterpret_cast<LPARAM>(&wider));
    Settle();
    ASSERT_EQ(Frame(window->Handle()).right, main.right + 30);
    EXPECT_EQ(Frame(Plan()).left, main.right + 30);
    EXPECT_EQ(Frame(Plan()).top, main.top);
    EXPECT_EQ(StoredPlan(L"left"), std::to_wstring(main.right + 30)) << "remembered there";
}

// A remembered place that lies over the main window opens beside it.
TEST_F(PlanWindowTest, ARememberedPlaceOverTheMainWindowOpensBesideIt) {
    StorePlan(L"shown", L"1");
    StorePlan(L"left", L"10");
    StorePlan(L"top", L"10");
    StorePlan(L"width", L"600");
    StorePlan(L"height", L"620");
    Open();
    ASSERT_NE(Plan(), nullptr);
    const PixelRect main = Frame(window->Handle());
    const PixelRect plan = Frame(Plan());
    EXPECT_TRUE(plan.left >= main.right || plan.right <= main.left) << "clear of it";
    EXPECT_EQ(plan.Width(), 600) << "at its own size";
}

// A place left smaller than the design (by an earlier, smaller design) opens as large as the
// design: the figures and the status line all show.
TEST_F(PlanWindowTest, APlaceSmallerThanDesignedOpensAsDesigned) {
    StorePlan(L"shown", L"1");
    StorePlan(L"left", L"400");
    StorePlan(L"top", L"20");
    StorePlan(L"width", L"620");
    StorePlan(L"height", L"560");
    Open();
    ASSERT_NE(Plan(), nullptr);
    ASSERT_LE(Frame(window->Handle()).right, 400) << "clear of the main window";
    EXPECT_EQ(Frame(Plan()).left, 400);
    EXPECT_EQ(Frame(Plan()).top, 20);
    EXPECT_EQ(Client().height, 576) << "as designed at 96 dpi";
    EXPECT_GT(Client().width, 592) << "its own width, larger than designed, kept";
    EXPECT_EQ(Place(P::lblStatus), (PixelRect{8, 535, Client().width - 8, 569}));
}

// A screen reader names each box after the static just before it in z-order; Tab reaches every
// figure, and the access keys their controls.
TEST_F(PlanWindowTest, EachBoxFollowsItsLabelAndTabReachesEveryFigure) {
    Open();
    Key(VK_F3);
    const std::pair<P, const wchar_t*> labels[] = {
        {P::txtConstraints, L"&Constraints"},
        {P::txtTopOfDescent, L"Top of descent (NM)"},
        {P::txtStartDownIn, L"Start down in (NM)"},
        {P::txtStartDownTime, L"Start down in (min:s)"},
        {P::txtAbovePath, L"Above path (ft)"},
        {P::txtRateOnPath, L"Rate on path (ft/min)"},
        {P::txtNextConstraint, L"Next constraint"},
        {P::txtRateToNext, L"Rate to next (ft/min)"},
        {P::txtAngleToNext, L"Angle to next (\u00B0)"},
    };
    for (const auto& [box, caption] : labels) {
        HWND label = GetWindow(Plan(box), GW_HWNDPREV);
        wchar_t className[16] = {};
        GetClassNameW(label, className, 16);
        EXPECT_EQ(std::wstring(className), L"Static") << caption;
        EXPECT_EQ(WindowText(label), caption);
    }
    EXPECT_EQ(WindowText(Plan(P::chkSlowDown)), L"&Slow to 250 kt at 10,000 ft");

    ASSERT_EQ(Focus(), Plan(P::txtConstraints));
    for (const P next :
         {P::chkSlowDown, P::lstPlan, P::txtTopOfDescent, P::txtStartDownIn, P::txtStartDownTime,
          P::txtAbovePath, P::txtRateOnPath, P::txtNextConstraint, P::txtRateToNext,
          P::txtAngleToNext, P::txtConstraints}) {
        Key(VK_TAB);
        EXPECT_EQ(Focus(), Plan(next)) << PlanDesign(next).name;
    }
    EXPECT_EQ(PlanText(P::txtConstraints), L"") << "Tab moves on, it types nothing";
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(Focus(), Plan(P::txtAngleToNext));
    EXPECT_TRUE(GetWindowLongW(Plan(P::txtAngleToNext), GWL_STYLE) & ES_READONLY);

    KeyWith(VK_MENU, 'C');
    EXPECT_EQ(Focus(), Plan(P::txtConstraints));
    KeyWith(VK_MENU, 'S');
    EXPECT_EQ(SendMessageW(Plan(P::chkSlowDown), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(StoredPlan(L"slowdown"), L"1");
}

// 90 pixels wider and taller at 96 dpi: the box keeps its height, the list and the picture take
// 45 each, the figures move down by all 90, and each of the five columns takes 18 of the width.
// Never smaller than designed.
TEST_F(PlanWindowTest, TheListAndThePictureGrowWithTheWindow) {
    Open();
    Key(VK_F3);
    ASSERT_EQ(Client(), (PixelSize{592, 576}));
    std::vector<LRESULT> designed;
    for (int column = 0; column < 5; ++column)
        designed.push_back(SendMessageW(Plan(P::lstPlan), LVM_GETCOLUMNWIDTH, column, 0));
    EXPECT_EQ(Place(P::txtConstraints), (PixelRect{8, 26, 584, 100}));
    EXPECT_EQ(Place(P::lstPlan), (PixelRect{8, 134, 584, 238}));
    EXPECT_EQ(Place(P::picProfile), (PixelRect{8, 246, 584, 330}));
    EXPECT_EQ(Place(P::txtAngleToNext), (PixelRect{216, 508, 584, 527}));

    SizeClient({682, 666});
    ASSERT_EQ(Client(), (PixelSize{682, 666}));
    EXPECT_EQ(Place(P::txtConstraints), (PixelRect{8, 26, 674, 100}));
    EXPECT_EQ(Place(P::chkSlowDown), (PixelRect{8, 108, 674, 127}));
    EXPECT_EQ(Place(P::lstPlan), (PixelRect{8, 134, 674, 283}));
    EXPECT_EQ(Place(P::picProfile), (PixelRect{8, 291, 674, 420}));
    EXPECT_EQ(Place(P::lblTopOfDescent), (PixelRect{8, 430, 208, 447}));
    EXPECT_EQ(Place(P::txtTopOfDescent), (PixelRect{216, 430, 674, 449}));
    EXPECT_EQ(Place(P::lblStatus), (PixelRect{8, 625, 674, 659}));
    EXPECT_EQ(PictureSize(), (PixelSize{666, 129})) << "its scene worked out for its new size";
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(SendMessageW(Plan(P::lstPlan), LVM_GETCOLUMNWIDTH, column, 0),
                  designed[column] + 18)
            << column;

    SizeClient({300, 200});
    EXPECT_EQ(Client(), (PixelSize{592, 576}));
}

// 96 -> 120 -> 96 dpi: the window takes the rectangle the system suggests, and at the designed
// size for a DPI every control is where a start at that DPI puts it (12 twips to the pixel at
// 120 dpi), in the message font of that DPI.
TEST_F(PlanWindowTest, ADpiChangeTakesTheSuggestedRectangleAndPlacesEverythingAfresh) {
    StoreInputs(L"120", L"450", L"35000"); // a path for the picture to draw
    Open();
    Key(VK_F3);
    const auto fontHeight = [this] {
        const auto font =
            reinterpret_cast<HFONT>(SendMessageW(Plan(P::txtTopOfDescent), WM_GETFONT, 0, 0));
        LOGFONTW log{};
        GetObjectW(font, sizeof log, &log);
        return std::abs(log.lfHeight);
    };
    const LONG at96 = fontHeight();
    RECT suggested{40, 20, 40 + 805, 20 + 780};
    SendMessageW(Plan(), WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    Settle();
    EXPECT_EQ(Frame(Plan()), (PixelRect{40, 20, 845, 800}));
    EXPECT_GT(fontHeight(), at96);
    EXPECT_EQ(StoredPlan(L"left"), L"40");
    EXPECT_EQ(StoredPlan(L"height"), L"780");

    SizeClient({740, 720});
    ASSERT_EQ(Client(), (PixelSize{740, 720}));
    ASSERT_FALSE(window->PlanPicture().Scene().lines.empty());
    EXPECT_EQ(window->PlanPicture().Scene().size, (PixelSize{720, 105}));
    double widest = 0; // the path's
    for (const SceneLine& line : window->PlanPicture().Scene().lines)
        widest = std::max(widest, line.width);
    EXPECT_EQ(widest, 3) << "the path's 2 px at 96 dpi, 2.5 at 120, rounded as MulDiv does";
    EXPECT_EQ(Place(P::txtConstraints), (PixelRect{10, 33, 730, 126}));
    EXPECT_EQ(Place(P::picProfile), (PixelRect{10, 308, 730, 413}));
    EXPECT_EQ(Place(P::lblTopOfDescent), (PixelRect{10, 425, 260, 446}));
    EXPECT_EQ(Place(P::txtAngleToNext), (PixelRect{270, 635, 730, 659}));

    RECT back{40, 20, 40 + 650, 20 + 628};
    SendMessageW(Plan(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
    Settle();
    EXPECT_EQ(fontHeight(), at96);
    SizeClient({592, 576});
    EXPECT_EQ(Place(P::txtConstraints), (PixelRect{8, 26, 584, 100}));
    EXPECT_EQ(Place(P::txtAngleToNext), (PixelRect{216, 508, 584, 527}));
}

struct ColumnTexts {
    int column;
    std::vector<std::wstring> texts; // its heading first
};

// At each DPI every column shows its heading and the longest texts a row may put in it whole, as
// the list measures them in its font, with the 12 pixels at 96 dpi a list view keeps beside a
// text (18 at 144); the notes keep at least 100 pixels (150). Made 100 pixels wider, the window
// gives each of the five columns 20 of them.
TEST_F(PlanWindowTest, EachColumnFitsItsLongestTextsAtEveryDpi) {
    const ColumnTexts columns[] = {
        {0, {L"Fix", L"ABCDEFGHIJKL", L"slow-down"}},
        {1, {L"NM", L"142.0 to 122.0"}},
        {2,
         {L"Constraint", L"between 25000 and 28000", L"between 11000 and 13000",
          L"at or above 15000"}},
        {3, {L"Path (ft)", L"37000"}},
        {4, {L"Note", L"binds; down again at 37.7"}},
    };
    struct AtDpi {
        UINT dpi;
        int margin;
        int leastNote;
        RECT suggested;
    };
    for (const AtDpi at :
         {AtDpi{96, 12, 100, {0, 0, 556, 547}}, AtDpi{144, 18, 150, {0, 0, 834, 801}}}) {
        memory.values.clear(); // a fresh start at each: no window left shown
        Open();
        Key(VK_F3);
        SendMessageW(Plan(), WM_DPICHANGED, MAKEWPARAM(at.dpi, at.dpi),
                     reinterpret_cast<LPARAM>(&at.suggested));
        Settle();
        SizeClient(PlanClientSize(at.dpi));
        HWND list = Plan(P::lstPlan);
        const auto width = [list](int column) {
            return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
        };
        for (const ColumnTexts& column : columns)
            for (const std::wstring& text : column.texts) {
                const auto measured = static_cast<int>(SendMessageW(
                    list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
                EXPECT_LE(measured + at.margin, width(column.column))
                    << at.dpi << " dpi: " << std::string(text.begin(), text.end());
            }
        EXPECT_GE(width(4), at.leastNote) << at.dpi << " dpi";

        std::vector<int> before;
        for (int column = 0; column < 5; ++column)
            before.push_back(width(column));
        const PixelSize client = Client();
        SizeClient({client.width + 100, client.height});
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(width(column), before[column] + 20) << at.dpi << " dpi, column " << column;
        window.reset();
        Pump(nullptr);
    }
}

// Beyond the limit, the keys typed and the rest of a paste are left out, as a box does.
TEST_F(PlanWindowTest, TheConstraintsBoxTakesAtMost16000CharactersAndSaysWhenItCut) {
    Open();
    Key(VK_F3);
    HWND box = Plan(P::txtConstraints);
    EXPECT_EQ(SendMessageW(box, EM_GETLIMITTEXT, 0, 0), 16000);

    SetWindowTextW(box, std::wstring(15998, L'9').c_str());
    SendMessageW(box, EM_SETSEL, 15998, 15998);
    Type(L"1234");
    EXPECT_EQ(GetWindowTextLengthW(box), 16000);
    EXPECT_EQ(PlanText(P::txtConstraints).substr(15996), L"9912");

    // 1,200 lines of 17 characters with their line breaks: 20,400 in all.
    std::wstring lines;
    for (int line = 0; line < 1200; ++line)
        lines += L"ROBIN 60 15000B\r\n";
    const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    std::memcpy(GlobalLock(memory), lines.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(Plan()));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr); // the clipboard's from now on
    CloseClipboard();
    SetWindowTextW(box, L"");
    SendMessageW(box, WM_PASTE, 0, 0);
    Settle();
    // 941 whole lines are 15,997 characters with their line breaks: the cut falls at the end of
    // the 941st, 15,995 in, and the status says so.
    EXPECT_EQ(GetWindowTextLengthW(box), 15995);
    EXPECT_EQ(StoredPlan(L"constraints").size(), 15995u);
    EXPECT_EQ(PlanText(P::txtConstraints).substr(15963), L"ROBIN 60 15000B\r\nROBIN 60 15000B");
    EXPECT_EQ(PlanText(P::lblStatus), L"Line 101 not understood: at most 100 constraints \u2014 "
                                      L"Only the first 16,000 characters were kept");
    // The next edit ends the note.
    Type(L" ");
    EXPECT_EQ(PlanText(P::lblStatus), L"Line 101 not understood: at most 100 constraints");

    // A text set from outside is cut the same way, and so is one read from the store at start.
    SetWindowTextW(box, lines.c_str());
    Settle();
    EXPECT_EQ(GetWindowTextLengthW(box), 15995);
    EXPECT_TRUE(PlanText(P::lblStatus).ends_with(L"Only the first 16,000 characters were kept"));
    window.reset();
    Pump(nullptr);
    StorePlan(L"constraints", lines.c_str());
    StorePlan(L"shown", L"1");
    Open();
    ASSERT_NE(Plan(), nullptr);
    EXPECT_EQ(GetWindowTextLengthW(Plan(P::txtConstraints)), 15995);
    EXPECT_TRUE(PlanText(P::lblStatus).ends_with(L"Only the first 16,000 characters were kept"));
}

// Its status line is a live region: a screen reader hears "Plan met" become the line's trouble.
TEST_F(PlanWindowTest, TheStatusLineIsAnnouncedWhenItChanges) {
    const LiveRegionWatch watch;
    ASSERT_TRUE(watch.Watching());
    std::vector<HWND>& announced = LiveRegionWatch::Announced();
    StoreInputs(L"120", L"450", L"35000");
    Open();
    Key(VK_F3);
    ASSERT_EQ(PlanText(P::lblStatus), L"Plan met");
    announced.clear();
    Type(L"10 12000A");
    for (int round = 0; round < 20 && announced.empty(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Settle();
    }
    EXPECT_EQ(PlanText(P::lblStatus), L"Unable: 10 NM at or above 12000 needs 8.4\u00B0");
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), Plan(P::lblStatus));
}

// Under Wine a process never sees another's locale change: the window is handed its new
// separator where it reads it, then the real notification comes.
TEST_F(PlanWindowTest, ASeparatorChangeIsTakenUpAtOnce) {
    StoreInputs(L"120", L"450", L"35000");
    StorePlan(L"shown", L"1");
    StorePlan(L"constraints", L"ROBIN 60 15000B");
    memory.values[{L"Tarnwick", L"profile", L"pathangle"}] = L"3"; // the same in either notation
    wchar_t separator = L'.';
    window = std::make_unique<MainWindow>(memory, [&separator] { return separator; });
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    Settle();
    ASSERT_EQ(PlanText(P::txtTopOfDescent), L"122.8");
    const auto stored = memory.values;

    separator = L',';
    SendMessageW(window->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(PlanText(P::txtTopOfDescent), L"122,8");
    EXPECT_EQ(PlanText(P::txtStartDownIn), L"late by 2,8 NM");
    EXPECT_EQ(ListRows()[0][4], L"binds; down again at 37,7");
    EXPECT_EQ(memory.values, stored) << "nothing stored for the change";
}

// A separator change is one change: the plan's status line goes from one text to the next and is
// announced once, never blank between.
TEST_F(PlanWindowTest, ASeparatorChangeIsAnnouncedOnce) {
    StoreInputs(L"120", L"450", L"35000");
    StorePlan(L"shown", L"1");
    StorePlan(L"constraints", L"10 12000A");
    wchar_t separator = L'.';
    window = std::make_unique<MainWindow>(memory, [&separator] { return separator; });
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    Settle();
    ASSERT_EQ(PlanText(P::lblStatus), L"Unable: 10 NM at or above 12000 needs 8.4\u00B0");
    const LiveRegionWatch watch;
    ASSERT_TRUE(watch.Watching());
    std::vector<HWND>& announced = LiveRegionWatch::Announced();

    separator = L',';
    SendMessageW(window->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    for (int round = 0; round < 20; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Settle();
    }
    EXPECT_EQ(PlanText(P::lblStatus), L"Unable: 10 NM at or above 12000 needs 8,4\u00B0");
    EXPECT_EQ(std::count(announced.begin(), announced.end(), Plan(P::lblStatus)), 1);
}

} // namespace
} // namespace tarnwick::test
