// The plan's path: its corners, and the path built through the constraints with every decision
// made on the corridor, the notes and the reasons in the pilot's words.
#include "calc/plan_path.h"

#include "calc/descent_profile.h"
#include "calc/number_text.h"
#include "calc/plan_corridor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

// The constraints the path goes through, as gates, and which constraint each one is.
struct Chain {
    std::vector<Gate> gates;
    std::vector<std::size_t> of;
};

Chain ChainOf(const std::vector<PathConstraint>& constraints) {
    Chain chain;
    chain.gates.reserve(constraints.size());
    chain.of.reserve(constraints.size());
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const PathConstraint& c = constraints[i];
        if (!c.ahead || c.conflicting || c.atAircraft)
            continue;
        chain.gates.push_back({c.miles, c.lower.value_or(kNoFloor), c.upper.value_or(kNoCeiling)});
        chain.of.push_back(i);
    }
    return chain;
}

class Decision {
public:
    Decision(std::vector<PathConstraint>& constraints, const PathRules& rules)
        : cs_(constraints),
          rules_(rules), descent_{rules.targetFeet, rules.rise, RiseOfAngle(rules.steepestAngle)},
          chain_(ChainOf(constraints)) {}

    BuiltPath Build() {
        Conflicts();
        std::vector<Gate> passable = chain_.gates;
        const std::vector<Unreachable> gave = MakePassable(passable, descent_);
        for (const Unreachable& g : gave)
            GaveWay(chain_.of[g.gate], g);
        // Where the level piece can lie on a path from the aircraft through the whole chain:
        // when anywhere, it has room along the chain too, and the path shown is through these
        // same gates.
        if (rules_.slowDownMiles && gave.empty())
            fromHere_ = LevelPlaces(chain_.gates, descent_, *rules_.slowDownMiles, rules_.aircraft);
        if (rules_.slowDownMiles && (!fromHere_ || fromHere_->empty()))
            SlowDownAlongTheChain(passable);
        FromHere();
        Shown(passable);
        Notes();
        return std::move(built_);
    }

private:
    const Notation& notation() const { return rules_.notation; }

    void Failed(std::size_t index) {
        if (!built_.firstUnable || cs_[index].miles < cs_[*built_.firstUnable].miles)
            built_.firstUnable = index;
    }

    void Conflicts() {
        for (std::size_t i = 0; i < cs_.size(); ++i) {
            PathConstraint& c = cs_[i];
            if (!c.ahead || !c.conflicting)
                continue;
            c.note = L"conflicting limits";
            c.unable = L"Unable: conflicting limits at " + c.distanceText + L" " +
                       DistanceUnitName(notation().units);
            Failed(i);
        }
    }

    void GaveWay(std::size_t index, const Unreachable& gave) {
        if (gave.climb)
            cs_[index].Unable(L"would need a climb", notation(), false);
        else
            cs_[index].Unable(NeedsAngle(AngleOfRise(gave.neededRise), rules_.steepestAngle,
                                         notation().decimalSeparator),
                              notation());
        Failed(index);
    }

    // The first constraint that leaves the level piece no room on any path through it and
    // those inside it: room only shrinks as the chain grows, so it is found by halves. Until a
    // floor above 10,000 ft the level piece always has room beyond the last gate; the one that
    // brings such a floor is the usual answer, and is tried first.
    void SlowDownAlongTheChain(const std::vector<Gate>& passable) {
        const double level = *rules_.slowDownMiles;
        const std::span<const Gate> all(passable);
        const auto fitsIn = [&](std::size_t count) {
            return !LevelPlaces(all.first(count), descent_, level, std::nullopt).empty();
        };
        std::size_t fits = 0; // so many gates leave room
        while (fits < passable.size() && passable[fits].lower <= kSlowDownAltitude + kFeetTolerance)
            ++fits;
        std::size_t fails = passable.size() + 1;
        if (fits < passable.size() && !fitsIn(fits + 1))
            fails = fits + 1;
        else if (fitsIn(passable.size()))
            return;
        else
            fails = passable.size();
        while (fails - fits > 1) {
            const std::size_t mid = (fits + fails) / 2;
            if (fitsIn(mid))
                fits = mid;
            else
                fails = mid;
        }
        const std::size_t index = chain_.of[fails - 1];
        cs_[index].Unable(L"no room for the slow-down", notation());
        built_.slowDownMissedAt = cs_[index].miles;
        Failed(index);
    }

    // What the aircraft can no longer meet from where it is.
    void FromHere() {
        const PathPoint& aircraft = rules_.aircraft;
        const double limit = rules_.steepestAngle;
        for (PathConstraint& c : cs_) {
            if (!c.ahead || c.conflicting || !c.unable.empty())
                continue;
            const bool low = c.lower && aircraft.feet < *c.lower - kFeetTolerance;
            const bool high = c.upper && aircraft.feet > *c.upper + kFeetTolerance;
            if (c.atAircraft) {
                if (low || high)
                    c.Unable(L"not met (" + AltitudeText(aircraft.feet, notation()) + L")",
                             notation());
                continue;
            }
            if (low) {
                c.Unable(L"is above the aircraft", notation());
                continue;
            }
            if (!high)
                continue;
            const double angle =
                AngleOfRise((aircraft.feet - *c.upper) / (aircraft.miles - c.miles));
            if (angle > limit)
                c.Unable(NeedsAngle(angle, limit, notation().decimalSeparator) + L" from here",
                         notation());
        }
        built_.slowDownUnableFromHere = fromHere_ && fromHere_->empty() && !built_.firstUnable;
    }

