// The plan's corridor: reach sweeps outward from the fix and inward from the aircraft, the spans
// the level piece can lie in, and the path of the plan's shape inside the propagated limits.
#include "calc/plan_corridor.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// A gate moved nearer the fix than this stays this far out: no gate lies at the fix itself.
constexpr double kNearestGate = 1e-6;

// The altitudes a path can have at one distance.
struct Reach {
    double low;
    double high;
};

// The spans both lists cover; each is nearest the fix first and without overlaps.
std::vector<Span> Intersect(const std::vector<Span>& a, const std::vector<Span>& b) {
    std::vector<Span> both;
    both.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const double from = std::max(a[i].from, b[j].from);
        const double to = std::min(a[i].to, b[j].to);
        if (from <= to)
            both.push_back({from, to});
        if (a[i].to < b[j].to)
            ++i;
        else
            ++j;
    }
    return both;
}

// A gate that leaves no 10,000 ft keeps out of the level piece: the outer ends that would put
// it inside.
bool LeavesNoLevel(const Gate& g) {
    return g.lower > kSlowDownAltitude + kFeetTolerance ||
           g.upper < kSlowDownAltitude - kFeetTolerance;
}

// `spans` (nearest the fix first) within `bounds` and less the outer ends that would put a gate
// that leaves no 10,000 ft inside the level piece.
std::vector<Span> Keep(const std::vector<Span>& spans, Span bounds, std::span<const Gate> gates,
                       double level) {
    std::vector<Span> left;
    left.reserve(spans.size() + gates.size());
    std::size_t first = 0; // the first gate whose cut can still reach the spans ahead
    for (const Span& whole : spans) {
        const Span s{std::max(whole.from, bounds.from), std::min(whole.to, bounds.to)};
        if (s.from > s.to)
            continue;
        while (first < gates.size() && gates[first].miles + level < s.from)
            ++first;
        double from = s.from;
        bool gone = false;
        for (std::size_t k = first; k < gates.size() && gates[k].miles <= s.to; ++k) {
            const Span cut{gates[k].miles, gates[k].miles + level};
            if (!LeavesNoLevel(gates[k]) || cut.to < from)
                continue;
            if (from < cut.from)
                left.push_back({from, cut.from});
            if (cut.to >= s.to) {
                gone = true;
                break;
            }
            from = cut.to;
        }
        if (!gone)
            left.push_back({from, s.to});
    }
    return left;
}

// The outer ends a for which 10,000 ft can be reached at a - level from the fix: in each stretch
// between gates the reach's floor stands still and its ceiling rises at the steepest rise.
std::vector<Span> FromTheFix(std::span<const Gate> gates, const Descent& d, double level) {
    std::vector<Span> spans;
    spans.reserve(gates.size() + 1);
    Reach reach{d.targetFeet, d.targetFeet};
    double at = 0;
    for (std::size_t k = 0; k <= gates.size(); ++k) {
        if (reach.low > kSlowDownAltitude + kFeetTolerance)
            break; // past a floor above 10,000 ft: never again
        const double next = k < gates.size() ? gates[k].miles : kNoCeiling;
        const double from = std::max(at, at + (kSlowDownAltitude - reach.high) / d.steepest);
        if (from <= next)
            spans.push_back({from + level, next + level});
        if (k == gates.size())
            break;
        reach.high += d.steepest * (next - at);
        at = next;
        reach = {std::max(reach.low, gates[k].lower), std::min(reach.high, gates[k].upper)};
        if (reach.low > reach.high + kFeetTolerance)
            break;
    }
    return spans;
}

// The outer ends a from which a path at 10,000 ft goes on through the gates beyond, and to the
// aircraft when there is one: inward of each gate the reach's ceiling stands still and its floor
// falls at the steepest rise.
std::vector<Span> OnFromTheLevel(std::span<const Gate> gates, const Descent& d,
                                 std::optional<PathPoint> aircraft) {
    std::vector<Span> spans;
    spans.reserve(gates.size() + 1);
    Reach reach = aircraft ? Reach{aircraft->feet, aircraft->feet} : Reach{kNoFloor, kNoCeiling};
    double at = aircraft ? aircraft->miles : kNoCeiling;
    for (std::size_t k = gates.size() + 1; k-- > 0;) {
        if (reach.high < kSlowDownAltitude - kFeetTolerance)
            break; // inside a ceiling under 10,000 ft: never again
        const double previous = k > 0 ? gates[k - 1].miles : 0;
        const double to = std::isinf(reach.low)
                              ? at
                              : std::min(at, at + (kSlowDownAltitude - reach.low) / d.steepest);
        if (previous <= to)
            spans.push_back({previous, to});
        if (k == 0)
            break;
        const Gate& gate = gates[k - 1];
        if (!std::isinf(reach.low))
            reach.low -= d.steepest * (at - gate.miles);
        at = gate.miles;
        reach = {std::max(reach.low, gate.lower), std::min(reach.high, gate.upper)};
        if (reach.low > reach.high + kFeetTolerance)
            break;
    }
    std::reverse(spans.begin(), spans.end());
    return spans;
}

