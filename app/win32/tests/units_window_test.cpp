// The Units dialog on the real window: opened by the keyboard, its access keys, Tab order and
// presets, Enter and Esc; the inputs carried over, the labels and headings in the chosen units,
// fitting their places at 96, 120 and 144 dpi, the plan's lines carried over and back, and the
// choice after a restart.
#include "app/form/units_form.h"
#include "app/win32/tests/view_dialog_fixture.h"
#include "win32/dpi.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

using U = UnitsControlId;

// Drives the real main window and its Units dialog against the in-memory settings in `memory`, so
// a test can destroy the window, open another and find the same stored values. Dialog tests hand
// their steps to InDialog, which blocks until the dialog has run; results in the main window are
// checked after it returns. Item, Checked and CheckedOptions look the dialog up afresh at every
// call and mean something only inside a step. Tests of labels, headings and plan lines skip the
// dialog: they call ShowBoth, then ChangeUnits on the window directly, and let Settle run before
// reading the controls.
class UnitsTest : public ViewDialogTest {
protected:
    // These inputs are the base of the worked figures below: 32000 ft to lose over 120 NM at 450
    // kt, which takes 16 minutes. They are in feet, knots and nautical miles, so they must go in
    // before any change of units.
    void OpenWithInputs() {
        Open();
        window->SetInputText(Field::txtMilesRemaining, L"120");
        window->SetInputText(Field::txtSpeed, L"450");
        window->SetInputText(Field::txtAltitudeNow, L"35000");
        window->SetInputText(Field::txtAltitudeTarget, L"3000");
    }
    // U is the item's access key in the View menu. A key pressed in one step may be handled only
    // after that step has returned, so a press and the check of its effect belong in separate
    // steps.
    void InDialog(std::vector<std::function<void()>> steps) { InViewDialog('U', std::move(steps)); }
    // With no dialog open this is null, and the message in Checked then returns 0, which reads as
    // not checked. CheckedOptions on a closed dialog is therefore empty, never the classic choice.
    HWND Item(U id) const { return GetDlgItem(Dialog(), static_cast<int>(id)); }
    bool Checked(U id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The result follows the order of this list, altitude, distance, then rate, whatever order the
    // options were chosen in. Expected vectors must be written in that order; a group with no
    // option checked, or with two, shows as a wrong length.
    std::vector<U> CheckedOptions() const {
        std::vector<U> checked;
        for (const U id : {U::optFeet, U::optMetres, U::optMiles, U::optKilometres,
                           U::optFeetPerMinute, U::optMetresPerSecond})
            if (Checked(id))
                checked.push_back(id);
        return checked;
    }
    std::wstring Stored(const wchar_t* key) {
        const auto found = memory.values.find({L"Tarnwick", L"units", key});
        return found == memory.values.end() ? L"<none>" : found->second;
    }
    // SendMessageW returns only once the window has handled the command, so the menu need not be
    // opened by keys here.
    void ShowBoth() {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuProfile), 0), 0);
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(MenuId::mnuPlan), 0), 0);
        Settle();
    }
    HWND PlanBox(PlanControlId id) const { return window->PlanControl(id); }
    // Columns count from 0. The buffer starts zeroed, so a column that can't be read gives empty
    // text and fails the comparison.
    std::wstring Heading(int column) const {
        wchar_t text[64] = {};
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(PlanBox(PlanControlId::lstPlan), LVM_GETCOLUMNW, column,
                     reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // The heading's own alignment, which Wine's list view drops for a heading given its text
    // alone.
    bool HeadingRightAligned(int column) const {
        HWND header = reinterpret_cast<HWND>(
            SendMessageW(PlanBox(PlanControlId::lstPlan), LVM_GETHEADER, 0, 0));
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
        // HDF_LEFT is 0, HDF_RIGHT 1 and HDF_CENTER 2, so this one bit tells right from the other
        // two. An item that could not be read stays zeroed and counts as left aligned.
        return (item.fmt & HDF_RIGHT) != 0;
    }
};

// Listed in the order CheckedOptions returns, since the vectors are compared element by element.
const std::vector<U> kClassicChecked{U::optFeet, U::optMiles, U::optFeetPerMinute};
const std::vector<U> kMetricChecked{U::optMetres, U::optKilometres, U::optMetresPerSecond};

TEST_F(UnitsTest, OpensModallyWithTheChoiceCheckedAndTheFocusOnIt) {
    OpenWithInputs();
    // A failed ASSERT inside the step leaves only the lambda, not the test. This flag lets the
    // test body tell that the step ran past its checks of the dialog.
    bool seen = false;
    InDialog({[&] {
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(WindowText(Dialog()), L"Units");
        // A disabled owner is what makes the dialog modal; the check after the dialog has closed
        // makes sure the main window can be used again.
        EXPECT_FALSE(IsWindowEnabled(window->Handle()));
        EXPECT_EQ(CheckedOptions(), kClassicChecked);
        EXPECT_EQ(GetFocus(), Item(U::optFeet));
        // The system's message font at the dialog's DPI.
        const LOGFONTW expected = MessageFont(GetDpiForWindow(Dialog()));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(U::btnOK), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, expected.lfHeight);
        // Made a wstring so that the names are compared as text; two wchar_t arrays would be
        // compared by address.
        EXPECT_EQ(std::wstring(font.lfFaceName), expected.lfFaceName);
        seen = true;
        EXPECT_EQ(GetForegroundWindow(), Dialog());
        EXPECT_EQ(GetActiveWindow(), Dialog());
        PressKeys({VK_ESCAPE});
    }});
    EXPECT_TRUE(seen);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window->Handle()));
}

