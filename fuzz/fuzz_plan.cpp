// The descent plan over any constraint text and any inputs: no crash, a path that never falls
// going outward, and a plan said to be met whose every constraint ahead holds on that path and,
// with the slow-down to fly, that holds 10,000 ft for as long as the slow-down takes. For any
// flight's inputs, "Plan met" exactly when the second opinion finds a path from the aircraft,
// the path of a met plan breaking none of its rules and that of an unable one flyable. Its
// picture at any size and DPI has only finite places, and labels that keep apart in the view.
#include "app/picture/profile_scene.h"
#include "calc/descent_plan.h"
#include "fuzz/fuzz_input.h"
#include "testing/plan_reference.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace tarnwick;

namespace {

// A number from four bytes: mostly the sizes a flight has, sometimes anything at all.
std::optional<double> Value(tarnwick::fuzz::FuzzInput& input, double scale) {
    const std::uint32_t bits = input.U32();
    switch (bits % 8) {
    case 0:
        return std::nullopt;
    case 1: {
        double any = 0;
        std::memcpy(&any, &bits, sizeof bits); // a tiny or odd value, NaN and infinity among them
        return any;
    }
    default:
        return (bits >> 3) / double(1u << 29) * scale;
    }
}

double FeetOn(const std::vector<PathPoint>& path, double miles, double rise) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (miles <= path[i].miles)
            return path[i - 1].feet + (path[i].feet - path[i - 1].feet) *
                                          (miles - path[i - 1].miles) /
                                          (path[i].miles - path[i - 1].miles);
    }
    return path.back().feet + rise * (miles - path.back().miles);
}

// The longest stretch the path holds exactly 10,000 ft.
double LongestAtTenThousand(const std::vector<PathPoint>& path) {
    double longest = 0;
    double stretch = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool level =
            path[i - 1].feet == kSlowDownAltitude && path[i].feet == kSlowDownAltitude;
        stretch = level ? stretch + path[i].miles - path[i - 1].miles : 0;
        longest = std::max(longest, stretch);
    }
    return longest;
}

