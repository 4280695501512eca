// The main window's design table, its tab order, its boxes' fields and its menu bar.
#include "app/form/main_design.h"

#include <array>
#include <iterator>

namespace tarnwick {
namespace {

using C = ControlId;
using K = ControlKind;
using N = ControlNote;

// clang-format off
constexpr ControlDesign kControls[] = {
//   Name                                        Kind        Caption or text               Left  Top   Width Height Notes
    {C::Label1_0, L"Label1(0)",                  K::Label,   L"Miles Remaining to Target",  240,  120, 1935,  255, N::RightAligned},
    {C::txtMilesRemaining, L"txtMilesRemaining", K::TextBox, L"0",                         2280,  120, 2295,  285, N::Input},
    {C::Label1_5, L"Label1(5)",                  K::Label,   L"Speed",                      840,  480, 1335,  255, N::RightAligned},
    {C::txtSpeed, L"txtSpeed",                   K::TextBox, L"0",                         2280,  480, 2295,  285, N::Input},
    {C::Label1_1, L"Label1(1)",                  K::Label,   L"Altitude Now",               840,  840, 1335,  255, N::RightAligned},
    {C::txtAltitudeNow, L"txtAltitudeNow",       K::TextBox, L"0",                         2280,  840, 2295,  285, N::Input},
    {C::Label1_2, L"Label1(2)",                  K::Label,   L"Altitude Target",            840, 1200, 1335,  255, N::RightAligned},
    {C::txtAltitudeTarget, L"txtAltitudeTarget", K::TextBox, L"0",                         2280, 1200, 2295,  285, N::Input},
    {C::Label1_3, L"Label1(3)",                  K::Label,   L"Altitude Remaining",         840, 1560, 1335,  255, N::RightAligned},
    {C::txtAltitudeRemaining, L"txtAltitudeRemaining",
                                                 K::TextBox, L"0",                         2280, 1560, 2295,  285, N::Output},
    {C::Label1_6, L"Label1(6)",                  K::Label,   L"Minutes Remaining to Target",   0, 1920, 2175,  255, N::RightAligned},
    {C::txtMinutesRemaining, L"txtMinutesRemaining",
                                                 K::TextBox, L"0",                         2280, 1920, 2295,  285, N::Output},
    {C::Label1_7, L"Label1(7)",                  K::Label,   L"Required Descent Rate",        0, 2280, 2175,  255, N::RightAligned},
    {C::txtReqDescentRate, L"txtReqDescentRate", K::TextBox, L"0",                         2280, 2280, 2295,  285, N::Output},
    {C::btnReadFromFS, L"btnReadFromFS",         K::Button,  L"Read FS &Speed && Alt",      240, 2760, 1815,  375},
    {C::Frame1, L"Frame1",                       K::Frame,   L"FS Speed Type to Read",     2160, 2640, 3375,  615},
    {C::optDME1, L"optDME1",                     K::Option,  L"DME1",                       120,  240,  855,  255, N::Selected, C::Frame1},
    {C::optDME2, L"optDME2",                     K::Option,  L"DME2",                       960,  240,  855,  255, N::None,     C::Frame1},
    {C::optIAS, L"optIAS",                       K::Option,  L"IAS",                       1920,  240,  735,  255, N::None,     C::Frame1},
    {C::optTAS, L"optTAS",                       K::Option,  L"TAS",                       2520,  240,  735,  255, N::None,     C::Frame1},
    {C::btnReadFSDistance, L"btnReadFSDistance", K::Button,  L"Read FS &Distance",          240, 3360, 1815,  375},
    {C::Frame2, L"Frame2",                       K::Frame,   L"FS Distance Type to Read",  2160, 3240, 3375,  615},
    {C::optDistDME1, L"optDistDME1",             K::Option,  L"DME1",                       120,  240,  855,  255, N::Selected, C::Frame2},
    {C::optDistDME2, L"optDistDME2",             K::Option,  L"DME2",                       960,  240,  855,  255, N::None,     C::Frame2},
};

// Below the classic controls, inside Frame3, in their tab order, which is also their z-order:
// the inputs first, then the figures top to bottom, each label right before its box so that a
// screen reader names the box after it. Tops count from the panel's top edge.
constexpr ControlDesign kPanel[] = {
//   Name                                          Kind         Caption or text                     Left  Top   Width Height Notes
    {C::Frame3, L"Frame3",                         K::Frame,    L"Descent profile",                  120,   90, 5310, 4845},
    {C::lblPathAngle, L"lblPathAngle",             K::Label,    L"Planned path &angle (\u00B0)",     240,  360, 3000,  255, N::RightAligned},
    {C::txtPathAngle, L"txtPathAngle",             K::TextBox,  L"",                                3360,  360, 1950,  285, N::Input},
    {C::chkFollow, L"chkFollow",                   K::CheckBox, L"F&ollow simulator",                240, 3600, 2160,  285},
    {C::lblFollowPeriod, L"lblFollowPeriod",       K::Label,    L"every (s)",                       2400, 3600,  840,  255, N::RightAligned},
    {C::txtFollowPeriod, L"txtFollowPeriod",       K::TextBox,  L"",                                3360, 3600, 1950,  285, N::Input},
    {C::chkCues, L"chkCues",                       K::CheckBox, L"&Cue at top of descent",           240, 3960, 5070,  285},
    {C::lblPathAngleNeeded, L"lblPathAngleNeeded", K::Label,    L"Path angle needed (\u00B0)",       240,  720, 3000,  255, N::RightAligned},
    {C::txtPathAngleNeeded, L"txtPathAngleNeeded", K::TextBox,  L"",                                3360,  720, 1950,  285, N::ReadOnly},
    {C::lblExactRate, L"lblExactRate",             K::Label,    L"Exact rate needed (ft/min)",       240, 1080, 3000,  255, N::RightAligned},
    {C::txtExactRate, L"txtExactRate",             K::TextBox,  L"",                                3360, 1080, 1950,  285, N::ReadOnly},
    {C::lblVerticalSpeed, L"lblVerticalSpeed",     K::Label,    L"Vertical speed now (ft/min)",      240, 1440, 3000,  255, N::RightAligned},
    {C::txtVerticalSpeed, L"txtVerticalSpeed",     K::TextBox,  L"",                                3360, 1440, 1950,  285, N::ReadOnly},
    {C::lblPlannedRate, L"lblPlannedRate",         K::Label,    L"Rate for planned angle (ft/min)",  240, 1800, 3000,  255, N::RightAligned},
    {C::txtPlannedRate, L"txtPlannedRate",         K::TextBox,  L"",                                3360, 1800, 1950,  285, N::ReadOnly},
    {C::lblGroundSpeed, L"lblGroundSpeed",         K::Label,    L"Ground speed now (kt)",            240, 2160, 3000,  255, N::RightAligned},
    {C::txtGroundSpeed, L"txtGroundSpeed",         K::TextBox,  L"",                                3360, 2160, 1950,  285, N::ReadOnly},
    {C::lblTopOfDescent, L"lblTopOfDescent",       K::Label,    L"Top of descent before fix (NM)",   240, 2520, 3000,  255, N::RightAligned},
    {C::txtTopOfDescent, L"txtTopOfDescent",       K::TextBox,  L"",                                3360, 2520, 1950,  285, N::ReadOnly},
    {C::lblStartDownIn, L"lblStartDownIn",         K::Label,    L"Start down in (NM)",               240, 2880, 3000,  255, N::RightAligned},
    {C::txtStartDownIn, L"txtStartDownIn",         K::TextBox,  L"",                                3360, 2880, 1950,  285, N::ReadOnly},
    {C::lblStartDownTime, L"lblStartDownTime",     K::Label,    L"Start down in (min:s)",            240, 3240, 3000,  255, N::RightAligned},
    {C::txtStartDownTime, L"txtStartDownTime",     K::TextBox,  L"",                                3360, 3240, 1950,  285, N::ReadOnly},
    {C::lblStatus, L"lblStatus",                   K::Label,    L"",                                 240, 4320, 5070,  255, N::Status},
    {C::lblStatusDetail, L"lblStatusDetail",       K::Label,    L"",                                 240, 4575, 5070,  255, N::Status},
};
// clang-format on

// Lowest first. The labels and the outputs take no focus, and no label has an access key, so
// their places among themselves change nothing a user can see.
constexpr ControlId kTabOrder[] = {
    C::txtMilesRemaining,
    C::txtSpeed,
    C::txtAltitudeNow,
    C::txtAltitudeTarget,
    C::Label1_0,
    C::Label1_5,
    C::Label1_1,
    C::Label1_2,
    C::Label1_3,
    C::Label1_6,
    C::Label1_7,
    C::txtAltitudeRemaining,
    C::txtMinutesRemaining,
    C::txtReqDescentRate,
    C::btnReadFromFS,
    C::Frame1,
    C::optIAS,
    C::optTAS,
    C::optDME1,
    C::optDME2,
    C::btnReadFSDistance,
    C::Frame2,
    C::optDistDME2,
    C::optDistDME1,
};

// The order the controls are made in, which is their z-order: each label right before its box,
// so that a screen reader names the box after it. Labels and outputs take no focus, so the
// focusable controls follow each other exactly as in kTabOrder.
constexpr ControlId kZOrder[] = {
    C::Label1_0,
    C::txtMilesRemaining,
    C::Label1_5,
    C::txtSpeed,
    C::Label1_1,
    C::txtAltitudeNow,
    C::Label1_2,
    C::txtAltitudeTarget,
    C::Label1_3,
    C::txtAltitudeRemaining,
    C::Label1_6,
    C::txtMinutesRemaining,
    C::Label1_7,
    C::txtReqDescentRate,
    C::btnReadFromFS,
    C::Frame1,
    C::optIAS,
    C::optTAS,
    C::optDME1,
    C::optDME2,
    C::btnReadFSDistance,
    C::Frame2,
    C::optDistDME2,
    C::optDistDME1,
};

// The build stops when a table and its count in the header part ways. A new classic control needs
// a row in kControls, a place in both orders and kControlCount raised by one; its id must stay
// below Frame3's 130, or InPanel takes it for a panel control.
static_assert(std::size(kControls) == kControlCount);
// Only lengths are compared here. A list that names one control twice and leaves another out still
// has 24 entries, so whoever edits an order has to see that each id stands in it exactly once.
static_assert(std::size(kZOrder) == kControlCount);
static_assert(std::size(kTabOrder) == kControlCount);
// The panel has a single table for its design, tab order and z-order, so one check covers it.
// Frame3 itself is one of the 25.
static_assert(std::size(kPanel) == kPanelControlCount);

// Pairs a text field with the edit box that shows it. Field and ControlId are separate enums whose
// members merely share names, so the link has to be written out and cannot be had by a cast.
struct FieldBox {
    Field field;
    ControlId box;
};

// One to one both ways: seven fields, seven boxes. The first four are the boxes noted as inputs in
// kControls, the last three the outputs. The panel's boxes are absent on purpose of the lookup:
// FieldOf answers nothing for txtPathAngle, although it is a text box too.
constexpr FieldBox kFieldBoxes[] = {
    {Field::txtMilesRemaining, C::txtMilesRemaining},
    {Field::txtSpeed, C::txtSpeed},
    {Field::txtAltitudeNow, C::txtAltitudeNow},
    {Field::txtAltitudeTarget, C::txtAltitudeTarget},
    {Field::txtAltitudeRemaining, C::txtAltitudeRemaining},
    {Field::txtMinutesRemaining, C::txtMinutesRemaining},
    {Field::txtReqDescentRate, C::txtReqDescentRate},
};

// One row per item, with the menu's own name and caption repeated in each. Rows of one menu must
// stay together, as the five of View do. An ampersand marks the access key, and the five in View
// differ: P, L, F, U and S. The text after \t is only displayed; Windows does not make F2 or F3
// work because of it. The rows do not follow the order of MenuId, so an item is known by its id
// and not by its position.
constexpr MenuDesign kMenu[] = {
    {L"mnuFile", L"&File", MenuId::mnuExit, L"mnuExit", L"E&xit"},
    {L"mnuView", L"&View", MenuId::mnuProfile, L"mnuProfile", L"Descent &profile\tF2", true},
    {L"mnuView", L"&View", MenuId::mnuPlan, L"mnuPlan", L"Descent p&lan\tF3", true},
    {L"mnuView", L"&View", MenuId::mnuFollow, L"mnuFollow", L"&Follow simulator", true},
    {L"mnuView", L"&View", MenuId::mnuUnits, L"mnuUnits", L"&Units\u2026"},
    {L"mnuView", L"&View", MenuId::mnuSecondScreen, L"mnuSecondScreen", L"&Second screen\u2026"},
    {L"mnuHelp", L"&Help", MenuId::mnuAbout, L"mnuAbout", L"&About"},
};

} // namespace

// The rows follow ControlId from Label1_0 on without a gap, so ControlIndex(id) is also the row's
// index: txtSpeed is 103, its index 3, and the fourth row is its own. A row inserted out of step
// with the enum would break that. The span points at a constant table, so it stays valid for the
// whole run.
std::span<const ControlDesign> MainControls() {
    return kControls;
}

// A control's tab index is its position in this list, not its ControlIndex: txtSpeed has tab index
// 1 but ControlIndex 3. The options differ from the design table as well, IAS and TAS coming
// before DME1 and DME2.
std::span<const ControlId> MainTabOrder() {
    return kTabOrder;
}

// Has the same 24 ids as the tab order, and the two must be edited together: leave out labels and
// outputs and both read the same, from txtMilesRemaining to optDistDME1. A label that no longer
// stands right before its box would give its caption to another one, or to none.
std::span<const ControlId> MainZOrder() {
    return kZOrder;
}

// Moving a row here changes what Tab reaches next, not just the look of the table. The follow and
// cue controls come early for that reason, though their tops of 3600 and 3960 put them below the
// figures. The rows therefore do not follow the ids: chkFollow is 149 but stands fourth, so
// ControlIndex must not be used on this table.
std::span<const ControlDesign> PanelControls() {
    return kPanel;
}

// Decides by the range of ids alone, 130 to 154, without looking into kPanel. Frame3 must stay the
// first and lblStatusDetail the last of the panel's ids in the enum: a panel control added after
// it would count as classic. ControlId::None and the classic ids, up to 123, give false.
bool InPanel(ControlId id) {
    return id >= C::Frame3 && id <= C::lblStatusDetail;
}

// Looks an id up in the classic table, then in the panel's. The reference is to a row of a
// constant table, so it may be kept for as long as the program runs.
const ControlDesign& Design(ControlId id) {
    // The braces need two elements of one type, so the array is turned into a span explicitly.
    // Only the two spans are temporary; the rows they point at are not.
    for (const auto& table : {std::span<const ControlDesign>(kControls), PanelControls()}) {
        for (const ControlDesign& control : table) {
            // The id converts implicitly to a DesignId here, and the two compare as ints. No id is
            // shared by the two tables, so the order of the search does not affect the answer.
            if (control.id == id)
                return control;
        }
    }
    // ControlId::None is in neither table and would end here with the row of Label1_0, so a caller
    // that may hold None has to test for it first.
    return kControls[0]; // unreachable for the ids above; a safe answer all the same
}

// Tells whether a control takes part in the field texts, and as which field. It may be asked about
// any id, labels and buttons included.
std::optional<Field> FieldOf(ControlId box) {
    for (const FieldBox& entry : kFieldBoxes) {
        if (entry.box == box)
            return entry.field;
    }
    // An empty result is an ordinary answer, not a failure: it is what chkFollow, Label1_5 or the
    // panel's figures get.
    return std::nullopt;
}

// A reader can build the bar in one pass, starting a new menu whenever the name differs from the
// row before: File with one item, View with five, Help with one.
std::span<const MenuDesign> MainMenu() {
    return kMenu;
}

} // namespace tarnwick
