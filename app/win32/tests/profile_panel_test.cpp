// The descent profile panel on the real window: hidden for a new user, F2 and View > Descent
// profile showing and hiding it with the window growing by its height, its figures following the
// keystrokes, its input on the keyboard, and what it remembers.
#include "app/form/main_layout.h"
#include "app/win32/tests/window_fixture.h"
#include "testing/geometry_printing.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

using C = ControlId;
using F = Field;

class ProfilePanelTest : public WindowTest {
protected:
    PixelSize Client() const {
        RECT client{};
        GetClientRect(window->Handle(), &client);
        return {client.right, client.bottom};
    }
    int WindowHeight() const {
        RECT frame{};
        GetWindowRect(window->Handle(), &frame);
        return frame.bottom - frame.top;
    }
    bool ProfileItemChecked() const {
        return GetMenuState(GetMenu(window->Handle()), int(MenuId::mnuProfile), MF_BYCOMMAND) &
               MF_CHECKED;
    }
    bool PanelVisible() const {
        for (const ControlDesign& design : PanelControls())
            if (!IsWindowVisible(Box(design.id.As<ControlId>())))
                return false;
        return true;
    }
    std::wstring StoredProfile(const wchar_t* key) {
        const auto found = memory.values.find({L"Tarnwick", L"profile", key});
        return found == memory.values.end() ? L"<none>" : found->second;
    }
    void ShowPanelAtStart() { memory.values[{L"Tarnwick", L"profile", L"shown"}] = L"1"; }
    // 35000 to 3000 ft at 450 kt over 120 NM, as the last run left it.
    void StoreTheDescent() {
        Stored(L"milesremaining", L"120");
        Stored(L"speed", L"450");
        Stored(L"altitudenow", L"35000");
        Stored(L"altitudetarget", L"3000");
    }
    std::wstring BoxText(C id) { return WindowText(Box(id)); }
    // The same descent typed from the miles box on, a tab between the boxes.
    void TypeTheDescent() {
        Type(L"120");
        Key(VK_TAB);
        Type(L"450");
        Key(VK_TAB);
        Type(L"35000");
        Key(VK_TAB);
        Type(L"3000");
    }
};

TEST_F(ProfilePanelTest, ANewUsersFirstWindowIsTheClassicDesign) {
    Open();
    ASSERT_EQ(GetDpiForWindow(window->Handle()), 96u);
    EXPECT_EQ(Client(), (PixelSize{370, 256}));
    EXPECT_FALSE(window->ProfileShown());
    EXPECT_FALSE(ProfileItemChecked());
    for (const ControlDesign& design : PanelControls())
        EXPECT_FALSE(IsWindowVisible(Box(design.id.As<ControlId>()))) << design.name;
    EXPECT_EQ(StoredProfile(L"shown"), L"<none>") << "nothing written for a panel never shown";
}

// 4995 twips: 333 pixels at 96 dpi.
TEST_F(ProfilePanelTest, F2ShowsAndHidesItTheWindowGrowingByItsHeight) {
    Open();
    const int classicHeight = WindowHeight();

    Key(VK_F2);
    EXPECT_EQ(Client(), (PixelSize{370, 589}));
    EXPECT_EQ(WindowHeight(), classicHeight + 333);
    EXPECT_TRUE(PanelVisible());
    EXPECT_TRUE(ProfileItemChecked());
    EXPECT_EQ(StoredProfile(L"shown"), L"1");

    Key(VK_F2);
    EXPECT_EQ(Client(), (PixelSize{370, 256}));
    EXPECT_EQ(WindowHeight(), classicHeight);
    EXPECT_FALSE(window->ProfileShown());
    EXPECT_FALSE(ProfileItemChecked());
    EXPECT_EQ(StoredProfile(L"shown"), L"0");
}

// The menu's own keys are the system's menu loop; here, the command the item sends.
TEST_F(ProfilePanelTest, TheViewMenuItemDoesTheSame) {
    Open();
    const auto choose = [this] {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
        Settle();
    };
    choose();
    EXPECT_TRUE(window->ProfileShown());
    EXPECT_TRUE(ProfileItemChecked());
    EXPECT_EQ(Client(), (PixelSize{370, 589}));
    choose();
    EXPECT_FALSE(window->ProfileShown());
    EXPECT_EQ(Client(), (PixelSize{370, 256}));
}

// 35000 to 3000 ft at 450 kt over 120 NM: 2.5 degrees, 32000 ft in 16 minutes; 3 degrees takes
// 100.5 NM, so start down in 19.5 NM, 2:36 at 7.5 NM a minute. Over 90 NM, 10.5 NM too late.
TEST_F(ProfilePanelTest, ItsFiguresFollowEveryKeystrokeBesideTheClassicOnes) {
    ShowPanelAtStart();
    Open();
    ASSERT_EQ(Focus(), Box(C::txtMilesRemaining));
    TypeTheDescent();

    EXPECT_EQ(BoxText(C::txtPathAngle), L"3.0");
    EXPECT_EQ(BoxText(C::txtPathAngleNeeded), L"2.5");
    EXPECT_EQ(BoxText(C::txtExactRate), L"2000");
    EXPECT_EQ(BoxText(C::txtPlannedRate), L"2388");
    EXPECT_EQ(BoxText(C::txtTopOfDescent), L"100.5");
    EXPECT_EQ(BoxText(C::txtStartDownIn), L"19.5");
    EXPECT_EQ(BoxText(C::txtStartDownTime), L"2:36");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"16.0");
    EXPECT_EQ(Text(F::txtReqDescentRate), L"2000.0");

    Click(C::txtMilesRemaining);
    Type(L"90");
    EXPECT_EQ(BoxText(C::txtStartDownIn), L"late by 10.5 NM");
    EXPECT_EQ(BoxText(C::txtPathAngleNeeded), L"3.3");
    EXPECT_EQ(BoxText(C::txtStartDownTime), L"");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"12.0");
    EXPECT_EQ(Text(F::txtReqDescentRate), L"2666.7");
    EXPECT_EQ(StoredValue(L"milesremaining"), L"90");
}