// Tab goes through the checked option of each group, then the four buttons, and round.
TEST_F(UnitsTest, TabFollowsTheGroupsThenTheButtons) {
    OpenWithInputs();
    std::vector<int> ids;
    // Notes where the focus is before pressing Tab, because the key takes effect after the step.
    // Eight presses and the last look give nine ids: seven distinct stops, then the first two
    // again, which shows the order wraps round.
    const auto tab = [&] {
        ids.push_back(GetDlgCtrlID(GetFocus()));
        PressKeys({VK_TAB});
    };
    InDialog({tab, tab, tab, tab, tab, tab, tab, tab, [&] {
                  ids.push_back(GetDlgCtrlID(GetFocus()));
                  PressKeys({VK_ESCAPE});
              }});
    EXPECT_EQ(ids, (std::vector<int>{int(U::optFeet), int(U::optMiles), int(U::optFeetPerMinute),
                                     int(U::btnClassic), int(U::btnMetric), int(U::btnOK),
                                     int(U::btnCancel), int(U::optFeet), int(U::optMiles)}));
}

TEST_F(UnitsTest, AccessKeysChooseEachUnitAndThePresetsSetAllThree) {
    OpenWithInputs();
    struct Step {
        WORD key;
        std::vector<U> checked;
    };
    const Step steps[] = {
        {'E', {U::optMetres, U::optMiles, U::optFeetPerMinute}},
        {'K', {U::optMetres, U::optKilometres, U::optFeetPerMinute}},
        {'S', kMetricChecked},
        {'C', kClassicChecked},
        {'T', kMetricChecked},
        {'F', {U::optFeet, U::optKilometres, U::optMetresPerSecond}},
        {'N', {U::optFeet, U::optMiles, U::optMetresPerSecond}},
        {'I', kClassicChecked},
        {'S', {U::optFeet, U::optMiles, U::optMetresPerSecond}},
    };
    std::vector<std::function<void()>> driven;
    for (const Step& step : steps) {
        // Alt with the letter. The key is copied into the lambda, which runs long after this
        // loop's turn is over.
        driven.push_back([key = step.key] { PressKeys({VK_MENU, key}); });
        driven.push_back(
            [&, step] { EXPECT_EQ(CheckedOptions(), step.checked) << char(step.key); });
    }
    driven.push_back([] { PressKeys({VK_RETURN}); });
    InDialog(driven);
    EXPECT_EQ(window->UnitsChosen(), (Units{AltitudeUnit::feet, DistanceUnit::nauticalMiles,
                                            VerticalUnit::metresPerSecond}));
    // Only the rate changed: every box as typed.
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"120");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"35000");
}

