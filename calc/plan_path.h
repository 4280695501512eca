// The descent plan's path as corners from the fix outward, the constraints as the plan uses them,
// and the path built through them with what each one's note and the status say.
#pragma once

#include "calc/plan_lines.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

// The speed limit below 10,000 ft, and how far a slow-down to it takes: 1 NM per 10 kt.
inline constexpr double kSlowDownAltitude = 10000;
inline constexpr double kSlowDownSpeed = 250;
inline constexpr double kSlowDownKnotsPerMile = 10;
// No piece of the path may be steeper than this, or than the planned angle, judged exactly.
inline constexpr double kSteepestPlanAngle = 6.0;

// A corner of the path: its distance from the fix and its altitude.
struct PathPoint {
    double miles;
    double feet;
    bool operator==(const PathPoint&) const = default;
};

// The altitude at `miles` of a path given by its corners from the fix outward (at least one),
// rising `rise` feet per NM beyond the last; its corners are found by halves.
double FeetOnPath(std::span<const PathPoint> corners, double rise, double miles);
// The point nearest the fix where such a path reaches `feet` (0 at or below its first corner's).
double MilesWherePathReaches(std::span<const PathPoint> corners, double rise, double feet);

// The path runs from the fix (0 NM, the target altitude) outward, never falling; beyond its last
// corner it rises at the planned angle.
class PlanPath {
public:
    PlanPath(double targetFeet, double feetPerMile) : rise_(feetPerMile) {
        points_.push_back({0, targetFeet});
    }

    const PathPoint& Last() const { return points_.back(); }
    double Rise() const { return rise_; }
    const std::vector<PathPoint>& Points() const { return points_; }

    // The planned path from the last corner outward.
    double Planned(double miles) const { return Last().feet + rise_ * (miles - Last().miles); }
    // Where the planned path from the last corner reaches `feet`.
    double Reaches(double feet) const { return Last().miles + (feet - Last().feet) / rise_; }

    // A corner farther out; one at the last corner's distance raises it, one nearer is none.
    void Add(PathPoint point);
    // Back to the first `count` corners.
    void Truncate(std::size_t count) { points_.resize(count); }

    double FeetAt(double miles) const { return FeetOnPath(points_, rise_, miles); }
    // Feet per NM outward of the piece at `miles`; at a corner, the piece towards the fix.
    double SlopeAt(double miles) const;
    // The point nearest the fix where the path reaches `feet` (at or above the target's).
    double MilesWhereItReaches(double feet) const {
        return MilesWherePathReaches(points_, rise_, feet);
    }
    // The altitude flown at `miles` from an aircraft at `now`: level at it until the path comes
    // up to it; in a climb, the path.
    double FlownAt(double miles, double now) const {
        const double feet = FeetAt(miles);
        return now < points_.front().feet ? feet : std::min(feet, now);
    }

private:
    // The piece that `miles` lies on: the index of its outer corner, or the count beyond the last.
    std::size_t PieceAt(double miles) const;

    double rise_;
    std::vector<PathPoint> points_;
};

// The constraints as the plan uses them: one at each distance, nearest the fix first.
struct PathConstraint {
    std::wstring fix;          // every name written at this distance, joined by "/"
    std::wstring distanceText; // the first line's, as typed
    double miles = 0;
    std::optional<double> lower;   // the highest lower limit written here
    std::optional<double> upper;   // the lowest upper limit written here
    std::optional<int> lowerLevel; // the metric levels those were written as, in metres
    std::optional<int> upperLevel;
    bool conflicting = false;
    bool ahead = false;      // at or nearer the fix than the aircraft
    bool atAircraft = false; // ahead, but so near that it is judged by the altitude now
    std::wstring note;
    std::wstring unable; // the status's words when it cannot be met

    // The name, or the distance when it has none: "ROBIN/LIZZI", "30 NM".
    std::wstring Label(const Units& units) const;
    // Its limits' words: "at or below 15000".
    std::wstring Words(const Notation& notation) const;
    // Both, as the status names it: "ROBIN at or below 15000".
    std::wstring Named(const Notation& notation) const;
    // The first reason stands: the note beside it and the status's words, which name the
    // constraint with its words unless the reason says enough without them.
    void Unable(std::wstring why, const Notation& notation, bool withWords = true);
};

// A constraint nearer the aircraft than this is where the aircraft is.
inline constexpr double kAtAircraftMiles = 0.05;

std::vector<PathConstraint> MergeConstraints(std::vector<PlanConstraint> read,
                                             double milesRemaining);

// "needs 8.4°", or "needs more than 6.0°" where a tenth would show the limit itself.
std::wstring NeedsAngle(double degrees, double limit, wchar_t decimalSeparator);

struct PathRules {
    double targetFeet;
    double rise;                         // feet per NM at the planned angle
    double steepestAngle;                // degrees
    std::optional<double> slowDownMiles; // the level piece's length, when it is due
    Notation notation;
    PathPoint aircraft; // its distance from the fix and its altitude now
};

struct BuiltPath {
    PlanPath path;
    // The slow-down's level piece, outer end first, once it is in the path.
    std::optional<std::pair<double, double>> slowDown;
    // Where the slow-down was to go but did not fit: the constraint's distance, or the
    // aircraft's when no path from it has room.
    std::optional<double> slowDownMissedAt;
    // The constraint nearest the fix at which no path through it and those inside it exists.
    std::optional<std::size_t> firstUnable;
    // A path from the fix has room for the slow-down, but none from the aircraft has.
    bool slowDownUnableFromHere = false;
};

// The path through every constraint ahead, decided exactly: each that no path from the fix can
// meet, and each that none from the aircraft can, is unable with why; the path shown is one a
// pilot can fly, meeting all that can be met and coming as close as the steepest angle allows to
// the rest, whose notes say by how much. Every other constraint ahead gets its note: "binds",
// "binds; down again at 37.7", or none.
BuiltPath BuildPath(std::vector<PathConstraint>& constraints, const PathRules& rules);

// The angle of a rise of `feetPerMile` for every NM, and back.
double AngleOfRise(double feetPerMile);
double RiseOfAngle(double degrees);

} // namespace tarnwick