// What was typed while the panel was hidden, or before it was ever shown, shows as soon as it is:
// the descent above at the remembered 3.5 degrees (32000 ft at 371.6 ft per NM takes 86.1 NM, so
// start down in 33.9), then 80 NM typed while it is hidden again: 6.1 NM late, and
// atan(32000 / (80 x 6076.12)) = 3.8 degrees needed.
TEST_F(ProfilePanelTest, ShownAfterTypingItHasTheFiguresOfTheBoxesAsTheyStand) {
    memory.values[{L"Tarnwick", L"profile", L"pathangle"}] = L"3.5";
    Open();
    TypeTheDescent();

    Key(VK_F2);
    ASSERT_TRUE(PanelVisible());
    EXPECT_EQ(BoxText(C::txtPathAngle), L"3.5");
    EXPECT_EQ(BoxText(C::txtPathAngleNeeded), L"2.5");
    EXPECT_EQ(BoxText(C::txtExactRate), L"2000");
    EXPECT_EQ(BoxText(C::txtPlannedRate), L"2787");
    EXPECT_EQ(BoxText(C::txtTopOfDescent), L"86.1");
    EXPECT_EQ(BoxText(C::txtStartDownIn), L"33.9");
    EXPECT_EQ(StoredProfile(L"pathangle"), L"3.5") << "put in its box, not stored again";

    Key(VK_F2);
    Click(C::txtMilesRemaining);
    Type(L"80");
    Key(VK_F2);
    EXPECT_EQ(BoxText(C::txtStartDownIn), L"late by 6.1 NM");
    EXPECT_EQ(BoxText(C::txtPathAngleNeeded), L"3.8");
}

// 3.5 degrees: 450 kt x 6076.12 / 60 x tan 3.5 = 2787 ft/min; 32000 ft / 371.6 ft per NM = 86.1.
TEST_F(ProfilePanelTest, TabAndAltAReachTheAngleWhichIsRemembered) {
    StoreTheDescent();
    ShowPanelAtStart();
    Open();
    SetFocus(Box(C::btnReadFSDistance));
    Key(VK_TAB);
    EXPECT_EQ(Focus(), Box(C::optDistDME1)) << "the option frame, as before";
    Key(VK_TAB);
    EXPECT_EQ(Focus(), Box(C::txtPathAngle));
    // Its follow controls come next, then its figures top to bottom, then the classic boxes.
    for (const C next :
         {C::chkFollow, C::txtFollowPeriod, C::chkCues, C::txtPathAngleNeeded, C::txtExactRate,
          C::txtVerticalSpeed, C::txtPlannedRate, C::txtGroundSpeed, C::txtTopOfDescent,
          C::txtStartDownIn, C::txtStartDownTime, C::txtMilesRemaining}) {
        Key(VK_TAB);
        EXPECT_EQ(Focus(), Box(next)) << Design(next).name;
    }

    KeyWith(VK_MENU, 'A');
    EXPECT_EQ(Focus(), Box(C::txtPathAngle));
    Type(L"3.5");
    EXPECT_EQ(BoxText(C::txtPlannedRate), L"2787");
    EXPECT_EQ(BoxText(C::txtTopOfDescent), L"86.1");
    EXPECT_EQ(StoredProfile(L"pathangle"), L"3.5");
    EXPECT_EQ(StoredValue(L"speed"), L"450") << "the classic values stay as they were";
}

TEST_F(ProfilePanelTest, OpensAsItWasLeft) {
    ShowPanelAtStart();
    memory.values[{L"Tarnwick", L"profile", L"pathangle"}] = L"4,5";
    Open(memory, L',');
    EXPECT_TRUE(window->ProfileShown());
    EXPECT_TRUE(PanelVisible());
    EXPECT_TRUE(ProfileItemChecked());
    EXPECT_EQ(Client(), (PixelSize{370, 589}));
    EXPECT_EQ(BoxText(C::txtPathAngle), L"4,5");
    EXPECT_EQ(BoxText(C::txtPathAngleNeeded), L"") << "no distance yet";
}

// Too steep a path says so in words, and in a colour besides.
TEST_F(ProfilePanelTest, ALatePathShowsInDarkRedBesideItsWords) {
    StoreTheDescent();
    ShowPanelAtStart();
    Open();
    EXPECT_NE(TextColourOf(C::txtStartDownIn), RGB(0xB0, 0, 0));

    window->SetInputText(F::txtMilesRemaining, L"90");
    EXPECT_EQ(BoxText(C::txtStartDownIn), L"late by 10.5 NM");
    EXPECT_EQ(TextColourOf(C::txtStartDownIn), RGB(0xB0, 0, 0));
    EXPECT_NE(TextColourOf(C::txtTopOfDescent), RGB(0xB0, 0, 0)) << "only the late figure";
}

} // namespace
} // namespace tarnwick::test