// 35000 ft is 10668 m, 3000 ft 914.4 m, 450 kt 833.4 km/h, 120 NM 222.24 km.
TEST_F(UnitsTest, MetricWithEnterCarriesTheInputsOverAndIsRemembered) {
    OpenWithInputs();
    InDialog({[] { PressKeys({VK_MENU, 'T'}); }, [] { PressKeys({VK_RETURN}); }});
    EXPECT_EQ(window->UnitsChosen(), kMetricUnits);
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"222");
    EXPECT_EQ(Text(Field::txtSpeed), L"833");
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"10668");
    EXPECT_EQ(Text(Field::txtAltitudeTarget), L"914");
    // The number is stored without its unit, so it has to be rewritten along with the unit keys
    // below. Left at 35000, it would be read as metres at the next start.
    EXPECT_EQ(StoredValue(L"altitudenow"), L"10668");
    EXPECT_EQ(Stored(L"altitude"), L"m");
    EXPECT_EQ(Stored(L"distance"), L"km");
    EXPECT_EQ(Stored(L"vertical"), L"m/s");
    // 222 km at 833 km/h: 15.99 minutes, the classic window's own arithmetic.
    EXPECT_EQ(Text(Field::txtMinutesRemaining), L"16.0");

    // Started again with what was stored.
    window.reset();
    Open();
    EXPECT_EQ(window->UnitsChosen(), kMetricUnits);
    ShowBoth();
    EXPECT_EQ(WindowText(Box(ControlId::lblTopOfDescent)), L"Top of descent before fix (km)");
    // From the boxes as rounded, at the default 3° path: 10668 - 914 = 9754 m, divided by tan 3°
    // (0.05241), is 186.1 km. The rate below is 833 km/h, or 231.4 m/s, times the same tangent:
    // 12.1 m/s.
    EXPECT_EQ(WindowText(Box(ControlId::txtTopOfDescent)), L"186.1");
    EXPECT_EQ(WindowText(Box(ControlId::txtPlannedRate)), L"12.1");
}

TEST_F(UnitsTest, EscChangesNothing) {
    OpenWithInputs();
    InDialog({[] { PressKeys({VK_MENU, 'T'}); }, [] { PressKeys({VK_ESCAPE}); }});
    EXPECT_EQ(window->UnitsChosen(), kClassicUnits);
    EXPECT_EQ(Text(Field::txtAltitudeNow), L"35000");
    // Cancelling writes no key at all, not even the classic choice that stays in force.
    EXPECT_EQ(Stored(L"altitude"), L"<none>");
}

