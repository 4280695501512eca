// The main window as built: frame, controls at their designed places, captions, menu, and how
// it ends when closed.
#include "app/win32/tests/window_fixture.h"

#include "win32/dpi.h"

#include <iterator>

namespace tarnwick::test {
namespace {

using C = ControlId;

// GetWindowRect answers in screen coordinates; mapping from no window to the parent makes them the
// parent's client coordinates, so the result does not depend on where the window stands on the
// screen. The RECT is passed as two points, its top left and bottom right corners, hence the 2.
RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Reads the caption as stored, with its ampersand and the tab before a shortcut's name. Positions
// count from 0. The buffer starts zeroed, so an item that is not there reads as an empty text, and
// a caption is cut after 63 characters.
std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

TEST_F(WindowTest, HasItsCaptionFrameAndDesignedClientArea) {
    Open();
    HWND main = window->Handle();
    EXPECT_EQ(WindowText(main), L"Tarnwick");
    const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX); // shown, disabled
    const UINT dpi = GetDpiForWindow(main);
    RECT client;
    GetClientRect(main, &client);
    // An assertion, not an expectation, because the pixel figures below hold at 96 dpi alone: 5550
    // / 15 = 370 and 3840 / 15 = 256.
    ASSERT_EQ(dpi, 96u);
    EXPECT_EQ(client.right, 370); // 5550 x 3840 twips
    EXPECT_EQ(client.bottom, 256);
    EXPECT_NE(SendMessageW(main, WM_GETICON, ICON_SMALL, 0), 0);
}

// At 96 dpi, 15 twips to the pixel, worked out by hand from the design's twips.
struct Placed {
    C id;
    // In client pixels, with right and bottom just outside the control: Label1_0 is 145 - 16 = 129
    // wide and 25 - 8 = 17 high. Neighbours may therefore share an edge, as optIAS ends at 312
    // where optTAS begins.
    RECT rect;
};
// clang-format off
constexpr Placed kPlacesAt96[] = {
    {C::Label1_0, {16, 8, 145, 25}},      {C::txtMilesRemaining, {152, 8, 305, 27}},
    {C::Label1_5, {56, 32, 145, 49}},     {C::txtSpeed, {152, 32, 305, 51}},
    {C::Label1_1, {56, 56, 145, 73}},     {C::txtAltitudeNow, {152, 56, 305, 75}},
    {C::Label1_2, {56, 80, 145, 97}},     {C::txtAltitudeTarget, {152, 80, 305, 99}},
    {C::Label1_3, {56, 104, 145, 121}},   {C::txtAltitudeRemaining, {152, 104, 305, 123}},
    {C::Label1_6, {0, 128, 145, 145}},    {C::txtMinutesRemaining, {152, 128, 305, 147}},
    {C::Label1_7, {0, 152, 145, 169}},    {C::txtReqDescentRate, {152, 152, 305, 171}},
    {C::btnReadFromFS, {16, 184, 137, 209}},  {C::Frame1, {144, 176, 369, 217}},
    {C::optDME1, {152, 192, 208, 209}},   {C::optDME2, {208, 192, 265, 209}},
    {C::optIAS, {272, 192, 312, 209}},    {C::optTAS, {312, 192, 361, 209}},
    {C::btnReadFSDistance, {16, 224, 137, 249}}, {C::Frame2, {144, 216, 369, 257}},
    {C::optDistDME1, {152, 232, 208, 249}}, {C::optDistDME2, {208, 232, 265, 249}},
};
// clang-format on

TEST_F(WindowTest, EveryControlSitsWhereTheDesignPutsIt) {
    Open();
    ASSERT_EQ(GetDpiForWindow(window->Handle()), 96u) << "the places below are for 96 dpi";
    // Keeps the table in step with the design: a control added to MainControls() without a place
    // here fails the test instead of going unchecked.
    ASSERT_EQ(std::size(kPlacesAt96), MainControls().size());
    for (const Placed& place : kPlacesAt96) {
        const ControlDesign& design = Design(place.id);
        HWND control = Box(place.id);
        ASSERT_NE(control, nullptr) << design.name;
        // A text box's window text is its value, so the caption is compared for the other kinds
        // alone.
        if (design.kind != ControlKind::TextBox) {
            EXPECT_EQ(WindowText(control), design.caption) << design.name;
        }
        const RECT actual = ClientRectOf(control);
        EXPECT_EQ(actual.top, place.rect.top) << design.name;
        EXPECT_EQ(actual.bottom, place.rect.bottom) << design.name;
        EXPECT_EQ(actual.right, place.rect.right) << design.name;
        // The left edge is exact for everything but labels. Label1_0 must still end at 145, yet
        // may begin anywhere from 0 to 16.
        if (design.kind != ControlKind::Label) {
            EXPECT_EQ(actual.left, place.rect.left) << design.name;
            continue;
        }
        // A label may reach further left, so that its caption shows whole on one line.
        EXPECT_LE(actual.left, place.rect.left) << design.name;
        // Left of 0 the caption would be cut off by the client area's edge.
        EXPECT_GE(actual.left, 0) << design.name;
        // Measured in the font the label really uses, since CreateLabelFont may have settled on a
        // smaller one than the message font.
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        EXPECT_LE(CaptionWidth(font, design.caption), actual.right - actual.left) << design.name;
        EXPECT_TRUE(GetWindowLongPtrW(control, GWL_STYLE) & SS_RIGHT) << design.name;
    }
}

// Each option's button and caption show whole in the place it keeps.
TEST_F(WindowTest, EveryOptionShowsItsButtonAndCaption) {
    Open();
    const UINT dpi = GetDpiForWindow(window->Handle());
    for (const ControlDesign& design : MainControls()) {
        if (design.kind != ControlKind::Option)
            continue;
        HWND option = Box(design.id.As<ControlId>());
        const RECT actual = ClientRectOf(option);
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(option, WM_GETFONT, 0, 0));
        // The width of a menu check mark, taken at the window's own dpi, stands in for the round
        // button's, and the caption is measured in the option's own font. No fixed dpi is needed
        // here.
        EXPECT_GE(actual.right - actual.left,
                  GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + CaptionWidth(font, design.caption))
            << design.name;
    }
}