// Passable gates with each ceiling held for every nearer gate too, as a path that never climbs
// toward the fix must hold it: the planned angle is then held level at the nearest ceiling it
// would pass above, not at the one that made it. (Floors need no such carrying: the shape's
// steeper pieces look at every floor ahead of their start.)
std::vector<Gate> CeilingsCarriedIn(std::span<const Gate> gates) {
    std::vector<Gate> c(gates.begin(), gates.end());
    for (std::size_t k = c.size(); k-- > 1;)
        c[k - 1].upper = std::min(c[k - 1].upper, c[k].upper);
    return c;
}

} // namespace

Span StretchAt(std::span<const PathPoint> corners, double rise, double feet) {
    const double first = MilesWherePathReaches(corners, rise, feet);
    double last = first;
    for (const PathPoint& corner : corners)
        if (std::fabs(corner.feet - feet) <= kFeetTolerance)
            last = std::max(last, corner.miles);
    return {first, last};
}

std::optional<Unreachable> FirstUnreachable(std::span<const Gate> gates, const Descent& descent) {
    std::vector<Gate> copy(gates.begin(), gates.end());
    const std::vector<Unreachable> gave = MakePassable(copy, descent);
    if (gave.empty())
        return std::nullopt;
    return gave.front();
}

std::vector<Unreachable> MakePassable(std::vector<Gate>& gates, const Descent& d) {
    std::vector<Unreachable> gave;
    Reach reach{d.targetFeet, d.targetFeet};
    double at = 0;
    for (std::size_t k = 0; k < gates.size(); ++k) {
        Gate& g = gates[k];
        reach.high += d.steepest * (g.miles - at);
        at = g.miles;
        if (g.upper < reach.low - kFeetTolerance) {
            gave.push_back({k, true, 0});
            g.upper = reach.low;
            g.lower = std::min(g.lower, reach.low);
        } else if (g.lower > reach.high + kFeetTolerance) {
            // The steepest rise the pair that cannot both be met would need: this floor over
            // the fix or a ceiling nearer it.
            double needed = (g.lower - d.targetFeet) / g.miles;
            for (std::size_t j = 0; j < k; ++j)
                if (!std::isinf(gates[j].upper))
                    needed =
                        std::max(needed, (g.lower - gates[j].upper) / (g.miles - gates[j].miles));
            gave.push_back({k, false, needed});
            g.lower = reach.high;
            g.upper = std::max(g.upper, reach.high);
        }
        reach = {std::max(reach.low, g.lower), std::min(reach.high, g.upper)};
    }
    return gave;
}

std::vector<Span> LevelPlaces(std::span<const Gate> gates, const Descent& descent, double level,
                              std::optional<PathPoint> aircraft) {
    Span bounds{level, aircraft ? aircraft->miles : kNoCeiling};
    // An aircraft at 10,000 ft is at the level already: the level piece starts where it is.
    if (aircraft && std::fabs(aircraft->feet - kSlowDownAltitude) <= kFeetTolerance)
        bounds.from = aircraft->miles;
    return Keep(
        Intersect(FromTheFix(gates, descent, level), OnFromTheLevel(gates, descent, aircraft)),
        bounds, gates, level);
}

bool PathExists(std::span<const Gate> gates, const Descent& descent, std::optional<double> level,
                std::optional<PathPoint> aircraft) {
    if (level)
        return !LevelPlaces(gates, descent, *level, aircraft).empty();
    // The aircraft is one gate more, beyond every other: its altitude at its distance.
    std::vector<Gate> through(gates.begin(), gates.end());
    if (aircraft)
        through.push_back({aircraft->miles, aircraft->feet, aircraft->feet});
    return !FirstUnreachable(through, descent);
}

double Nearest(std::span<const Span> spans, double wanted) {
    double best = spans.front().from;
    for (const Span& s : spans) {
        const double here = std::clamp(wanted, s.from, s.to);
        if (std::fabs(here - wanted) < std::fabs(best - wanted))
            best = here;
    }
    return best;
}