TEST_F(UnitsTest, LabelsAndHeadingsNameTheChosenUnits) {
    OpenWithInputs();
    ShowBoth();
    window->ChangeUnits(kMetricUnits);
    Settle();
    // The texts are compared with their & marks, which the window text keeps. The angle labels,
    // and the check box with its 250 kt and 10,000 ft, are listed because they must stay the same
    // in metric units.
    const std::pair<ControlId, const wchar_t*> panel[] = {
        {ControlId::lblExactRate, L"Exact rate needed (m/s)"},
        {ControlId::lblVerticalSpeed, L"Vertical speed now (m/s)"},
        {ControlId::lblPlannedRate, L"Rate for planned angle (m/s)"},
        {ControlId::lblGroundSpeed, L"Ground speed now (km/h)"},
        {ControlId::lblTopOfDescent, L"Top of descent before fix (km)"},
        {ControlId::lblStartDownIn, L"Start down in (km)"},
        {ControlId::lblPathAngle, L"Planned path &angle (\u00B0)"},
    };
    for (const auto& [id, text] : panel)
        EXPECT_EQ(WindowText(Box(id)), text);
    const std::pair<PlanControlId, const wchar_t*> plan[] = {
        {PlanControlId::lblTopOfDescent, L"Top of descent (km)"},
        {PlanControlId::lblStartDownIn, L"Start down in (km)"},
        {PlanControlId::lblAbovePath, L"Above path (m)"},
        {PlanControlId::lblRateOnPath, L"Rate on path (m/s)"},
        {PlanControlId::lblRateToNext, L"Rate to next (m/s)"},
        {PlanControlId::lblAngleToNext, L"Angle to next (\u00B0)"},
        {PlanControlId::chkSlowDown, L"&Slow to 250 kt at 10,000 ft"},
    };
    for (const auto& [id, text] : plan)
        EXPECT_EQ(WindowText(PlanBox(id)), text);
    EXPECT_EQ(Heading(1), L"km");
    EXPECT_EQ(Heading(3), L"Path (m)");
    EXPECT_TRUE(HeadingRightAligned(1) && HeadingRightAligned(3)) << "over their figures";
    EXPECT_FALSE(HeadingRightAligned(0));
    // 222 - 186.12 = 35.88 km. The distance used is the box's rounded 222; the exact 222.24 km
    // would give 36.1.
    EXPECT_EQ(WindowText(Box(ControlId::txtStartDownIn)), L"35.9");

    // The way back is checked too: the headings get new text a second time and must still be right
    // aligned.
    window->ChangeUnits(kClassicUnits);
    Settle();
    EXPECT_EQ(WindowText(Box(ControlId::lblGroundSpeed)), L"Ground speed now (kt)");
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::lblAbovePath)), L"Above path (ft)");
    EXPECT_EQ(Heading(1), L"NM");
    EXPECT_EQ(Heading(3), L"Path (ft)");
    EXPECT_TRUE(HeadingRightAligned(1) && HeadingRightAligned(3));
}

// Each unit label's text, measured in the font its control has, within the control's width.
TEST_F(UnitsTest, EveryUnitLabelFitsItsBoxAt96And120And144Dpi) {
    OpenWithInputs();
    ShowBoth();
    window->ChangeUnits(kMetricUnits);
    Settle();
    // The font is asked for at every call, since a DPI change can give the label another one. A
    // client rectangle starts at 0, so its right edge is its width.
    const auto fits = [](HWND label) {
        const std::wstring text = WindowText(label);
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        RECT client{};
        GetClientRect(label, &client);
        return CaptionWidth(font, text.c_str()) <= client.right;
    };
    RECT start{};
    GetWindowRect(window->Handle(), &start);
    for (const UINT dpi : {96u, 120u, 144u}) {
        // The size scales from 380 x 660 at 96 dpi: 475 x 825 at 120 and 570 x 990 at 144. The
        // message carries a pointer to this local rectangle, which is sound because SendMessageW
        // returns before it goes out of scope.
        RECT suggested{start.left, start.top, start.left + MulDiv(380, dpi, 96),
                       start.top + MulDiv(660, dpi, 96)};
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT planFrame{};
        GetWindowRect(window->PlanHandle(), &planFrame);
        planFrame.right = planFrame.left + MulDiv(planFrame.right - planFrame.left, dpi, 96);
        SendMessageW(window->PlanHandle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&planFrame));
        Settle();
        for (const ControlId id :
             {ControlId::lblExactRate, ControlId::lblVerticalSpeed, ControlId::lblPlannedRate,
              ControlId::lblGroundSpeed, ControlId::lblTopOfDescent, ControlId::lblStartDownIn})
            EXPECT_TRUE(fits(Box(id))) << WindowText(Box(id)).c_str() << " at " << dpi;
        for (const PlanControlId id : {PlanControlId::lblTopOfDescent,
                                       PlanControlId::lblStartDownIn, PlanControlId::lblAbovePath,
                                       PlanControlId::lblRateOnPath, PlanControlId::lblRateToNext})
            EXPECT_TRUE(fits(PlanBox(id))) << WindowText(PlanBox(id)).c_str() << " at " << dpi;
    }
}