// The design lets optIAS reach 9 pixels into optTAS, which would paint over TAS's button.
TEST_F(WindowTest, NoOptionCoversAnotherOfItsFrame) {
    Open();
    for (const ControlDesign& a : MainControls()) {
        for (const ControlDesign& b : MainControls()) {
            // Options of both frames are compared with each other, which is stricter than within
            // one frame. An option is skipped against itself, as it would of course overlap.
            if (a.kind != ControlKind::Option || b.kind != ControlKind::Option || a.id == b.id)
                continue;
            const RECT ra = ClientRectOf(Box(a.id.As<ControlId>()));
            const RECT rb = ClientRectOf(Box(b.id.As<ControlId>()));
            RECT overlap;
            // IntersectRect reports nothing for rectangles that only touch, so optDME1 ending at
            // 208 and optDME2 starting there passes.
            EXPECT_FALSE(IntersectRect(&overlap, &ra, &rb)) << a.name << " and " << b.name;
        }
    }
}

TEST_F(WindowTest, ResizingMovesAndStretchesNothing) {
    Open();
    // Filled through ControlIndex and read back the same way, so both loops must go over the same
    // controls.
    RECT before[kControlCount];
    for (const ControlDesign& design : MainControls()) {
        const ControlId id = design.id.As<ControlId>();
        before[ControlIndex(id)] = ClientRectOf(Box(id));
    }
    // 700 by 500 is the outer size, frame and menu included, and clearly larger than the designed
    // window. SWP_NOMOVE makes the two zeros before it count for nothing.
    SetWindowPos(window->Handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    for (const ControlDesign& design : MainControls()) {
        const ControlId id = design.id.As<ControlId>();
        const RECT after = ClientRectOf(Box(id));
        EXPECT_TRUE(EqualRect(&before[ControlIndex(id)], &after)) << design.name;
    }
}

// The dialog manager walks the z-order, so it is the tab order; arrow keys stop at WS_GROUP.
TEST_F(WindowTest, ZOrderIsTheTabOrderWithEachLabelBeforeItsBoxAndEachFrameIsOneGroup) {
    Open();
    // GW_CHILD gives the topmost child, the first in tab order; GW_HWNDNEXT then steps down from
    // it.
    HWND child = GetWindow(window->Handle(), GW_CHILD);
    for (C id : MainZOrder()) {
        // Asserted, because once one child is out of step each later comparison would fail for the
        // same reason.
        ASSERT_EQ(child, Box(id)) << Design(id).name;
        const bool group = GetWindowLongPtrW(child, GWL_STYLE) & WS_GROUP;
        // The options that must not start a group. That leaves optIAS for the first frame and
        // optDistDME2 for the second, so arrow keys go round four options in one and two in the
        // other.
        const bool laterOption =
            id == C::optTAS || id == C::optDME1 || id == C::optDME2 || id == C::optDistDME1;
        EXPECT_EQ(group, !laterOption) << Design(id).name;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // The profile panel's controls come last, each label right before its box.
    for (const ControlDesign& design : PanelControls()) {
        // GetWindow walks hidden children too, so this holds whether or not the panel is showing.
        ASSERT_EQ(child, Box(design.id.As<ControlId>())) << design.name;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // Nothing may follow the two lists: a stray extra child would be an unplanned stop in the
    // order.
    EXPECT_EQ(child, nullptr);
}

// A screen reader names a box after the label just before it in z-order, without the label's
// access-key ampersand: every box, input or figure, classic or panel, has its label there.
TEST_F(WindowTest, EveryBoxHasItsLabelJustBeforeItForAScreenReader) {
    Open();
    // Has the form of a menu pick: the item in the low word, 0 in the high word and no control
    // handle.
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
    Settle();
    const std::pair<C, const wchar_t*> names[] = {
        {C::txtMilesRemaining, L"Miles Remaining to Target"},
        {C::txtSpeed, L"Speed"},
        {C::txtAltitudeNow, L"Altitude Now"},
        {C::txtAltitudeTarget, L"Altitude Target"},
        {C::txtAltitudeRemaining, L"Altitude Remaining"},
        {C::txtMinutesRemaining, L"Minutes Remaining to Target"},
        {C::txtReqDescentRate, L"Required Descent Rate"},
        {C::txtPathAngle, L"Planned path angle (\u00B0)"},
        {C::txtFollowPeriod, L"every (s)"},
        {C::txtPathAngleNeeded, L"Path angle needed (\u00B0)"},
        {C::txtExactRate, L"Exact rate needed (ft/min)"},
        {C::txtVerticalSpeed, L"Vertical speed now (ft/min)"},
        {C::txtPlannedRate, L"Rate for planned angle (ft/min)"},
        {C::txtGroundSpeed, L"Ground speed now (kt)"},
        {C::txtTopOfDescent, L"Top of descent before fix (NM)"},
        {C::txtStartDownIn, L"Start down in (NM)"},
        {C::txtStartDownTime, L"Start down in (min:s)"},
    };
    for (const auto& [box, name] : names) {
        // The previous sibling in z-order, null if the box were the topmost child.
        HWND label = GetWindow(Box(box), GW_HWNDPREV);
        ASSERT_NE(label, nullptr) << name;
        wchar_t className[16] = {};
        GetClassNameW(label, className, 16);
        // The class is checked as well as the text, so that a button or another box with a fitting
        // caption cannot pass for a label.
        EXPECT_EQ(std::wstring(className), L"Static") << name;
        std::wstring caption = WindowText(label);
        std::erase(caption, L'&');
        EXPECT_EQ(caption, name);
    }
}

TEST_F(WindowTest, MenuHasFileExitViewItemsAndHelpAboutWithAccessKeys) {
    Open();
    HMENU bar = GetMenu(window->Handle());
    // Asserted first, since the checks below address the menus by position.
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(MenuText(bar, 0), L"&File");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 0), 0), L"E&xit");
    // View between them, its items naming their shortcut keys.
    EXPECT_EQ(MenuText(bar, 1), L"&View");
    // The part after the tab is only text shown at the right of the item; the key itself works
    // through the table from CreateMainAccelerators.
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 0), L"Descent &profile\tF2");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 1), L"Descent p&lan\tF3");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 2), L"&Follow simulator");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 3), L"&Units\u2026");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 4), L"&Second screen\u2026");
    EXPECT_EQ(MenuText(bar, 2), L"&Help");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 2), 0), L"&About");
    // The counts catch items the checks by position would not see, separators included.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 1);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 5);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 2)), 1);
}

TEST_F(WindowTest, TheCloseBoxEndsTheProgramNormally) {
    Open();
    // The command the close box itself sends; the default handling turns it into WM_CLOSE. Settle
    // then lets the pump meet the quit message, which sets the fixture's `quit`.
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_TRUE(quit);
    // The MainWindow object outlives its window, so its handle can still be asked for and must be
    // null by now.
    EXPECT_EQ(window->Handle(), nullptr);
}

// For the readout commands: a text put in a box counts as the user's change.
TEST_F(WindowTest, SetInputTextRecalculatesAndStores) {
    Open();
    window->SetInputText(Field::txtSpeed, L"250");
    window->SetInputText(Field::txtMilesRemaining, L"30");
    // 30 miles at 250 an hour take 30 / 250 * 60 = 7.2 minutes.
    EXPECT_EQ(Text(Field::txtMinutesRemaining), L"7.2");
    // Read while the window is still open, so storing may not wait for the close. The text is kept
    // as it was put in.
    EXPECT_EQ(StoredValue(L"speed"), L"250");
    EXPECT_EQ(StoredValue(L"milesremaining"), L"30");
}

} // namespace
} // namespace tarnwick::test
