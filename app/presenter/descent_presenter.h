// Every figure beside the classic ones, worked out once for each change of what they come from:
// the profile, the plan, and the start-down point the cues work from. The windows only show it.
#pragma once

#include "app/form/profile_form.h"
#include "app/picture/profile_scene.h"
#include "calc/descent_plan.h"
#include "calc/field_texts.h"

#include <optional>
#include <string>

namespace tarnwick {

// What the figures come from besides the classic boxes: the panel's planned angle, what the
// simulator says, the plan's lines and option, and the user's notation.
struct DescentInputs {
    std::wstring pathAngle;
    SimAside aside;
    std::wstring constraints;
    bool slowDown = false;
    wchar_t decimalSeparator = L'.';
};

// The units the boxes and the lines are read in and every figure is shown in.
struct UnitsInUse {
    Units units;
};

// Where the aircraft starts down: the plan's point when the plan has figures, else the
// profile's; nothing when there is none (in a climb, level at the target, an input missing).
struct StartDownPoint {
    std::optional<double> seconds; // at the speed, negative once past it
    std::optional<double> topOfDescentMiles;
    // Once past it: the feet the aircraft is above the path it started down on (negative below).
    std::optional<double> abovePathFeet;
    bool operator==(const StartDownPoint&) const = default;
};

struct DescentFigures {
    // The panel's texts. While the plan has figures its top of descent and start-down point
    // stand in the profile's, so that two start-down points never sit side by side.
    ProfileTexts profile;
    bool planned = false; // the panel's labels then say "plan"
    Plan plan;
    StartDownPoint startDown;
    Units units; // those every text above is in
};

DescentFigures PresentDescent(const FieldTexts& classic, const DescentInputs& inputs,
                              const UnitsInUse& units = {});

// The panel's labels that name whose figures they are.
struct StartDownLabels {
    const wchar_t* topOfDescent;
    const wchar_t* startDownIn;
    const wchar_t* startDownTime;
};
StartDownLabels StartDownLabelsFor(bool planned);

// The chosen altitude and distance units as the plan's picture draws its figures (ft and NM) in
// them: so many feet or NM make one unit shown, and its name.
SceneUnits ScaleOf(const Units& units);

} // namespace tarnwick
