// The descent plan's figures: the inputs it needs, where the aircraft stands against the path
// (flown level at the altitude now until the top of descent), what it can still meet from
// here, and the list's rows.
#include "calc/descent_plan.h"

#include "calc/number_text.h"
#include "calc/plan_corridor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kMinutesPerHour = 60;
// Beyond this an input is no flight's, and the arithmetic would lose its feet.
constexpr double kLargestInput = 1e9;

struct Inputs {
    double miles;
    double now;
    double target;
    double angle; // degrees
    double rise;  // feet per NM at the planned angle
    std::optional<double> speed;
};

// The numbers the plan needs, or what is missing or out of range.
struct UsableInputs {
    std::optional<Inputs> inputs;
    std::wstring why;
};

UsableInputs Usable(const ProfileInputs& in, wchar_t decimalSeparator) {
    const auto usable = [](std::optional<double> v) {
        return v && std::isfinite(*v) && std::fabs(*v) < kLargestInput;
    };
    if (!usable(in.milesRemaining) || *in.milesRemaining <= 0)
        return {std::nullopt, L"Miles Remaining needed"};
    if (!usable(in.altitudeNow))
        return {std::nullopt, L"Altitude Now needed"};
    if (!usable(in.altitudeTarget))
        return {std::nullopt, L"Altitude Target needed"};
    if (!usable(in.pathAngle) || *in.pathAngle < kShallowestPathAngle ||
        *in.pathAngle > kSteepestPathAngle)
        return {std::nullopt, PathAngleRangeNote(decimalSeparator)};
    const double radians = *in.pathAngle * std::numbers::pi / 180;
    Inputs inputs{*in.milesRemaining,
                  *in.altitudeNow,
                  *in.altitudeTarget,
                  *in.pathAngle,
                  kFeetPerNauticalMile * std::tan(radians),
                  std::nullopt};
    if (usable(in.speed) && *in.speed > 0)
        inputs.speed = in.speed;
    return {inputs, {}};
}

std::wstring Rate(double feetPerMinute, const Notation& notation) {
    return VerticalText(feetPerMinute, notation);
}

// The top of descent, the start-down point and the rate on the path the aircraft meets there.
void StartDown(const Inputs& in, const PlanPath& path, const Notation& notation, Plan& plan) {
    PlanTexts& texts = plan.texts;
    if (in.now <= in.target) { // level at the target, or a climb: no descent, no path
        if (in.now < in.target)
            texts.topOfDescent = texts.startDownIn = L"climb";
        return;
    }
    const double topOfDescent = path.MilesWhereItReaches(in.now);
    plan.topOfDescentMiles = topOfDescent;
    texts.topOfDescent = DistanceText(topOfDescent, notation);
    ProfileFigures startDown;
    startDown.startDownMiles = {ProfileFigure::Kind::number, in.miles - topOfDescent};
    if (in.speed) {
        const double seconds = (in.miles - topOfDescent) / *in.speed * kSecondsPerHour;
        startDown.startDownSeconds = {ProfileFigure::Kind::number, seconds};
        plan.secondsToStartDown = seconds;
    }
    const ProfileTexts shown = FormatProfile(startDown, notation);
    texts.startDownIn = shown.startDownIn;
    texts.startDownTime = shown.startDownTime;
    texts.late = shown.late;
    if (texts.late) {
        plan.abovePathFeet = in.now - path.FeetAt(in.miles);
        texts.abovePath = AltitudeText(*plan.abovePathFeet, notation);
    }
    // Before the top of descent, the piece that starts there: the first the aircraft flies.
    const double slope = path.SlopeAt(texts.late ? in.miles : topOfDescent);
    if (in.speed)
        texts.rateOnPath = Rate(*in.speed * slope / kMinutesPerHour, notation);
}

// The nearest constraint ahead, and what meets it from here: down to its upper limit when
// above it, nothing within its limits, a climb below its lower; nothing for limits that cross,
// nor for one the aircraft is at and outside of.
void NextConstraint(const Inputs& in, const std::vector<PathConstraint>& cs,
                    const Notation& notation, PlanTexts& texts) {
    const auto next =
        std::find_if(cs.rbegin(), cs.rend(), [](const PathConstraint& c) { return c.ahead; });
    if (next == cs.rend())
        return;
    texts.nextConstraint = next->Label(notation.units) + L", " + next->Words(notation);
    if (next->conflicting)
        return;
    const bool below = next->lower && in.now < *next->lower - kFeetTolerance;
    const bool above = next->upper && in.now > *next->upper + kFeetTolerance;
    if (next->atAircraft && (below || above))
        return; // there, and outside it: not met
    if (below) {
        texts.rateToNext = texts.angleToNext = L"climb";
        return;
    }
    double drop = 0;
    double miles = 1; // met as it is: level
    if (above) {
        drop = in.now - *next->upper;
        miles = in.miles - next->miles;
    }
    if (in.speed)
        texts.rateToNext = Rate(drop / (miles / *in.speed * kMinutesPerHour), notation);
    texts.angleToNext = FormatFixed(AngleOfRise(drop / miles), 1, notation.decimalSeparator);
}

