// The plan's corridor, in feet and NM from the fix, free of any text: whether a path through the
// constraints exists (from the fix, and from the aircraft), where the slow-down's level piece can
// lie, and the path of the plan's own shape inside the altitudes a path can have.
//
// A path never climbs toward the fix and rises outward at most the steepest rise, so the
// altitudes it can have at each distance form one interval: an upper limit holds for every
// nearer distance, a lower limit less the steepest rise for every nearer distance too, and both
// carry outward from the fix the same way. Every decision here is a sweep over those intervals,
// and the level piece's two ends at 10,000 ft change feasibility only at points each constraint
// gives, so the places it can lie are worked out as closed spans, not searched for.
#pragma once

#include "calc/plan_path.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace tarnwick {

inline constexpr double kNoFloor = -std::numeric_limits<double>::infinity();
inline constexpr double kNoCeiling = std::numeric_limits<double>::infinity();

// Altitudes are compared with this much room, so that a limit the path was built to counts as
// met whatever the last bit of the arithmetic.
inline constexpr double kFeetTolerance = 1e-6;

// A constraint's limits at its distance: kNoFloor or kNoCeiling where it has none.
struct Gate {
    double miles;
    double lower;
    double upper;
    bool operator==(const Gate&) const = default;
};

struct Descent {
    double targetFeet;
    double rise;     // feet per NM outward at the planned angle
    double steepest; // feet per NM outward at the steepest angle a piece may have
};

// A closed span of distances from the fix.
struct Span {
    double from;
    double to;
    bool operator==(const Span&) const = default;
};

// Where a path from the fix first cannot go on: the gate, and whether it would need a climb (a
// ceiling under a floor nearer the fix, or the target) or a steeper rise, and how steep.
struct Unreachable {
    std::size_t gate;
    bool climb = false;
    double neededRise = 0; // feet per NM, for a floor too high
};

// The gates are nearest the fix first, at distinct distances, each with lower <= upper, and all
// nearer the fix than the aircraft when one is given.

// The first gate at which no path from the fix through it and the gates inside it exists.
std::optional<Unreachable> FirstUnreachable(std::span<const Gate> gates, const Descent& descent);

// The same gates made passable, nearest the fix first: a floor no path reaches lowered to the
// highest a path can have there, a ceiling under what it must have raised to the lowest. The
// gates that had to give are named, in order.
std::vector<Unreachable> MakePassable(std::vector<Gate>& gates, const Descent& descent);

// The outer ends (farther from the fix) that the slow-down's level piece of `level` NM at
// 10,000 ft can have on a path through the gates from the fix; with an aircraft, on a path that
// goes on to the aircraft's altitude at its distance. Nearest the fix first; empty when the level
// piece fits nowhere.
std::vector<Span> LevelPlaces(std::span<const Gate> gates, const Descent& descent, double level,
                              std::optional<PathPoint> aircraft);

// Whether a path through the gates exists from the fix, with the level piece when one is given;
// with an aircraft, on to the aircraft's own altitude at its distance.
bool PathExists(std::span<const Gate> gates, const Descent& descent, std::optional<double> level,
                std::optional<PathPoint> aircraft);

// Where a path of corners first reaches `feet` outward from the fix, and the outer end of the
// stretch it holds at that altitude.
Span StretchAt(std::span<const PathPoint> corners, double rise, double feet);

// The point of `spans` nearest `wanted`; the spans are not empty.
double Nearest(std::span<const Span> spans, double wanted);

// The path of the plan's shape through passable gates, as corners from the fix outward (beyond
// the last it rises at the planned angle): the planned angle wherever that keeps inside the
// altitudes a path can have, held level at a ceiling it would pass above, and where it would
// pass below a floor one steeper angle, the shallowest that meets every floor it passes, bent
// only where a ceiling leaves no straight way.
std::vector<PathPoint> ShapeThrough(std::span<const Gate> gates, const Descent& descent);

// Where the plan's shape puts the level piece's outer end: where the shape first reaches
// 10,000 ft, with the level piece laid outward from there and the gates beyond it moved out by
// its length, or the outer end of a level stretch at 10,000 ft the shape holds anyway when that
// is long enough.
double LevelWanted(std::span<const Gate> gates, const Descent& descent, double level);

// The gates with the level piece's two ends at 10,000 ft among them; `outerEnd` is one of
// LevelPlaces's.
std::vector<Gate> WithLevel(std::span<const Gate> gates, double outerEnd, double level);

} // namespace tarnwick
