// The descent profile: path angle, rates, top of descent and start-down point, as values and texts.
#pragma once

#include "calc/units.h"

#include <optional>
#include <string>

namespace tarnwick {

inline constexpr double kFeetPerNauticalMile = 6076.12;

// The planned path angle in degrees when its box is left empty.
inline constexpr double kDefaultPathAngle = 3.0;
// The planned angles accepted, degrees, both ends included: every descent an aircraft flies fits,
// and "30" typed for "3.0" gives blanks instead of a profile that looks plausible.
inline constexpr double kShallowestPathAngle = 0.1;
inline constexpr double kSteepestPathAngle = 10.0;

// "Planned angle: 0.1 to 10°", in the user's notation: what a planned angle outside them shows.
std::wstring PathAngleRangeNote(wchar_t decimalSeparator);

// The classic boxes' four input texts and the planned angle's text.
struct ProfileInputTexts {
    std::wstring altitudeNow;
    std::wstring altitudeTarget;
    std::wstring speed;
    std::wstring milesRemaining;
    std::wstring pathAngle; // empty or only spaces: kDefaultPathAngle
};

// The numbers the profile is worked out from. No range is checked yet, so that a ground speed
// can take the typed speed's place before ComputeProfile.
struct ProfileInputs {
    std::optional<double> altitudeNow;    // ft
    std::optional<double> altitudeTarget; // ft
    std::optional<double> speed;          // kt
    std::optional<double> milesRemaining; // NM
    std::optional<double> pathAngle;      // degrees
};

// Each text's exact value (12.5 NM counts as 12.5, not 12); empty for a text that is no number.
ProfileInputs ReadProfileInputs(const ProfileInputTexts& texts, wchar_t decimalSeparator);

// One figure of the profile: a number, the word "climb" where a descent figure would stand, or
// blank when an input it needs is missing or its value is not finite or 1e15 or more in size.
struct ProfileFigure {
    enum class Kind { blank, number, climb };
    Kind kind = Kind::blank;
    double value = 0; // Kind::number only
};

// With h = now - target, d = miles, v = speed and θ = planned angle, a figure is blank unless
// every input named beside it is usable: h finite, d > 0, v > 0, θ within the accepted angles.
// When h < 0 the figures that use h read "climb", but for the start-down seconds, which stay
// blank beside the start-down miles' word. When h == 0 (level at the target) the angle, the exact
// rate and the top of descent are 0, and there is no start-down point: both start-down figures
// are blank.
struct ProfileFigures {
    ProfileFigure pathAngle;        // degrees needed from here to the fix (h, d)
    ProfileFigure exactRate;        // ft/min needed over the exact time to the fix (h, d, v)
    ProfileFigure plannedRate;      // ft/min that flies θ (v, θ)
    ProfileFigure topOfDescent;     // NM before the fix where θ reaches the target (h, θ)
    ProfileFigure startDownMiles;   // NM from here to there, negative when past it (h, d, θ)
    ProfileFigure startDownSeconds; // the same at the speed, negative when past it (h, d, θ, v)
};

// The speed is the one in `inputs`: the typed one, or a ground speed put in its place.
ProfileFigures ComputeProfile(const ProfileInputs& inputs);

// The texts beside the panel's labels: numbers without their units, "climb", or empty. Rates
// are whole ft/min or m/s to a tenth, distances NM or km to a tenth.
struct ProfileTexts {
    std::wstring pathAngle;     // one decimal: "2.5"
    std::wstring exactRate;     // whole: "2000"
    std::wstring plannedRate;   // whole: "2388"
    std::wstring topOfDescent;  // one decimal: "100.5"
    std::wstring startDownIn;   // one decimal: "19.5", or "late by 10.5 NM" when late
    std::wstring startDownTime; // minutes:seconds: "2:36"; empty when late
    // The start-down point is at least 0.05 NM behind, so a figure rounded to a tenth shows it:
    // startDownIn then carries its own unit. Less than that reads "0.0", start down now.
    bool late = false;
};

// Rounds like the classic boxes: FormatFixed, halves away from zero; in the chosen units.
ProfileTexts FormatProfile(const ProfileFigures& figures, wchar_t decimalSeparator);
ProfileTexts FormatProfile(const ProfileFigures& figures, const Notation& notation);

// Whole seconds, halves up, as minutes:seconds with two second digits ("2:36", "61:05"); empty
// for a negative, non-finite or out-of-range count.
std::wstring FormatMinutesSeconds(double seconds);

} // namespace tarnwick