// The lines go to the new units with the inputs, each from what was typed, and back exactly as
// typed; a restart in metric units reads them as they show. 10 NM is 18.52 km, shown 18.5, and
// 12000 ft 3657.6 m: 10000 ft over 10 NM needs 9.35°, over 18.5 km (9.989 NM) 9.36°.
TEST_F(UnitsTest, TheLinesAndInputsGoToTheNewUnitsAndBackAsTyped) {
    OpenWithInputs();
    // Values that rounding would spoil: 23 km converts back to 12.42 NM, 455 km/h to 245.7 kt and
    // 610 m to 2001 ft. Getting 12.5, 245.5 and 2000 again shows that the typed text was kept, not
    // worked out from the metric boxes.
    window->SetInputText(Field::txtMilesRemaining, L"12.5");
    window->SetInputText(Field::txtSpeed, L"245.5");
    window->SetInputText(Field::txtAltitudeTarget, L"2000");
    ShowBoth();
    SetWindowTextW(PlanBox(PlanControlId::txtConstraints), L"10 12000A");
    Settle();
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::lblStatus)),
              L"Unable: 10 NM at or above 12000 needs 9.3\u00B0");
    window->ChangeUnits(kMetricUnits);
    Settle();
    // The line keeps the tenth of a metre, 3657.6, while the status below shows the same altitude
    // as a whole 3658. The letter after the altitude is carried over unchanged.
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::txtConstraints)), L"18.5 3657.6A");
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::lblStatus)),
              L"Unable: 18.5 km at or above 3658 needs 9.4\u00B0");
    // 12.5 NM is 23.15 km, 245.5 kt 454.7 km/h, 2000 ft 609.6 m.
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"23");
    EXPECT_EQ(Text(Field::txtSpeed), L"455");
    EXPECT_EQ(Text(Field::txtAltitudeTarget), L"610");
    window->ChangeUnits(kClassicUnits);
    Settle();
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::txtConstraints)), L"10 12000A");
    EXPECT_EQ(Text(Field::txtMilesRemaining), L"12.5");
    EXPECT_EQ(Text(Field::txtSpeed), L"245.5");
    EXPECT_EQ(Text(Field::txtAltitudeTarget), L"2000");

    // Started again in metric units: the lines read as they show, and go back as typed.
    window->ChangeUnits(kMetricUnits);
    Settle();
    window.reset();
    Open();
    ShowBoth();
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::txtConstraints)), L"18.5 3657.6A");
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::lblStatus)),
              L"Unable: 18.5 km at or above 3658 needs 9.4\u00B0");
    // This window never saw the classic text typed, so it can only come from the store. Converted
    // from what shows, 18.5 km would be 9.99 NM and 610 m would be 2001 ft.
    window->ChangeUnits(kClassicUnits);
    Settle();
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::txtConstraints)), L"10 12000A");
    EXPECT_EQ(Text(Field::txtAltitudeTarget), L"2000");
}

// A line not understood stays as typed and the status keeps saying so: no note of the units
// stands over it.
TEST_F(UnitsTest, ALineNotUnderstoodIsStillSaidAfterAChange) {
    OpenWithInputs();
    ShowBoth();
    SetWindowTextW(PlanBox(PlanControlId::txtConstraints), L"ROBIN 60 15000B\r\nLIZZI 30");
    Settle();
    window->ChangeUnits(kMetricUnits);
    Settle();
    // Each line is converted by itself: 60 NM is 111.12 km, shown 111.1, and 15000 ft is exactly
    // 4572 m, shown without a decimal. The second line keeps its 30 although that could be read as
    // a distance; a line is converted whole or not at all.
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::txtConstraints)), L"ROBIN 111.1 4572B\r\nLIZZI 30");
    EXPECT_EQ(WindowText(PlanBox(PlanControlId::lblStatus)),
              L"Line 2 not understood: an altitude is missing");
}

} // namespace
} // namespace tarnwick::test
