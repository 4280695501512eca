// The plan's path: its corners, the constraints merged at each distance, the path built outward
// from the fix one constraint at a time with the slow-down never left out, and the check.
#include "calc/plan_path.h"

#include "calc/descent_profile.h"
#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

// Altitudes are compared with this much room, so that a limit the path was built to counts as
// met whatever the last bit of the arithmetic.
constexpr double kFeetTolerance = 1e-6;

// The angle of a climb of `feetPerMile` for every NM outward.
double AngleOf(double feetPerMile) {
    return std::atan(feetPerMile / kFeetPerNauticalMile) * 180 / std::numbers::pi;
}

bool AtSlowDownAltitude(double feet) {
    return std::fabs(feet - kSlowDownAltitude) <= kFeetTolerance;
}

// A straight piece from `from` rising `slope` feet per NM outward, with the slow-down's level
// piece of `level` NM in it where it reaches 10,000 ft: its two parts equally steep.
struct Piece {
    PathPoint from;
    double slope;
    std::optional<double> level;

    double LevelStart() const { return from.miles + (kSlowDownAltitude - from.feet) / slope; }

    double FeetAt(double miles) const {
        if (!level || miles <= LevelStart())
            return from.feet + slope * (miles - from.miles);
        if (miles <= LevelStart() + *level)
            return kSlowDownAltitude;
        return from.feet + slope * (miles - from.miles - *level);
    }

    // The slope that brings it to `to`: the level piece takes none of the climb.
    static double SlopeTo(PathPoint from, PathPoint to, std::optional<double> level) {
        return (to.feet - from.feet) / (to.miles - from.miles - level.value_or(0));
    }
};

// How one steeper piece came out.
struct PieceResult {
    double steepest = 0; // degrees, the steepest part
    bool noRoom = false; // the level piece did not fit in it
    bool levelIn = false;
    std::vector<std::size_t> bends; // the nearer constraints it was bent at
};

class Builder {
public:
    Builder(const PathRules& rules, bool levelEndsAtCorner)
        : rules_(rules), path_(rules.targetFeet, rules.rise),
          levelEndsAtCorner_(levelEndsAtCorner) {}

    void Build(std::vector<PathConstraint>& constraints) {
        for (std::size_t i = 0; i < constraints.size(); ++i) {
            PathConstraint& c = constraints[i];
            if (!c.ahead)
                continue;
            if (c.conflicting) {
                c.note = L"conflicting limits";
                c.unable = L"Unable: conflicting limits at " + c.distanceText + L" " +
                           DistanceUnitName(rules_.notation.units);
                continue;
            }
            if (c.miles <= path_.Last().miles)
                continue; // within the level piece: only checked
            Apply(i, constraints);
        }
        if (Pending())
            PlaceLevel(path_.Reaches(kSlowDownAltitude));
    }

    BuiltPath Finished() const { return {path_, slowDown_, slowDownMissedAt_}; }
    // The level piece was to start at a corner at exactly 10,000 ft and left no room, or too
    // steep a piece, beyond it: it is to end at that corner instead.
    bool CornerFailed() const { return cornerFailed_; }

private:
    // The slow-down is still to go in, and the path has not passed 10,000 ft.
    bool Pending() const {
        return rules_.slowDownMiles && !slowDown_ && !slowDownMissedAt_ &&
               path_.Last().feet <= kSlowDownAltitude + kFeetTolerance;
    }

    // A piece to `feet` has the level piece in it: one above 10,000 ft, and one to exactly
    // 10,000 ft where the level piece ends at that corner.
    bool LevelInsideTo(double feet) const {
        return AtSlowDownAltitude(feet) ? levelEndsAtCorner_
                                        : feet > kSlowDownAltitude + kFeetTolerance;
    }

    void PlaceLevel(double at) {
        const double end = at + *rules_.slowDownMiles;
        path_.Add({at, kSlowDownAltitude});
        path_.Add({end, kSlowDownAltitude});
        slowDown_ = std::pair(end, at);
    }

