// The page's figures taken from the same texts and captions the windows show.
#include "app/presenter/page_snapshot_of.h"

#include "app/form/main_design.h"
#include "app/form/plan_form.h"
#include "app/form/units_form.h"

#include <algorithm>

namespace tarnwick {
namespace {

// A caption without its access key's ampersand.
std::wstring Shown(std::wstring_view caption) {
    std::wstring shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An ampersand is dropped and the character after it kept without a look, so "&&" comes
        // out as one "&". A last ampersand has nothing after it and stays.
        if (caption[i] == L'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Each box's label is the control designed just before it.
template <typename Control>
const wchar_t* LabelBefore(std::span<const Control> controls, auto box) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [box](const Control& control) { return control.id == box; });
    // The first control has none before it, and a box not found has no place in the design: both
    // get an empty label. A control put between a label and its box would become the label.
    return found == controls.begin() || found == controls.end() ? L"" : (found - 1)->caption;
}

// The page lists its classic figures in this order. What FieldOf gives for each is dereferenced
// untested, so a box without a field can't be listed here.
constexpr ControlId kClassicOutputs[] = {
    ControlId::txtAltitudeRemaining, ControlId::txtMinutesRemaining, ControlId::txtReqDescentRate};

} // namespace

page::Snapshot PageSnapshotOf(const DescentFigures& figures, const FieldTexts& classic,
                              wchar_t decimalSeparator, bool offPath) {
    page::Snapshot snapshot;
    const PlanTexts& texts = figures.plan.texts;
    snapshot.status = texts.status;
    for (const PlanOutput& output : PlanOutputs())
        snapshot.plan.push_back(
            {Shown(UnitCaption(LabelBefore(PlanControls(), output.box), figures.units)),
             texts.*output.text});
    for (const ControlId box : kClassicOutputs)
        snapshot.classic.push_back(
            {Shown(UnitCaption(LabelBefore(MainControls(), box), figures.units)),
             classic.Text(*FieldOf(box))});
    snapshot.picture = figures.plan;
    snapshot.decimalSeparator = decimalSeparator;
    snapshot.offPath = offPath;
    // The texts are already in the chosen units, but the picture's plan is in feet and NM, so its
    // scale goes along: 3.28084 ft to a metre.
    snapshot.units = ScaleOf(figures.units);
    return snapshot;
}

} // namespace tarnwick
