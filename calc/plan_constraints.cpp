// The constraints as the path is built for them: the lines at one distance merged, and the words
// the status names one by.
#include "calc/plan_path.h"

#include "calc/number_text.h"

#include <algorithm>

namespace tarnwick {

std::wstring PathConstraint::Label(const Units& units) const {
    return fix.empty() ? distanceText + L" " + DistanceUnitName(units) : fix;
}

std::wstring PathConstraint::Words(const Notation& notation) const {
    return ConstraintWords(lower, upper, notation, lowerLevel, upperLevel);
}

std::wstring PathConstraint::Named(const Notation& notation) const {
    return Label(notation.units) + L" " + Words(notation);
}

void PathConstraint::Unable(std::wstring why, const Notation& notation, bool withWords) {
    if (!unable.empty())
        return;
    unable = L"Unable: " + (withWords ? Named(notation) : Label(notation.units)) + L" " + why;
    note = std::move(why);
}

std::vector<PathConstraint> MergeConstraints(std::vector<PlanConstraint> read,
                                             double milesRemaining) {
    // Nearest the fix first, lines at one distance in the order written. Pilots write a chain in
    // the order it is flown, farthest first: then a reversal sorts it.
    std::vector<PlanConstraint*> order;
    order.reserve(read.size());
    for (PlanConstraint& line : read)
        order.push_back(&line);
    const auto notFarther = [](const PlanConstraint& a, const PlanConstraint& b) {
        return a.miles <= b.miles;
    };
    if (std::adjacent_find(read.begin(), read.end(), notFarther) == read.end())
        std::reverse(order.begin(), order.end());
    else
        std::stable_sort(
            order.begin(), order.end(),
            [](const PlanConstraint* a, const PlanConstraint* b) { return a->miles < b->miles; });
    std::vector<PathConstraint> merged;
    merged.reserve(order.size());
    for (PlanConstraint* next : order) {
        PlanConstraint& line = *next;
        if (merged.empty() || merged.back().miles != line.miles) {
            PathConstraint first;
            first.fix = std::move(line.fix);
            first.distanceText = std::move(line.distanceText);
            first.miles = line.miles;
            first.lower = line.lower;
            first.upper = line.upper;
            first.lowerLevel = line.lowerLevel;
            first.upperLevel = line.upperLevel;
            merged.push_back(std::move(first));
            continue;
        }
        PathConstraint& here = merged.back();
        if (!line.fix.empty())
            here.fix += (here.fix.empty() ? L"" : L"/") + line.fix;
        // The binding limit keeps the name it was written with.
        if (line.lower && (!here.lower || *line.lower > *here.lower)) {
            here.lower = line.lower;
            here.lowerLevel = line.lowerLevel;
        }
        if (line.upper && (!here.upper || *line.upper < *here.upper)) {
            here.upper = line.upper;
            here.upperLevel = line.upperLevel;
        }
    }
    for (PathConstraint& c : merged) {
        c.conflicting = c.lower && c.upper && *c.lower > *c.upper;
        c.ahead = c.miles <= milesRemaining;
        c.atAircraft = c.ahead && milesRemaining - c.miles < kAtAircraftMiles;
    }
    return merged;
}

std::wstring NeedsAngle(double degrees, double limit, wchar_t decimalSeparator) {
    const std::wstring shown = FormatFixed(degrees, 1, decimalSeparator);
    const bool atLimit = shown == FormatFixed(limit, 1, decimalSeparator);
    return (atLimit ? L"needs more than " : L"needs ") + shown + L"\u00B0";
}

} // namespace tarnwick