    void Apply(std::size_t index, std::vector<PathConstraint>& constraints) {
        PathConstraint& c = constraints[index];
        // Below an upper limit under 10,000 ft the aircraft is slow already: such a constraint
        // is met first, and the slow-down comes farther out.
        if (Pending() && !(c.upper && *c.upper < kSlowDownAltitude)) {
            const double reaches = path_.Reaches(kSlowDownAltitude);
            if (reaches < c.miles) {
                // On the planned path with the level piece in it, unless a lower limit would
                // then lie above the path, this constraint's or one farther out within the level
                // piece: the piece built for that one holds the level.
                const Piece planned{path_.Last(), rules_.rise, rules_.slowDownMiles};
                if (const auto floor = FloorAboveLevel(index, constraints, planned)) {
                    Steeper(*floor, constraints);
                    return;
                }
                PlaceLevel(reaches);
                if (c.miles <= path_.Last().miles)
                    return; // within the level piece: only checked
            }
        }
        const double planned = path_.Planned(c.miles);
        if (c.upper && planned > *c.upper + kFeetTolerance)
            Hold(c);
        else if (c.lower && planned < *c.lower - kFeetTolerance)
            Steeper(index, constraints);
    }

    // The first constraint from `index` out whose lower limit lies above `planned`, among it and
    // those within the level piece, which would otherwise only be checked there.
    std::optional<std::size_t> FloorAboveLevel(std::size_t index,
                                               const std::vector<PathConstraint>& constraints,
                                               const Piece& planned) const {
        const double levelEnd = planned.LevelStart() + *planned.level;
        for (std::size_t j = index; j < constraints.size(); ++j) {
            const PathConstraint& k = constraints[j];
            if (j > index && k.miles > levelEnd)
                break;
            if (k.ahead && !k.conflicting && k.lower &&
                *k.lower > planned.FeetAt(k.miles) + kFeetTolerance)
                return j;
        }
        return std::nullopt;
    }

    // Level at the upper limit from where the planned path meets it out to the constraint.
    void Hold(PathConstraint& c) {
        if (*c.upper < path_.Last().feet - kFeetTolerance) {
            c.Unable(L"would need a climb", rules_.notation, false);
            return;
        }
        // A limit a hair below the last corner is held at the corner: never a fall outward.
        const double level = std::max(*c.upper, path_.Last().feet);
        const double downAgain = path_.Reaches(level);
        path_.Add({downAgain, level});
        path_.Add({c.miles, level});
        c.note = L"binds; down again at " + DistanceText(downAgain, rules_.notation);
    }

    // A piece from the last corner up to the lower limit at `constraints[index]`, with the
    // slow-down in it when it carries the path through 10,000 ft. Where the slow-down leaves
    // no room or too steep a part, the piece is built without it and the plan is unable.
    void Steeper(std::size_t index, std::vector<PathConstraint>& constraints) {
        PathConstraint& c = constraints[index];
        const std::size_t corners = path_.Points().size();
        const bool pendingBefore = Pending();
        PieceResult piece = Try(index, constraints, true);
        const double limit = rules_.steepestAngle;
        const bool missed = piece.noRoom || (piece.levelIn && piece.steepest > limit);
        if (missed) {
            path_.Truncate(corners);
            if (pendingBefore)
                slowDown_.reset();
            if (pendingAtCorner_)
                cornerFailed_ = true;
            piece = Try(index, constraints, false);
            slowDownMissedAt_ = c.miles;
        }
        for (const std::size_t bend : piece.bends)
            if (constraints[bend].note.empty())
                constraints[bend].note = L"binds";
        c.note = L"binds";
        if (piece.steepest > limit)
            c.Unable(NeedsAngle(piece.steepest, limit, rules_.notation.decimalSeparator),
                     rules_.notation);
        else if (missed)
            c.Unable(L"no room for the slow-down", rules_.notation);
    }

    // The piece bent at the upper limit of any nearer constraint it would pass above, the
    // shallowest bend first, then on from there.
    PieceResult Try(std::size_t index, std::vector<PathConstraint>& constraints, bool withLevel) {
        PieceResult result;
        const PathPoint to{constraints[index].miles, *constraints[index].lower};
        for (;;) {
            const PathPoint from = path_.Last();
            const bool level = withLevel && Pending() && LevelInsideTo(to.feet);
            const std::optional<double> length =
                level ? rules_.slowDownMiles : std::optional<double>();
            if (level && to.miles - from.miles - *length <= 0) {
                result.noRoom = true;
                return result;
            }
            const Piece piece{from, Piece::SlopeTo(from, to, length), length};
            std::optional<std::size_t> bend;
            Piece bent = piece;
            for (std::size_t j = index; j-- > 0 && constraints[j].miles > from.miles;) {
                const PathConstraint& k = constraints[j];
                // One already unable, or a limit below the piece's start, is no place to bend:
                // the path would fall going outward.
                if (!k.ahead || !k.unable.empty() || !k.upper || *k.upper < from.feet ||
                    piece.FeetAt(k.miles) <= *k.upper + kFeetTolerance)
                    continue;
                const std::optional<double> kLength =
                    level && LevelInsideTo(*k.upper) ? length : std::nullopt;
                const double slope = Piece::SlopeTo(from, {k.miles, *k.upper}, kLength);
                if (slope < bent.slope) {
                    bend = j;
                    bent = {from, slope, kLength};
                }
            }
            result.steepest = std::max(result.steepest, AngleOf(bent.slope));
            const PathPoint end =
                bend ? PathPoint{constraints[*bend].miles, *constraints[*bend].upper} : to;
            Add(bent, end);
            result.levelIn = result.levelIn || bent.level.has_value();
            if (!bend)
                return result;
            result.bends.push_back(*bend);
        }
    }

