// The pilot's constraint lines, one a line, and the words the plan says of a constraint.
#pragma once

#include "calc/units.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// So many constraints a plan takes at most: more than any arrival has, few enough that the plan
// is worked out far within a frame however much text is pasted.
inline constexpr std::size_t kMostPlanConstraints = 100;
// A word the status quotes is cut after so many characters.
inline constexpr std::size_t kLongestQuotedWord = 20;
inline constexpr std::size_t kLongestFixName = 12;
// No chart puts a constraint farther from its fix than this, in NM.
inline constexpr double kFarthestConstraintMiles = 1000;

// One constraint as the pilot wrote it: "ROBIN 60 15000B" is ROBIN, 60 NM from the fix (the
// same fix and DME station as Miles Remaining), at or below 15000 ft. Distances and altitudes
// are read in the chosen units and held in NM and feet.
struct PlanConstraint {
    std::wstring fix;            // empty when the line names none
    std::wstring distanceText;   // as typed, for the list and the status line
    double miles = 0;            // above 0
    std::optional<double> lower; // feet: at or above
    std::optional<double> upper; // feet: at or below; "at" is both the same
    // The metric flight level a limit was written as, in metres (S0840 is 8400), so that the
    // words name it beside the feet flown.
    std::optional<int> lowerLevel;
    std::optional<int> upperLevel;
};

// A line ends at a line feed, a carriage return (with a line feed after it or alone), and at the
// ends a document pasted from writes: NEL and the line and paragraph separators.
inline constexpr std::wstring_view kLineEnds = L"\n\r\u0085\u2028\u2029";

// The line of `text` that starts at `at` (at most its size), and what ends it: empty for the last.
struct TextLine {
    std::wstring_view line;
    std::wstring_view end;
    // Where the next line starts; past the text's size after the last.
    std::size_t Next(std::size_t at) const {
        return at + line.size() + std::max<std::size_t>(end.size(), 1);
    }
};
TextLine LineAt(std::wstring_view text, std::size_t at);

// The lines of the constraints box, blank lines skipped, words parted by any Unicode space. A
// line that is not understood makes `error` "Line N not understood: " and what is wrong, and
// `constraints` empty: a plan that silently dropped a constraint would be worse than none. The
// reading stops there, and at the line after the last constraint a plan takes.
struct ConstraintLines {
    std::vector<PlanConstraint> constraints; // in the order written
    std::wstring error;
};
ConstraintLines ReadConstraints(std::wstring_view text, wchar_t decimalSeparator,
                                const Units& units = kClassicUnits);

// A line typed in `from` units as it reads in `to`: each distance and altitude converted (a
// distance to a tenth, an altitude to a tenth of a metre or to whole feet), flight levels, metric
// levels, names and spacing as typed. A line not understood stays as it is.
std::wstring LineInUnits(std::wstring_view line, const Units& from, const Units& to,
                         wchar_t decimalSeparator);

// "at 15000", "at or above 8000", "at or below 15000", "between 11000 and 13000", in the
// altitude unit; a metric level by its name and the feet flown: "at or below S0840 (27600 ft)".
std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper,
                             wchar_t decimalSeparator = L'.');
std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper,
                             const Notation& notation, std::optional<int> lowerLevel = {},
                             std::optional<int> upperLevel = {});

// Whole feet, rounded as the profile rounds, after `text`.
void AppendFeet(std::wstring& text, double feet, wchar_t decimalSeparator);
std::wstring FeetText(double feet, wchar_t decimalSeparator);

} // namespace tarnwick