    // The path shown: through the chain as it can be met, never above the aircraft where it is
    // to be flown from there, with the level piece where it fits nearest the shape's own place.
    void Shown(std::vector<Gate> gates) {
        const PathPoint& aircraft = rules_.aircraft;
        bool lowered = false;
        if (aircraft.feet >= rules_.targetFeet) { // floors lowered leave the gates passable
            for (Gate& g : gates) {
                lowered = lowered || g.lower > aircraft.feet;
                g.lower = std::min(g.lower, aircraft.feet);
            }
        }
        std::optional<double> outerEnd;
        if (rules_.slowDownMiles && !built_.slowDownMissedAt) {
            const double level = *rules_.slowDownMiles;
            const std::vector<Span> places =
                fromHere_ && !lowered ? *fromHere_ : LevelPlaces(gates, descent_, level, aircraft);
            if (places.empty()) {
                built_.slowDownMissedAt = aircraft.miles;
            } else {
                outerEnd = Nearest(places, LevelWanted(gates, descent_, level));
                gates = WithLevel(gates, *outerEnd, level);
            }
        }
        PlanPath path(rules_.targetFeet, rules_.rise);
        for (const PathPoint& corner : ShapeThrough(gates, descent_))
            path.Add(corner);
        if (outerEnd) {
            // The level piece starts where the path, flown toward the fix, first reaches
            // 10,000 ft: the outer end of all it holds there, or the aircraft at that level.
            double start =
                std::max(*outerEnd, StretchAt(path.Points(), rules_.rise, kSlowDownAltitude).to);
            start = std::min(start, std::max(*outerEnd, aircraft.miles));
            built_.slowDown = std::pair(start, start - *rules_.slowDownMiles);
        }
        built_.path = std::move(path);
    }

    // Each constraint ahead against the path shown: how far it misses one that is unable, and
    // whether it binds one that is met.
    void Notes() {
        const PlanPath& path = built_.path;
        for (PathConstraint& c : cs_) {
            if (!c.ahead || c.conflicting)
                continue;
            // As the list shows it, at the altitude flown.
            const double feet =
                c.atAircraft ? rules_.aircraft.feet : path.FlownAt(c.miles, rules_.aircraft.feet);
            const double low = c.lower ? *c.lower - feet : 0;
            const double high = c.upper ? feet - *c.upper : 0;
            if (!c.unable.empty()) {
                if (c.atAircraft)
                    continue;
                if (low > kFeetTolerance)
                    c.note += L"; " + AltitudeText(low, notation()) + L" " +
                              AltitudeUnitName(notation().units) + L" low";
                else if (high > kFeetTolerance)
                    c.note += L"; " + AltitudeText(high, notation()) + L" " +
                              AltitudeUnitName(notation().units) + L" high";
                continue;
            }
            if (low > kFeetTolerance || high > kFeetTolerance) {
                c.Unable(L"not met (" + AltitudeText(feet, notation()) + L")", notation());
                continue;
            }
            const bool atCeiling = c.upper && std::fabs(high) <= kFeetTolerance;
            if (!atCeiling && !(c.lower && std::fabs(low) <= kFeetTolerance))
                continue;
            c.note = L"binds";
            if (!atCeiling || c.atAircraft)
                continue;
            const double downAgain = path.MilesWhereItReaches(*c.upper);
            if (downAgain < c.miles - kFeetTolerance)
                c.note += L"; down again at " + DistanceText(downAgain, notation());
        }
    }

    std::vector<PathConstraint>& cs_;
    const PathRules& rules_;
    Descent descent_;
    Chain chain_;
    std::optional<std::vector<Span>> fromHere_;
    BuiltPath built_{PlanPath(rules_.targetFeet, rules_.rise), {}, {}, {}, false};
};

} // namespace

double AngleOfRise(double feetPerMile) {
    return std::atan(feetPerMile / kFeetPerNauticalMile) * 180 / std::numbers::pi;
}

double RiseOfAngle(double degrees) {
    return kFeetPerNauticalMile * std::tan(degrees * std::numbers::pi / 180);
}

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

double MilesWherePathReaches(std::span<const PathPoint> corners, double rise, double feet) {
    if (feet <= corners.front().feet)
        return 0;
    // The path never falls going outward: the corners' altitudes are sorted too.
    const auto outer =
        std::lower_bound(corners.begin() + 1, corners.end(), feet,
                         [](const PathPoint& point, double f) { return point.feet < f; });
    if (outer == corners.end())
        return corners.back().miles + (feet - corners.back().feet) / rise;
    const PathPoint& a = *(outer - 1);
    const PathPoint& b = *outer;
    return a.miles + (feet - a.feet) * (b.miles - a.miles) / (b.feet - a.feet);
}

BuiltPath BuildPath(std::vector<PathConstraint>& constraints, const PathRules& rules) {
    return Decision(constraints, rules).Build();
}

} // namespace tarnwick
