// The descent plan window's portable half: its design table, its layout in pixels for any client
// size, what it remembers, and the plan from the classic boxes, the planned angle and its own box.
#pragma once

#include "app/form/control_design.h"
#include "app/form/profile_form.h"
#include "base/geometry.h"
#include "calc/descent_plan.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
enum class PlanControlId : int {
    lblConstraints = 100,
    txtConstraints,
    chkSlowDown,
    lstPlan,
    picProfile,
    lblTopOfDescent,
    txtTopOfDescent,
    lblStartDownIn,
    txtStartDownIn,
    lblStartDownTime,
    txtStartDownTime,
    lblAbovePath,
    txtAbovePath,
    lblRateOnPath,
    txtRateOnPath,
    lblNextConstraint,
    txtNextConstraint,
    lblRateToNext,
    txtRateToNext,
    lblAngleToNext,
    txtAngleToNext,
    lblStatus,
};

inline constexpr std::size_t kPlanControlCount = 22;

// How a control follows the window once it is larger than designed. The extra width widens
// every control that reaches the right margin; of the extra height the list and the picture take
// half each, and whatever lies below each moves down by as much.
enum class PlanGrowth {
    None,     // above the constraints box: stays where designed
    Wide,     // the constraints box and the option: wider
    List,     // wider, and taller by its half
    Picture,  // wider, lower by the list's half and taller by the rest
    Foot,     // lower by all of it
    FootWide, // lower by all of it, and wider
};

// The most characters the constraints box takes, typed, pasted, set by a message or read from
// the store: some thousands of lines, far more than a plan reads.
inline constexpr int kPlanConstraintsLimit = 16000;
// Said after the plan's status, from a text cut to the limit until the next edit.
inline constexpr wchar_t kPlanCutNote[] = L"Only the first 16,000 characters were kept";

// A text for the constraints box within the limit: a longer one is cut at the end of the last
// whole line that fits (or at the limit itself, when not one line does), and says it was.
struct KeptConstraints {
    std::wstring text;
    bool cut = false;
};
KeptConstraints KeepWithinLimit(std::wstring_view text);
// The status line's text: the plan's status, and the note of a cut after it while it stands.
std::wstring PlanStatusLine(const std::wstring& status, bool cut);

// The client area as designed, which is also the least it may be, in twips.
inline constexpr int kPlanClientWidthTwips = 8880;
inline constexpr int kPlanClientHeightTwips = 8640;

// Every control in its creation order, which is its z-order and its tab order: each label right
// before its box, so that a screen reader names the box after it.
std::span<const ControlDesign> PlanControls();
const ControlDesign& PlanDesign(PlanControlId id);
// 0 for the first control, up to kPlanControlCount - 1.
constexpr std::size_t PlanControlIndex(PlanControlId id) {
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(PlanControlId::lblConstraints);
}
PlanGrowth PlanGrowthOf(PlanControlId id);

// One column of the plan's list: its heading, the row's text it shows, and what decides its
// width: the widest of its heading and the longest texts a row may put in it, measured in the
// list's font, and never less than its least width.
struct PlanColumnDesign {
    const wchar_t* caption;
    int leastWidth; // twips
    bool rightAligned;
    std::wstring PlanRow::*text;
    std::array<const wchar_t*, 3> longest; // nullptr where a column has fewer
};
std::span<const PlanColumnDesign> PlanColumns();

// Each figure box with the plan's text it shows.
struct PlanOutput {
    PlanControlId box;
    std::wstring PlanTexts::*text;
};
std::span<const PlanOutput> PlanOutputs();

PixelSize PlanClientSize(unsigned dpi);
// Where a control goes in a client area of `client` pixels, as its growth has it; one smaller
// than designed counts as the designed one.
PixelRect PlanControlRect(const ControlDesign& control, PixelSize client, unsigned dpi);
// What a list view takes beside a column's text, at 96 dpi: its margins either side of it in the
// cells and in the heading.
inline constexpr int kPlanColumnMarginAt96 = 16;
// The pixels a column needs at `dpi` whose widest text measures `widestText` pixels.
int PlanColumnNeed(const PlanColumnDesign& column, int widestText, unsigned dpi);
// Each column's width in a list `room` pixels across: what it needs, and of what the list has
// beyond all their needs an even share, the pixels that do not share out evenly to the first
// columns. A list narrower than their needs gives each what it needs, and scrolls.
std::vector<int> SharePlanColumns(std::span<const int> needs, int room);

// Where the window goes when it has no remembered place on a monitor: beside the main window's
// frame on the right where the monitor's work area has room, else on its left, else against the
// area's right edge; level with its top, raised as far as it must to show whole.
PixelRect DefaultPlanPlace(PixelRect mainFrame, PixelSize frameSize, PixelRect workArea);
// Where the plan window goes: its remembered place (on a monitor), never smaller than `least`,
// unless that lies over the main window (a change of DPI widens the main window under it), when
// it goes beside the main window at its size, as on a first start; with none remembered, beside
// the main window at `least`.
PixelRect PlanWindowPlace(std::optional<PixelRect> remembered, PixelRect mainFrame, PixelSize least,
                          PixelRect workArea);

inline constexpr wchar_t kPlanSection[] = L"plan";
inline constexpr wchar_t kPlanShownKey[] = L"shown";
inline constexpr wchar_t kPlanLeftKey[] = L"left";
inline constexpr wchar_t kPlanTopKey[] = L"top";
inline constexpr wchar_t kPlanWidthKey[] = L"width";
inline constexpr wchar_t kPlanHeightKey[] = L"height";
inline constexpr wchar_t kPlanConstraintsKey[] = L"constraints";
inline constexpr wchar_t kPlanSlowDownKey[] = L"slowdown";

// What the plan is worked out from while its window is not made: read at start.
struct PlanSettings {
    bool shown = false;
    std::wstring constraints;    // the box's text, lines and all, within the limit
    bool constraintsCut = false; // the stored text was longer, and was cut
    bool slowDown = false;
};

// Hidden, no constraints, no slow-down, until the user says otherwise.
PlanSettings LoadPlanSettings(SettingsStore& store);
// The window's frame in screen pixels as it was left; nothing when none was stored whole, or the
// stored one has no size.
std::optional<PixelRect> LoadPlanPlace(SettingsStore& store);
void SavePlanShown(SettingsStore& store, bool shown);
void SavePlanPlace(SettingsStore& store, const PixelRect& frame);
void SavePlanConstraints(SettingsStore& store, const std::wstring& constraints);
void SavePlanSlowDown(SettingsStore& store, bool slowDown);

} // namespace tarnwick
