// The descent plan: a chain of crossing constraints read from the pilot's lines, the path that
// meets them all (built outward from the fix), and where the aircraft stands against it.
#pragma once

#include "calc/descent_profile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The speed limit below 10,000 ft, and how far a slow-down to it takes: 1 NM per 10 kt.
inline constexpr double kSlowDownAltitude = 10000;
inline constexpr double kSlowDownSpeed = 250;
inline constexpr double kSlowDownKnotsPerMile = 10;
// No piece of the path may be steeper than this, judged exactly.
inline constexpr double kSteepestPlanAngle = 6.0;

// One constraint as the pilot wrote it: "ROBIN 60 15000B" is ROBIN, 60 NM from the fix (the
// same fix and DME station as Miles Remaining), at or below 15000 ft.
struct PlanConstraint {
    std::wstring fix;            // empty when the line names none
    std::wstring distanceText;   // as typed, for the list and the status line
    double miles = 0;            // above 0
    std::optional<double> lower; // feet: at or above
    std::optional<double> upper; // feet: at or below; "at" is both the same
};

// The lines of the constraints box, blank lines skipped. A line that is not understood makes
// `error` "Line N not understood: " and what is wrong, and `constraints` empty: a plan that
// silently dropped a constraint would be worse than none.
struct ConstraintLines {
    std::vector<PlanConstraint> constraints; // in the order written
    std::wstring error;
};
ConstraintLines ReadConstraints(std::wstring_view text, wchar_t decimalSeparator);

// "at 15000", "at or above 8000", "at or below 15000", "between 11000 and 13000".
std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper);

// A corner of the path: its distance from the fix and its altitude. The path runs from the fix
// (0 NM, the target altitude) outward, never falling; beyond its last corner it rises at the
// planned angle.
struct PathPoint {
    double miles;
    double feet;
    bool operator==(const PathPoint&) const = default;
};

// One row of the plan's list: a constraint, or the slow-down's level piece.
struct PlanRow {
    std::wstring fix;        // the name, empty for none, or "slow-down"
    std::wstring miles;      // the distance as typed, or "58.1 to 38.1" for the slow-down
    std::wstring constraint; // its words, or "level at 10000"
    std::wstring path;       // the path's altitude there, whole feet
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
    std::wstring status; // "Plan met", "Unable: ...", "Line N not understood: ..."
    bool late = false;
};

struct Plan {
    PlanTexts texts;
    std::vector<PathPoint> path; // empty when the inputs give no path
    // The seconds to the plan's top of descent at the speed, negative once past it.
    std::optional<double> secondsToStartDown;
    // The plan's top of descent, NM before the fix; nothing when it has none.
    std::optional<double> topOfDescentMiles;
    // A constraint or the slow-down is in it and every line was understood: then the cues at
    // top of descent work from the plan instead of the profile.
    bool hasFigures = false;
};

// The plan from the profile's inputs (the distance and speed as the profile uses them, the
// planned angle within its range), the constraints' text and the slow-down's option.
Plan WorkOutPlan(const ProfileInputs& inputs, std::wstring_view constraints, bool slowDown,
                 wchar_t decimalSeparator);

} // namespace tarnwick