// The plan's state: the constraint nearest the fix that no path meets; else the one nearest the
// aircraft that it cannot meet from here; then the fix itself, which no plan meets that cannot
// get down to it within the steepest angle; then the slow-down from here.
std::wstring Status(const Inputs& in, double steepestAngle, const std::vector<PathConstraint>& cs,
                    const BuiltPath& built, const Notation& notation) {
    if (in.now < in.target)
        return L"Climb: no descent to plan";
    if (built.firstUnable)
        return cs[*built.firstUnable].unable;
    for (auto c = cs.rbegin(); c != cs.rend(); ++c) {
        if (c->ahead && !c->unable.empty())
            return c->unable;
    }
    const double angle = AngleOfRise((in.now - in.target) / in.miles);
    if (angle > steepestAngle)
        return L"Unable: the fix at " + AltitudeText(in.target, notation) + L" " +
               NeedsAngle(angle, steepestAngle, notation.decimalSeparator) + L" from here";
    if (built.slowDownUnableFromHere)
        return L"Unable: no room for the slow-down from here";
    return L"Plan met";
}

std::vector<PlanMark> Marks(const std::vector<PathConstraint>& cs, const Units& units) {
    std::vector<PlanMark> marks;
    marks.reserve(cs.size());
    for (const PathConstraint& c : cs) {
        using State = PlanMark::State;
        const State state = !c.ahead                       ? State::passed
                            : !c.unable.empty()            ? State::unable
                            : c.note.starts_with(L"binds") ? State::binds
                                                           : State::met;
        marks.push_back({c.miles, c.lower, c.upper, c.Label(units), state});
    }
    return marks;
}

// The last use of the constraints: their texts move into the rows.
std::vector<PlanRow> Rows(const Inputs& in, std::vector<PathConstraint>& cs, const BuiltPath& built,
                          bool slowDownPassed, const Notation& notation) {
    std::vector<PlanRow> rows;
    rows.reserve(cs.size() + 1);
    std::optional<std::pair<double, double>> slowDown = built.slowDown;
    // Below 10,000 ft already, the slow-down is behind: its row stands where the aircraft is.
    std::optional<double> missedAt =
        slowDownPassed ? std::optional(in.miles) : built.slowDownMissedAt;
    // The rule is 250 kt at 10,000 ft whatever the units; only its row shows them.
    const std::wstring levelAltitude = AltitudeText(kSlowDownAltitude, notation);
    const std::wstring level = L"level at " + levelAltitude;
    const auto addSlowDown = [&] {
        if (slowDown)
            rows.push_back({L"slow-down",
                            DistanceText(slowDown->first, notation) + L" to " +
                                DistanceText(slowDown->second, notation),
                            level,
                            levelAltitude,
                            {}});
        else
            rows.push_back(
                {L"slow-down", {}, level, {}, slowDownPassed ? L"passed" : L"does not fit"});
        slowDown.reset();
        missedAt.reset();
    };
    // Farthest first: the constraints are nearest the fix first. A slow-down that did not fit
    // stands just after the constraint it was to go in for.
    for (auto c = cs.rbegin(); c != cs.rend(); ++c) {
        if ((slowDown && slowDown->first > c->miles) || (missedAt && *missedAt > c->miles))
            addSlowDown();
        PlanRow row{
            std::move(c->fix), std::move(c->distanceText), c->Words(notation), {}, L"passed"};
        if (c->ahead) {
            row.path = AltitudeText(built.path.FlownAt(c->miles, in.now), notation);
            row.note = std::move(c->note);
        }
        rows.push_back(std::move(row));
    }
    if (slowDown || missedAt)
        addSlowDown();
    return rows;
}

} // namespace

Plan WorkOutPlan(const ProfileInputs& inputs, std::wstring_view constraints, bool slowDown,
                 wchar_t decimalSeparator, const Units& units) {
    Plan plan;
    const Notation notation{decimalSeparator, units};
    ConstraintLines lines = ReadConstraints(constraints, decimalSeparator, units);
    if (!lines.error.empty()) {
        plan.texts.status = std::move(lines.error);
        return plan;
    }
    plan.hasFigures = !lines.constraints.empty() || slowDown;
    const UsableInputs usable = Usable(inputs, decimalSeparator);
    if (!usable.inputs) {
        plan.texts.status = usable.why;
        return plan;
    }
    const Inputs& in = *usable.inputs;
    std::vector<PathConstraint> merged = MergeConstraints(std::move(lines.constraints), in.miles);
    PathRules rules{in.target,    in.rise,  std::max(kSteepestPlanAngle, in.angle),
                    std::nullopt, notation, {in.miles, in.now}};
    const bool slowing =
        slowDown && in.speed && *in.speed > kSlowDownSpeed && in.target < kSlowDownAltitude;
    // Below 10,000 ft the aircraft has slowed already: a level piece there would lie above it.
    const bool slowDownPassed = slowing && in.now < kSlowDownAltitude - kFeetTolerance;
    if (slowing && !slowDownPassed)
        rules.slowDownMiles = (*in.speed - kSlowDownSpeed) / kSlowDownKnotsPerMile;
    const BuiltPath built = BuildPath(merged, rules);
    if (in.now > in.target)
        plan.path = built.path.Points(); // no descent, no path
    plan.rise = in.rise;
    plan.aircraft = PathPoint{in.miles, in.now};
    StartDown(in, built.path, notation, plan);
    NextConstraint(in, merged, notation, plan.texts);
    plan.texts.status = Status(in, rules.steepestAngle, merged, built, notation);
    plan.marks = Marks(merged, units);
    plan.slowDown = built.slowDown;
    plan.texts.rows = Rows(in, merged, built, slowDownPassed, notation);
    return plan;
}

} // namespace tarnwick
