// The main window as designed: its controls with kind, caption and place in twips, its tab order
// and its menu. The layout is changed here and nowhere else.
#pragma once

#include "app/form/control_design.h"
#include "calc/field_texts.h"

#include <cstddef>
#include <optional>
#include <span>

namespace tarnwick {

// Control ids start above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
enum class ControlId : int {
    None = 0,
    Label1_0 = 100,
    txtMilesRemaining,
    Label1_5,
    txtSpeed,
    Label1_1,
    txtAltitudeNow,
    Label1_2,
    txtAltitudeTarget,
    Label1_3,
    txtAltitudeRemaining,
    Label1_6,
    txtMinutesRemaining,
    Label1_7,
    txtReqDescentRate,
    btnReadFromFS,
    Frame1,
    optDME1,
    optDME2,
    optIAS,
    optTAS,
    btnReadFSDistance,
    Frame2,
    optDistDME1,
    optDistDME2,

    // The descent profile panel below the classic controls; shown on request.
    Frame3 = 130,
    lblPathAngle,
    txtPathAngle,
    lblPathAngleNeeded,
    txtPathAngleNeeded,
    lblExactRate,
    txtExactRate,
    lblPlannedRate,
    txtPlannedRate,
    lblTopOfDescent,
    txtTopOfDescent,
    lblStartDownIn,
    txtStartDownIn,
    lblStartDownTime,
    txtStartDownTime,
    lblVerticalSpeed,
    txtVerticalSpeed,
    lblGroundSpeed,
    txtGroundSpeed,
    chkFollow,
    lblFollowPeriod,
    txtFollowPeriod,
    chkCues,
    lblStatus,
    lblStatusDetail,
};

inline constexpr std::size_t kControlCount = 24;
inline constexpr std::size_t kPanelControlCount = 25;

// 0 for the first control, up to kControlCount - 1.
inline std::size_t ControlIndex(ControlId id) {
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(ControlId::Label1_0);
}

// The client area, in twips.
inline constexpr int kClientWidthTwips = 5550;
inline constexpr int kClientHeightTwips = 3840;
// The profile panel adds this much below it when shown; its controls' tops count from there.
inline constexpr int kPanelHeightTwips = 4995;

// Every control in the order of the design table.
std::span<const ControlDesign> MainControls();

// Every control, lowest tab index first, as designed.
std::span<const ControlId> MainTabOrder();
// The order the controls are made in, their z-order: the tab order with each label moved right
// before its box, which gives the box its accessible name; the focusable ones keep their order.
std::span<const ControlId> MainZOrder();

// The profile panel's controls, lowest tab index first, which is also their creation order and
// their z-order.
std::span<const ControlDesign> PanelControls();
bool InPanel(ControlId id);

// The design of a classic or a panel control.
const ControlDesign& Design(ControlId id);

// The field a box shows; nothing for the other controls.
std::optional<Field> FieldOf(ControlId box);

enum class MenuId : int {
    mnuExit = 200,
    mnuAbout,
    mnuProfile,
    mnuFollow,
    mnuPlan,
    mnuUnits,
    mnuCopyPicture, // no item: the plan window's Ctrl+Shift+C, beside its picture's own menu
    mnuSecondScreen,
};

// One item of the menu bar; items of one menu follow each other, under its name and caption.
struct MenuDesign {
    const wchar_t* name;
    const wchar_t* caption;
    MenuId item;
    const wchar_t* itemName;
    const wchar_t* itemCaption; // a tab, then its shortcut key's name, where it has one
    bool checkItem = false;     // shows a check mark while what it turns on is on
};

std::span<const MenuDesign> MainMenu();

} // namespace tarnwick
