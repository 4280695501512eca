// A second opinion on the descent plan, for its property test and its fuzz target: whether a
// path from the aircraft to the fix exists under the plan's rules, and whether a path breaks
// any of them. It shares nothing with the plan's own code: its constants are written out here,
// and it decides by checking every pair of points against each other (a path through limits
// that never climbs toward the fix and rises at most so steeply exists exactly when every pair
// allows it), trying the slow-down's level piece at every distance where a pair's condition
// turns, rather than by the plan's sweeps.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick::reference {

inline constexpr double kFeetPerMile = 6076.12;
inline constexpr double kLevelFeet = 10000;
inline constexpr double kRoom = 1e-6; // feet
inline constexpr double kAtAircraft = 0.05;
inline constexpr double kNone = std::numeric_limits<double>::infinity();

struct Limit {
    double miles;
    double lower = -kNone;
    double upper = kNone;
};

struct Flight {
    double miles;
    double now;
    double target;
    double speed;
    double angle; // degrees, the planned angle
    bool slowDown;
    std::vector<Limit> limits;
};

struct Corner {
    double miles;
    double feet;
};

inline double RiseOf(double degrees) {
    return kFeetPerMile * std::tan(degrees * 3.14159265358979323846 / 180);
}
inline double Steepest(const Flight& f) {
    return RiseOf(std::max(6.0, f.angle));
}

// The slow-down's length when it is to be flown, 1 NM for every 10 kt above 250.
inline std::optional<double> LevelMiles(const Flight& f) {
    if (!f.slowDown || f.speed <= 250 || f.target >= kLevelFeet || f.now < kLevelFeet)
        return std::nullopt;
    return (f.speed - 250) / 10;
}

inline bool Ahead(const Flight& f, const Limit& l) {
    return l.miles <= f.miles;
}
inline bool AtAircraft(const Flight& f, const Limit& l) {
    return Ahead(f, l) && f.miles - l.miles < kAtAircraft;
}

// Every pair of points allows a path: the nearer one's floor no higher than the farther one's
// ceiling, and the farther one's floor within the steepest rise of the nearer one's ceiling.
inline bool PairsAllow(const std::vector<Limit>& points, double steepest) {
    for (const Limit& p : points) {
        if (p.lower > p.upper + kRoom)
            return false;
        for (const Limit& q : points) {
            if (q.miles < p.miles)
                continue;
            if (p.lower > q.upper + kRoom)
                return false;
            if (q.lower - p.upper > steepest * (q.miles - p.miles) + kRoom)
                return false;
        }
    }
    return true;
}

inline bool PathExists(const Flight& f) {
    if (f.now < f.target)
        return false;
    const double steepest = Steepest(f);
    std::vector<Limit> points{{0, f.target, f.target}, {f.miles, f.now, f.now}};
    for (const Limit& l : f.limits) {
        if (!Ahead(f, l))
            continue;
        if (AtAircraft(f, l)) {
            if (f.now < l.lower - kRoom || f.now > l.upper + kRoom || l.lower > l.upper + kRoom)
                return false;
            continue;
        }
        points.push_back(l);
    }
    const std::optional<double> level = LevelMiles(f);
    if (!level)
        return PairsAllow(points, steepest);
    // The level piece ends at a and starts at a - level. A pair's condition turns where either
    // end passes a point or a rise from one meets the other: each such distance, and the middle
    // between two of them, is tried.
    const double l = *level;
    std::vector<double> turns{l, f.miles};
    for (const Limit& p : points) {
        for (const double feet : {p.lower, p.upper}) {
            if (std::isinf(feet))
                continue;
            const double run = (kLevelFeet - feet) / steepest;
            for (const double a : {p.miles, p.miles + l, p.miles + run, p.miles + l + run,
                                   p.miles - run, p.miles + l - run})
                turns.push_back(a);
        }
        turns.push_back(p.miles);
        turns.push_back(p.miles + l);
    }
    std::sort(turns.begin(), turns.end());
    std::vector<double> tries = turns;
    for (std::size_t i = 1; i < turns.size(); ++i)
        tries.push_back((turns[i - 1] + turns[i]) / 2);
    for (const double a : tries) {
        if (a < l || a > f.miles)
            continue;
        std::vector<Limit> with = points;
        with.push_back({a - l, kLevelFeet, kLevelFeet});
        with.push_back({a, kLevelFeet, kLevelFeet});
        if (PairsAllow(with, steepest))
            return true;
    }
    return false;
}

inline double FeetOn(const std::vector<Corner>& path, double rise, double miles) {
    for (std::size_t i = 1; i < path.size(); ++i)
        if (miles <= path[i].miles)
            return path[i - 1].feet + (path[i].feet - path[i - 1].feet) *
                                          (miles - path[i - 1].miles) /
                                          (path[i].miles - path[i - 1].miles);
    return path.back().feet + rise * (miles - path.back().miles);
}

// What a path shown breaks of the rules any path obeys: from the target at the fix, never
// climbing toward it, no piece steeper than allowed. Empty when it breaks none.
inline std::string Flyable(const Flight& f, const std::vector<Corner>& path) {
    if (path.empty() || std::fabs(path[0].miles) > kRoom ||
        std::fabs(path[0].feet - f.target) > kRoom)
        return "does not start at the fix's target";
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double run = path[i].miles - path[i - 1].miles;
        const double rise = path[i].feet - path[i - 1].feet;
        if (run <= 0 || rise < -kRoom)
            return "climbs toward the fix";
        if (rise > Steepest(f) * run + kRoom)
            return "steeper than allowed";
    }
    return {};
}

// What a path shown for a plan said to be met breaks: the rules above, each limit ahead on the
// path as flown (level at the altitude now until it comes up to it), and the slow-down's level
// piece, at 10,000 ft for its whole length and starting where the path flown toward the fix
// first reaches 10,000 ft.
inline std::string Met(const Flight& f, const std::vector<Corner>& path, double rise,
                       std::optional<std::pair<double, double>> slowDown) {
    if (std::string broken = Flyable(f, path); !broken.empty())
        return broken;
    const auto flown = [&](double miles) { return std::min(FeetOn(path, rise, miles), f.now); };
    for (const Limit& l : f.limits) {
        if (!Ahead(f, l) || AtAircraft(f, l))
            continue;
        const double feet = flown(l.miles);
        if (feet < l.lower - kRoom || feet > l.upper + kRoom)
            return "a limit is not met at " + std::to_string(l.miles);
    }
    const std::optional<double> level = LevelMiles(f);
    if (!level)
        return slowDown ? "a level piece not due" : "";
    if (!slowDown)
        return "no level piece";
    const auto [start, end] = *slowDown;
    if (std::fabs(start - end - *level) > 1e-6 || start > f.miles + 1e-9)
        return "a level piece of another length, or behind the aircraft";
    for (const double m : {start, end, (start + end) / 2})
        if (std::fabs(flown(m) - kLevelFeet) > kRoom)
            return "the level piece is not at 10,000 ft";
    // Flown toward the fix, the path is above 10,000 ft until the level piece starts.
    if (start < f.miles - 1e-6 && flown(std::min(f.miles, start + 1e-3)) <= kLevelFeet + kRoom)
        return "the level piece does not start where the path first reaches 10,000 ft";
    return {};
}

} // namespace tarnwick::reference