    // The part of `piece` out to `end`, with its level piece when it has one.
    void Add(const Piece& piece, PathPoint end) {
        if (piece.level)
            PlaceLevel(piece.LevelStart());
        path_.Add(end);
        if (Pending() && AtSlowDownAltitude(end.feet))
            pendingAtCorner_ = true;
    }

    const PathRules& rules_;
    PlanPath path_;
    bool levelEndsAtCorner_;
    std::optional<std::pair<double, double>> slowDown_;
    std::optional<double> slowDownMissedAt_;
    bool pendingAtCorner_ = false;
    bool cornerFailed_ = false;
};

// Every constraint ahead against the finished path.
void Check(std::vector<PathConstraint>& constraints, const PlanPath& path,
           const Notation& notation) {
    for (PathConstraint& c : constraints) {
        if (!c.ahead || !c.unable.empty())
            continue;
        const double feet = path.FeetAt(c.miles);
        const bool low = c.lower && feet < *c.lower - kFeetTolerance;
        const bool high = c.upper && feet > *c.upper + kFeetTolerance;
        if (low || high) {
            c.Unable(L"not met (" + AltitudeText(feet, notation) + L")", notation);
            continue;
        }
        const auto at = [feet](std::optional<double> limit) {
            return limit && std::fabs(feet - *limit) <= kFeetTolerance;
        };
        if (c.note.empty() && (at(c.lower) || at(c.upper)))
            c.note = L"binds";
    }
}

} // namespace

void PlanPath::Add(PathPoint point) {
    if (point.miles > Last().miles)
        points_.push_back(point);
    else if (point.miles == Last().miles)
        points_.back().feet = std::max(points_.back().feet, point.feet);
}

std::size_t PlanPath::PieceAt(double miles) const {
    const auto outer =
        std::lower_bound(points_.begin() + 1, points_.end(), miles,
                         [](const PathPoint& point, double m) { return point.miles < m; });
    return static_cast<std::size_t>(outer - points_.begin());
}

double FeetOnPath(std::span<const PathPoint> corners, double rise, double miles) {
    const auto outer =
        std::lower_bound(corners.begin() + 1, corners.end(), miles,
                         [](const PathPoint& point, double m) { return point.miles < m; });
    if (outer == corners.end()) {
        const PathPoint& last = corners.back();
        return last.feet + rise * (std::max(miles, last.miles) - last.miles);
    }
    const PathPoint& a = *(outer - 1);
    const PathPoint& b = *outer;
    return a.feet + (b.feet - a.feet) * (miles - a.miles) / (b.miles - a.miles);
}

double PlanPath::SlopeAt(double miles) const {
    const std::size_t i = PieceAt(miles);
    if (i == points_.size())
        return rise_;
    return (points_[i].feet - points_[i - 1].feet) / (points_[i].miles - points_[i - 1].miles);
}

double PlanPath::MilesWhereItReaches(double feet) const {
    if (feet <= points_.front().feet)
        return 0;
    // The path never falls going outward: the corners' altitudes are sorted too.
    const auto outer =
        std::lower_bound(points_.begin() + 1, points_.end(), feet,
                         [](const PathPoint& point, double f) { return point.feet < f; });
    if (outer == points_.end())
        return Reaches(feet);
    const PathPoint& a = *(outer - 1);
    const PathPoint& b = *outer;
    return a.miles + (feet - a.feet) * (b.miles - a.miles) / (b.feet - a.feet);
}

BuiltPath BuildPath(std::vector<PathConstraint>& constraints, const PathRules& rules) {
    Builder first(rules, false);
    first.Build(constraints);
    BuiltPath built = first.Finished();
    if (first.CornerFailed()) {
        for (PathConstraint& c : constraints) { // all a build writes
            c.note.clear();
            c.unable.clear();
        }
        Builder second(rules, true);
        second.Build(constraints);
        built = second.Finished();
    }
    Check(constraints, built.path, rules.notation);
    return built;
}

} // namespace tarnwick
