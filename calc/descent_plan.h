// The descent plan: a chain of crossing constraints read from the pilot's lines, the path that
// meets them all (built outward from the fix), and where the aircraft stands against it.
#pragma once

#include "calc/descent_profile.h"
#include "calc/plan_lines.h"
#include "calc/plan_path.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

// One row of the plan's list: a constraint, or the slow-down's level piece.
struct PlanRow {
    std::wstring fix;        // the names, empty for none, or "slow-down"
    std::wstring miles;      // the distance as typed, or "58.1 to 38.1" for the slow-down
    std::wstring constraint; // its words, or "level at 10000"
    std::wstring path;       // the flown profile's altitude there, whole ft or m; blank once passed
    std::wstring note;       // "binds", "binds; down again at 37.7", "passed", why it is unable
    bool operator==(const PlanRow&) const = default;
};

// The texts of the plan window, in the user's notation; a figure that cannot be worked out is
// empty, as the profile's are.
struct PlanTexts {
    std::vector<PlanRow> rows; // in the order of flight: the farthest from the fix first
    std::wstring topOfDescent;
    std::wstring startDownIn; // "19.5", or "late by 2.8 NM" as the profile shows it
    std::wstring startDownTime;
    std::wstring abovePath;
    std::wstring rateOnPath;
    std::wstring nextConstraint; // "ROBIN, at or below 15000", or "30 NM, at or above 8000"
    std::wstring rateToNext;
    std::wstring angleToNext;
    // "Plan met", "Unable: ...", "Climb: no descent to plan", "Line N not understood: ...", or
    // the input that is missing ("Miles Remaining needed").
    std::wstring status;
    bool late = false;
};

// A constraint as a picture of the plan draws it.
struct PlanMark {
    enum class State { met, binds, unable, passed };
    double miles = 0;            // from the fix
    std::optional<double> lower; // feet
    std::optional<double> upper;
    std::wstring label; // its names, or its distance: "ROBIN/LIZZI", "30 NM", "56 km"
    State state = State::met;
    bool operator==(const PlanMark&) const = default;
};

struct Plan {
    PlanTexts texts;
    std::vector<PathPoint> path; // empty when the inputs give no path
    // Beyond the last corner the path rises so many feet per NM: the planned angle's.
    double rise = 0;
    // Where the aircraft is: its miles from the fix and its altitude; with the path.
    std::optional<PathPoint> aircraft;
    std::vector<PlanMark> marks; // nearest the fix first; empty when the path is
    // The slow-down's level piece, outer end first, NM from the fix, when it is in the path.
    std::optional<std::pair<double, double>> slowDown;
    // Once past the top of descent: the feet the aircraft is above the path (negative below).
    std::optional<double> abovePathFeet;
    // The plan's top of descent, NM before the fix; nothing when it has none.
    std::optional<double> topOfDescentMiles;
    // The seconds to the plan's top of descent at the speed, negative once past it.
    std::optional<double> secondsToStartDown;
    // A constraint or the slow-down is in it and every line was understood: then the cues at
    // top of descent work from the plan instead of the profile.
    bool hasFigures = false;
};

// The plan from the profile's inputs (the distance and speed as the profile uses them, the
// planned angle within its range), the constraints' text and the slow-down's option. The lines
// are read, and the texts shown, in the chosen units; the figures stay ft and NM.
Plan WorkOutPlan(const ProfileInputs& inputs, std::wstring_view constraints, bool slowDown,
                 wchar_t decimalSeparator, const Units& units = kClassicUnits);

} // namespace tarnwick
