// The main window as built: frame, controls at their designed places, captions, menu, and how
// it ends when closed.
#include "app/tests/window_fixture.h"

#include "app/window_building.h"

namespace tarnwick::test {
namespace {

using C = ControlId;

// The control's outer rectangle in its parent's client coordinates, the system the designed places
// are given in.
RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    // A null source window means screen coordinates. The RECT is passed as its two corner points,
    // hence the count of 2.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Reads an item's text by its position from 0, with the & of its access key still in it. At most
// 63 characters fit beside the terminator.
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
    // The design counts 1440 units to the inch. At 96 DPI, 5550 gives 370 pixels and 3840 gives
    // 256; at 144 DPI they give 555 and 384.
    EXPECT_EQ(client.right, MulDiv(5550, dpi, 1440));
    EXPECT_EQ(client.bottom, MulDiv(3840, dpi, 1440));
    EXPECT_NE(SendMessageW(main, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(WindowTest, EveryControlSitsWhereTheDesignPutsIt) {
    Open();
    const UINT dpi = GetDpiForWindow(window->Handle());
    for (const ControlDesign& design : MainControls()) {
        HWND control = Box(design.id);
        // Stops the test here, as the measurements below need a real window.
        ASSERT_NE(control, nullptr) << design.name;
        // The window text of a text box is its input, not a caption, so there is nothing to
        // compare.
        if (design.kind != ControlKind::TextBox) {
            EXPECT_EQ(WindowText(control), design.caption) << design.name;
        }
        const RECT designed = ControlRect(design, dpi);
        const RECT actual = ClientRectOf(control);
        EXPECT_EQ(actual.top, designed.top) << design.name;
        EXPECT_EQ(actual.bottom, designed.bottom) << design.name;
        if (design.kind == ControlKind::Option) {
            // It may end early where the next option begins (see below).
            EXPECT_LE(actual.right, designed.right) << design.name;
            const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            // However early an option ends, its button and whole caption must still fit, measured
            // in the font the control really uses.
            EXPECT_GE(actual.right - actual.left, GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) +
                                                      CaptionWidth(font, design.caption))
                << design.name;
        } else {
            // Labels and text boxes keep their right edge exactly; a label may differ only on the
            // left.
            EXPECT_EQ(actual.right, designed.right) << design.name;
        }
        if (design.kind != ControlKind::Label) {
            EXPECT_EQ(actual.left, designed.left) << design.name;
            continue;
        }
        // A label may reach further left, so that its caption shows whole on one line.
        EXPECT_LE(actual.left, designed.left) << design.name;
        // The widening to the left must stop at the client area's edge, or the caption's start
        // would be cut off.
        EXPECT_GE(actual.left, 0) << design.name;
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        EXPECT_LE(CaptionWidth(font, design.caption), actual.right - actual.left) << design.name;
        // Right alignment keeps the caption against the fixed right edge, however far the label
        // was widened.
        EXPECT_TRUE(GetWindowLongPtrW(control, GWL_STYLE) & SS_RIGHT) << design.name;
    }
}

// The design lets optIAS reach 9 pixels into optTAS, which would paint over TAS's button.
TEST_F(WindowTest, NoOptionCoversAnotherOfItsFrame) {
    Open();
    for (const ControlDesign& a : MainControls()) {
        for (const ControlDesign& b : MainControls()) {
            // An option would always overlap itself, so equal ids are skipped. Each other pair is
            // compared in both orders, which changes nothing.
            if (a.kind != ControlKind::Option || b.kind != ControlKind::Option || a.id == b.id)
                continue;
            const RECT ra = ClientRectOf(Box(a.id));
            const RECT rb = ClientRectOf(Box(b.id));
            RECT overlap;
            // Right and bottom edges lie outside a rectangle, so options that merely touch pass:
            // one ending at 100 and the next beginning at 100 don't intersect.
            EXPECT_FALSE(IntersectRect(&overlap, &ra, &rb)) << a.name << " and " << b.name;
        }
    }
}

TEST_F(WindowTest, ResizingMovesAndStretchesNothing) {
    Open();
    // Filled and read through ControlIndex, so each control is compared with itself whatever order
    // the design lists them in.
    RECT before[kControlCount];
    for (const ControlDesign& design : MainControls())
        before[ControlIndex(design.id)] = ClientRectOf(Box(design.id));
    // 700 by 500 is the outer size in pixels. The position stays, though the check wouldn't notice
    // a move, since the rectangles are relative to the parent.
    SetWindowPos(window->Handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    for (const ControlDesign& design : MainControls()) {
        const RECT after = ClientRectOf(Box(design.id));
        EXPECT_TRUE(EqualRect(&before[ControlIndex(design.id)], &after)) << design.name;
    }
}

// The dialog manager walks the z-order, so it is the tab order; arrow keys stop at WS_GROUP.
TEST_F(WindowTest, ZOrderIsTheTabOrderAndEachFrameIsOneGroup) {
    Open();
    // GW_CHILD gives the child at the top of the z-order and GW_HWNDNEXT the one below it, so the
    // loop walks down in step with the expected tab order.
    HWND child = GetWindow(window->Handle(), GW_CHILD);
    for (C id : MainTabOrder()) {
        ASSERT_EQ(child, Box(id)) << Design(id).name;
        const bool group = GetWindowLongPtrW(child, GWL_STYLE) & WS_GROUP;
        // These options follow another option in the same group, so they must lack WS_GROUP. Every
        // other control must have it: the style marks where a group begins, and the group runs
        // until the next control that has it.
        const bool laterOption =
            id == C::optTAS || id == C::optDME1 || id == C::optDME2 || id == C::optDistDME1;
        EXPECT_EQ(group, !laterOption) << Design(id).name;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // Nothing may follow the last expected control; an extra child window would show up here.
    EXPECT_EQ(child, nullptr);
}

TEST_F(WindowTest, MenuHasFileExitAndHelpAboutWithAccessKeys) {
    Open();
    HMENU bar = GetMenu(window->Handle());
    // The submenus below are fetched by position, so the test stops if the bar doesn't have
    // exactly two entries.
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuText(bar, 0), L"&File");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 0), 0), L"E&xit");
    EXPECT_EQ(MenuText(bar, 1), L"&Help");
    EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 0), L"&About");
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 1);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 1);
}

TEST_F(WindowTest, TheCloseBoxEndsTheProgramNormally) {
    Open();
    // The same command the close box sends. Default handling turns it into WM_CLOSE, so the normal
    // closing path is tested, not a direct DestroyWindow.
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_TRUE(quit);
    EXPECT_EQ(window->Handle(), nullptr);
}

// For the readout commands: a text put in a box counts as the user's change.
TEST_F(WindowTest, SetInputTextRecalculatesAndStores) {
    Open();
    window->SetInputText(Field::txtSpeed, L"250");
    window->SetInputText(Field::txtMilesRemaining, L"30");
    // 30 miles at 250 an hour take 30 / 250 * 60 = 7.2 minutes. The result needs both inputs, so
    // it shows that the second change recalculated with the first one in place.
    EXPECT_EQ(Text(Field::txtMinutesRemaining), L"7.2");
    EXPECT_EQ(StoredValue(L"speed"), L"250");
    EXPECT_EQ(StoredValue(L"milesremaining"), L"30");
}

} // namespace
} // namespace tarnwick::test
