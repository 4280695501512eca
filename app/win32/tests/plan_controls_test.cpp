// The descent plan window's controls as made: their order, classes, styles and font.
#include "app/win32/tests/plan_fixture.h"

#include <string>

namespace tarnwick::test {
namespace {

// One control as Windows has it: its class-specific style bits (the low word) in full, and the
// window bits that decide the keyboard and the frame.
struct Made {
    P id;
    const wchar_t* className;
    DWORD classStyle;
    DWORD windowBits; // of WS_TABSTOP, WS_DISABLED, WS_VSCROLL and WS_HSCROLL
    DWORD exStyle;
};

constexpr DWORD kBox = ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kFigure = ES_LEFT | ES_AUTOHSCROLL | ES_READONLY;

// In z-order, which is the tab order.
// clang-format off
const Made kMade[] = {
    {P::lblConstraints,    L"Static",        SS_LEFT,  0, 0},
    {P::txtConstraints,    L"Edit",          kBox | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                                             WS_TABSTOP | WS_VSCROLL, WS_EX_CLIENTEDGE},
    {P::chkSlowDown,       L"Button",        BS_AUTOCHECKBOX, WS_TABSTOP, 0},
    {P::lstPlan,           L"SysListView32", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS
                                                 | LVS_NOSORTHEADER,
                                             WS_TABSTOP, WS_EX_CLIENTEDGE},
    // A picture of our own, named by its caption: no tab stop, the list and figures say it all.
    {P::picProfile,        L"TarnwickProfile", 0,      0, 0},
    {P::lblTopOfDescent,   L"Static",        SS_RIGHT, 0, 0},
    {P::txtTopOfDescent,   L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblStartDownIn,    L"Static",        SS_RIGHT, 0, 0},
    {P::txtStartDownIn,    L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblStartDownTime,  L"Static",        SS_RIGHT, 0, 0},
    {P::txtStartDownTime,  L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblAbovePath,      L"Static",        SS_RIGHT, 0, 0},
    {P::txtAbovePath,      L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblRateOnPath,     L"Static",        SS_RIGHT, 0, 0},
    {P::txtRateOnPath,     L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblNextConstraint, L"Static",        SS_RIGHT, 0, 0},
    {P::txtNextConstraint, L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblRateToNext,     L"Static",        SS_RIGHT, 0, 0},
    {P::txtRateToNext,     L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    {P::lblAngleToNext,    L"Static",        SS_RIGHT, 0, 0},
    {P::txtAngleToNext,    L"Edit",          kFigure,  WS_TABSTOP, WS_EX_CLIENTEDGE},
    // Two lines, wrapped, its ampersands shown as typed: no ellipsis, no tooltip.
    {P::lblStatus,         L"Static",        SS_LEFT | SS_NOPREFIX, 0, 0},
};
// clang-format on

// Every control is visible and starts a group of its own, so that no arrow key moves between
// two of them; all are in the window's one font.
TEST_F(PlanWindowTest, EachControlIsMadeWithItsClassAndStylesInZOrder) {
    Open();
    Key(VK_F3);
    ASSERT_NE(Plan(), nullptr);
    const HFONT font =
        reinterpret_cast<HFONT>(SendMessageW(Plan(P::lblConstraints), WM_GETFONT, 0, 0));
    EXPECT_NE(font, nullptr);
    HWND child = GetWindow(Plan(), GW_CHILD);
    for (const Made& made : kMade) {
        const std::wstring name(PlanDesign(made.id).name);
        ASSERT_EQ(child, Plan(made.id)) << name;
        EXPECT_EQ(GetDlgCtrlID(child), int(made.id)) << name;
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        EXPECT_EQ(std::wstring(className), made.className) << name;
        const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        EXPECT_EQ(style & 0xFFFF, made.classStyle) << name;
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_GROUP),
                  DWORD{WS_CHILD | WS_VISIBLE | WS_GROUP})
            << name;
        // A list view shows and hides its own scroll bars as its rows need them.
        const DWORD bars = made.id == P::lstPlan ? 0 : DWORD{WS_VSCROLL | WS_HSCROLL};
        EXPECT_EQ(style & (WS_TABSTOP | WS_DISABLED | bars), made.windowBits) << name;
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)), made.exStyle) << name;
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), font) << name;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "no control beyond the design's";
}

} // namespace
} // namespace tarnwick::test