std::vector<PathPoint> ShapeThrough(std::span<const Gate> gates, const Descent& d) {
    const std::vector<Gate> c = CeilingsCarriedIn(gates);
    std::vector<PathPoint> path{{0, d.targetFeet}};
    const auto add = [&path](PathPoint p) {
        if (p.miles > path.back().miles)
            path.push_back(p);
        else
            path.back().feet = std::max(path.back().feet, p.feet);
    };
    std::size_t first = 0;
    while (first < c.size()) {
        const PathPoint apex = path.back();
        // The straight lines from the apex through every gate so far lie between these rises.
        double lowest = kNoFloor;
        double highest = kNoCeiling;
        std::size_t floorAt = first;
        std::size_t ceilingAt = first;
        bool steeper = false;
        std::optional<std::size_t> next;
        for (std::size_t k = first; k < c.size() && !next; ++k) {
            const Gate& g = c[k];
            const double run = g.miles - apex.miles;
            if (run <= 0)
                continue;
            if (!steeper) {
                const double planned = apex.feet + d.rise * run;
                if (planned > g.upper + kFeetTolerance) { // held level at the ceiling
                    const double held = std::max(g.upper, apex.feet);
                    add({apex.miles + (held - apex.feet) / d.rise, held});
                    add({g.miles, held});
                    next = k + 1;
                    break;
                }
                steeper = planned < g.lower - kFeetTolerance;
            }
            if (steeper && g.lower > apex.feet + highest * run + kFeetTolerance) {
                add({c[ceilingAt].miles, c[ceilingAt].upper}); // no straight way past a ceiling
                next = ceilingAt + 1;
            } else if (steeper && g.upper < apex.feet + lowest * run - kFeetTolerance) {
                add({c[floorAt].miles, c[floorAt].lower}); // the steepest floor so far is met
                next = floorAt + 1;
            } else {
                if ((g.lower - apex.feet) / run > lowest) {
                    lowest = (g.lower - apex.feet) / run;
                    floorAt = k;
                }
                if ((g.upper - apex.feet) / run < highest) {
                    highest = (g.upper - apex.feet) / run;
                    ceilingAt = k;
                }
            }
        }
        if (!next) {
            if (!steeper)
                break; // the planned angle from here on
            add({c[floorAt].miles, c[floorAt].lower});
            next = floorAt + 1;
        }
        first = *next;
    }
    return path;
}

double LevelWanted(std::span<const Gate> gates, const Descent& d, double level) {
    Span stretch = StretchAt(ShapeThrough(gates, d), d.rise, kSlowDownAltitude);
    if (stretch.to - stretch.from >= level - kFeetTolerance)
        return stretch.to; // the shape holds 10,000 ft long enough of its own
    // Laid in at the stretch's outer end, the level piece moves every gate beyond it outward
    // (a gate it would cover that leaves no 10,000 ft lies beyond it too): the shape is worked
    // out again with those gates that much nearer, until it settles.
    // -1 nearer than the level piece, 0 covered by it, 1 beyond it.
    const auto side = [&](const Gate& g, double inner) {
        return g.miles <= inner ? -1 : g.miles >= inner + level || LeavesNoLevel(g) ? 1 : 0;
    };
    for (std::size_t round = 0; round <= gates.size(); ++round) {
        const double inner = stretch.to;
        std::vector<Gate> moved;
        moved.reserve(gates.size());
        for (const Gate& g : gates) {
            const int where = side(g, inner);
            if (where < 0)
                moved.push_back(g);
            else if (where > 0)
                moved.push_back({std::max(g.miles - level, kNearestGate), g.lower, g.upper});
        }
        std::stable_sort(moved.begin(), moved.end(),
                         [](const Gate& a, const Gate& b) { return a.miles < b.miles; });
        std::vector<Gate> merged;
        for (const Gate& g : moved) {
            if (!merged.empty() && merged.back().miles == g.miles) {
                merged.back().lower = std::max(merged.back().lower, g.lower);
                merged.back().upper = std::min(merged.back().upper, g.upper);
            } else {
                merged.push_back(g);
            }
        }
        MakePassable(merged, d);
        stretch = StretchAt(ShapeThrough(merged, d), d.rise, kSlowDownAltitude);
        const bool settled = std::all_of(gates.begin(), gates.end(), [&](const Gate& g) {
            return side(g, inner) == side(g, stretch.to);
        });
        if (settled)
            break;
    }
    return stretch.to + level;
}

std::vector<Gate> WithLevel(std::span<const Gate> gates, double outerEnd, double level) {
    std::vector<Gate> with(gates.begin(), gates.end());
    for (const double miles : {outerEnd - level, outerEnd}) {
        const auto at = std::lower_bound(with.begin(), with.end(), miles,
                                         [](const Gate& g, double m) { return g.miles < m; });
        if (at != with.end() && std::fabs(at->miles - miles) <= 1e-9) {
            at->lower = std::max(at->lower, kSlowDownAltitude);
            at->upper = std::min(at->upper, kSlowDownAltitude);
            at->lower = std::min(at->lower, at->upper);
        } else {
            with.insert(at, {miles, kSlowDownAltitude, kSlowDownAltitude});
        }
    }
    return with;
}

} // namespace tarnwick