bool Finite(ScenePoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void CheckScene(const Plan& plan, tarnwick::fuzz::FuzzInput& input, wchar_t separator) {
    const PixelSize size{(input.Byte() | input.Byte() << 8) % 4096,
                         (input.Byte() | input.Byte() << 8) % 4096};
    const unsigned dpi = 48 + 2u * input.Byte();
    const bool offPath = input.Byte() % 2 == 1;
    SceneUnits units;
    if (input.Byte() % 2 == 1)
        units = {1 / 0.3048, 1 / 1.852, L"m", L"km"};
    const int perCharacter = ScaleFrom96Dpi(7, dpi);
    const SceneFont font{ScaleFrom96Dpi(15, dpi), [perCharacter](std::wstring_view text) {
                             return static_cast<int>(text.size()) * perCharacter;
                         }};
    const ProfileScene scene =
        WorkOutProfileScene({plan, separator, offPath, units}, size, dpi, font);
    for (const SceneLine& line : scene.lines)
        Check(Finite(line.from) && Finite(line.to) && std::isfinite(line.width));
    for (const SceneSymbol& symbol : scene.symbols)
        Check(Finite(symbol.at) && std::isfinite(symbol.size));
    for (std::size_t i = 0; i < scene.labels.size(); ++i) {
        const PixelRect& a = scene.labels[i].box;
        Check(a.left >= 0 && a.top >= 0 && a.right <= size.width && a.bottom <= size.height);
        for (std::size_t j = i + 1; j < scene.labels.size(); ++j) {
            const PixelRect& b = scene.labels[j].box;
            Check(!(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom));
        }
    }
    Check(!scene.description.empty() || plan.texts.status.empty());
}

// The units from the first byte's bits above the separator's, so that every seed written before
// there were units reads as it did and also tries the others.
Units UnitsOf(const std::uint8_t* data, std::size_t size) {
    const unsigned bits = size > 0 ? data[0] >> 1 : 0;
    return {bits & 1 ? AltitudeUnit::metres : AltitudeUnit::feet,
            bits & 2 ? DistanceUnit::kilometres : DistanceUnit::nauticalMiles,
            bits & 4 ? VerticalUnit::metresPerSecond : VerticalUnit::feetPerMinute};
}

// The inputs as the second opinion takes them, when they are a flight's: every one there and
// finite, within what any flight has.
std::optional<reference::Flight> FlightOf(const ProfileInputs& in, bool slowDown,
                                          const std::vector<PlanConstraint>& constraints) {
    const auto within = [](std::optional<double> v, double low, double high) {
        return v && std::isfinite(*v) && *v >= low && *v <= high;
    };
    if (!within(in.milesRemaining, 0.01, 1000) || !within(in.altitudeNow, -2000, 60000) ||
        !within(in.altitudeTarget, -2000, 60000) || !within(in.pathAngle, 0.1, 10))
        return std::nullopt;
    reference::Flight f{*in.milesRemaining,
                        *in.altitudeNow,
                        *in.altitudeTarget,
                        within(in.speed, 0.001, 2000) ? *in.speed : 0,
                        *in.pathAngle,
                        slowDown,
                        {}};
    for (const PlanConstraint& c : constraints) {
        if (!(c.miles <= 2000) || (c.lower && !(std::fabs(*c.lower) <= 1e6)) ||
            (c.upper && !(std::fabs(*c.upper) <= 1e6)))
            return std::nullopt;
        f.limits.push_back(
            {c.miles, c.lower.value_or(-reference::kNone), c.upper.value_or(reference::kNone)});
    }
    return f;
}

void CheckAgainstTheSecondOpinion(const Plan& plan, const reference::Flight& f) {
    const bool met = plan.texts.status == L"Plan met";
    Check(met == reference::PathExists(f));
    if (plan.path.empty())
        return;
    std::vector<reference::Corner> corners;
    for (const PathPoint& p : plan.path)
        corners.push_back({p.miles, p.feet});
    if (met)
        Check(reference::Met(f, corners, reference::RiseOf(f.angle), plan.slowDown).empty());
    else
        Check(reference::Flyable(f, corners).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    const Units units = UnitsOf(data, size);
    const wchar_t separator = input.Separator();
    const bool slowDown = input.Byte() % 2 == 0;
    ProfileInputs inputs;
    inputs.altitudeNow = Value(input, 60000);
    inputs.altitudeTarget = Value(input, 20000);
    inputs.speed = Value(input, 600);
    inputs.milesRemaining = Value(input, 300);
    inputs.pathAngle = Value(input, 12);
    const std::wstring lines = input.Text();

    const Plan plan = WorkOutPlan(inputs, lines, slowDown, separator, units);
    CheckScene(plan, input, separator);
    const ConstraintLines read = ReadConstraints(lines, separator, units);
    if (read.error.empty()) {
        if (const auto flight = FlightOf(inputs, slowDown, read.constraints))
            CheckAgainstTheSecondOpinion(plan, *flight);
    }
    const std::vector<PathPoint>& path = plan.path;
    for (std::size_t i = 1; i < path.size(); ++i) {
        Check(path[i].miles > path[i - 1].miles);
        Check(path[i].feet >= path[i - 1].feet);
    }
    if (plan.texts.status != L"Plan met" || path.empty())
        return 0;
    const double rise = kFeetPerNauticalMile * std::tan(*inputs.pathAngle * 3.14159265358979 / 180);
    for (const PlanConstraint& c : read.constraints) {
        // Passed, or at the aircraft and judged by the altitude now, which the status says.
        if (c.miles > *inputs.milesRemaining - kAtAircraftMiles)
            continue;
        // As flown: level at the altitude now until the path comes up to it.
        const double feet = std::min(FeetOn(path, c.miles, rise), *inputs.altitudeNow);
        const double room = 1e-6 * std::max(1.0, std::fabs(feet));
        Check(!c.lower || feet >= *c.lower - room);
        Check(!c.upper || feet <= *c.upper + room);
    }
    // A speed past any aircraft's is no speed to the plan: it has no slow-down then.
    if (slowDown && inputs.speed && std::isfinite(*inputs.speed) && *inputs.speed < 1e9 &&
        *inputs.speed > kSlowDownSpeed &&
        *inputs.altitudeTarget<kSlowDownAltitude&& * inputs.altitudeNow> kSlowDownAltitude) {
        const double miles = (*inputs.speed - kSlowDownSpeed) / kSlowDownKnotsPerMile;
        Check(LongestAtTenThousand(path) >= miles * (1 - 1e-9));
    }
    return 0;
}
