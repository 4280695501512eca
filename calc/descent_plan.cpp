// The descent plan: the constraint lines read, the path built outward from the fix one
// constraint at a time, then checked, and the figures of where the aircraft stands.
#include "calc/descent_plan.h"

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarnwick {
namespace {

constexpr double kFeetPerFlightLevel = 100;
constexpr std::size_t kLongestFixName = 12;
constexpr double kSecondsPerHour = 3600;
constexpr double kMinutesPerHour = 60;
// Altitudes are compared with this much room, so that a limit the path was built to counts as
// met whatever the last bit of the arithmetic.
constexpr double kFeetTolerance = 1e-6;

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
// The angle of a climb of `feetPerMile` for every NM outward.
double AngleOf(double feetPerMile) {
    return Degrees(std::atan(feetPerMile / kFeetPerNauticalMile));
}

// ---- Reading the lines

bool IsSpace(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The words of a line; a line has three at most, so a fourth only says there are too many.
struct Tokens {
    std::array<std::wstring_view, 4> words;
    std::size_t count = 0;

    explicit Tokens(std::wstring_view line) {
        std::size_t at = 0;
        while (at < line.size() && count < words.size()) {
            while (at < line.size() && IsSpace(line[at]))
                ++at;
            std::size_t end = at;
            while (end < line.size() && !IsSpace(line[end]))
                ++end;
            if (end > at)
                words[count++] = line.substr(at, end - at);
            at = end;
        }
    }
};

bool IsAsciiLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}
bool IsAsciiDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}
wchar_t Upper(wchar_t c) {
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool IsFixName(std::wstring_view word) {
    if (word.empty() || word.size() > kLongestFixName || !IsAsciiLetter(word[0]))
        return false;
    return std::all_of(word.begin(), word.end(),
                       [](wchar_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

// Feet at `at` in `word`: digits, or "FL" and digits (a flight level counts as 100 ft, with no
// pressure correction). Moves `at` past what it read.
std::optional<double> ReadFeet(std::wstring_view word, std::size_t& at) {
    double scale = 1;
    if (at + 1 < word.size() && Upper(word[at]) == L'F' && Upper(word[at + 1]) == L'L') {
        scale = kFeetPerFlightLevel;
        at += 2;
    }
    const std::size_t first = at;
    double value = 0;
    while (at < word.size() && IsAsciiDigit(word[at]) && at - first < 9)
        value = value * 10 + (word[at++] - L'0');
    if (at == first || (at < word.size() && IsAsciiDigit(word[at])))
        return std::nullopt;
    return value * scale;
}

// "15000", "15000A", "15000B", "11000A13000B", "13000B11000A", with FL wherever feet may stand.
bool ReadAltitude(std::wstring_view word, std::optional<double>& lower,
                  std::optional<double>& upper) {
    std::size_t at = 0;
    wchar_t previous = 0;
    for (int part = 0; part < 2 && at < word.size(); ++part) {
        const auto feet = ReadFeet(word, at);
        if (!feet)
            return false;
        const wchar_t kind = at < word.size() ? Upper(word[at]) : 0;
        if (kind == 0 && part == 0) { // "at": both limits
            lower = upper = feet;
            return true;
        }
        if ((kind != L'A' && kind != L'B') || kind == previous)
            return false;
        ++at;
        (kind == L'A' ? lower : upper) = feet;
        previous = kind;
    }
    return at == word.size();
}

// A distance as typed. Plain digits with a separator are most of what pilots write, and come
// out exactly as ParseNumber gives them: a whole number of up to 15 digits over a power of ten
// is one correctly rounded division.
std::optional<double> Distance(std::wstring_view word, wchar_t decimalSeparator) {
    constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (const wchar_t c : word) {
        if (c == decimalSeparator && decimals < 0) {
            decimals = 0;
        } else if (IsAsciiDigit(c) && count < 15) {
            digits = digits * 10 + (c - L'0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else {
            return ParseNumber(word, decimalSeparator); // anything else, the general way
        }
    }
    if (count == 0)
        return ParseNumber(word, decimalSeparator);
    return static_cast<double>(digits) / kPowers[std::max(decimals, 0)];
}

std::wstring Quoted(std::wstring_view word) {
    return L"\"" + std::wstring(word) + L"\"";
}

// Why a line is not understood; empty when it is.
std::wstring ReadLine(const Tokens& tokens, wchar_t decimalSeparator, PlanConstraint& read) {
    const auto& words = tokens.words;
    if (tokens.count < 2 || tokens.count > 3)
        return L"a distance and an altitude are expected, after an optional fix name";
    std::size_t next = 0;
    if (tokens.count == 3) {
        if (!IsFixName(words[0]))
            return Quoted(words[0]) +
                   L" is not a fix name (a letter, then letters and digits, 12 at most)";
        read.fix = std::wstring(words[next++]);
    }
    const auto miles = Distance(words[next], decimalSeparator);
    if (!miles || !std::isfinite(*miles))
        return Quoted(words[next]) + L" is not a distance in NM";
    if (*miles <= 0)
        return L"the distance must be above 0";
    read.distanceText = std::wstring(words[next++]);
    read.miles = *miles;
    if (!ReadAltitude(words[next], read.lower, read.upper))
        return Quoted(words[next]) +
               L" is not an altitude (15000, 15000A, 15000B, 11000A13000B or FL150)";
    return {};
}

// Whole feet after `text`. A limit the pilot wrote is a whole number already, which needs no
// rounding: its digits go straight in.
void AppendFeet(std::wstring& text, double feet, wchar_t decimalSeparator) {
    if (feet != std::trunc(feet) || std::fabs(feet) >= 1e15) {
        text += FormatFixed(feet, 0, decimalSeparator);
        return;
    }
    wchar_t digits[24];
    int count = 0;
    for (auto rest = static_cast<std::uint64_t>(std::fabs(feet)); rest > 0 || count == 0;
         rest /= 10)
        digits[count++] = static_cast<wchar_t>(L'0' + rest % 10);
    if (feet < 0)
        text.push_back(L'-');
    while (count > 0)
        text.push_back(digits[--count]);
}

std::wstring Feet(double feet, wchar_t decimalSeparator) {
    std::wstring text;
    AppendFeet(text, feet, decimalSeparator);
    return text;
}

// ---- The constraints as the plan uses them: one at each distance

struct Constraint {
    PlanConstraint limits;
    bool conflicting = false;
    bool ahead = false;
    std::wstring note;
    std::wstring unable; // the status's words when it cannot be met
};

// Nearest the fix first; the lines at one distance merged in the order written.
std::vector<Constraint> Merged(std::vector<PlanConstraint> read, double milesRemaining) {
    std::vector<PlanConstraint*> order;
    order.reserve(read.size());
    for (PlanConstraint& constraint : read)
        order.push_back(&constraint);
    std::stable_sort(
        order.begin(), order.end(),
        [](const PlanConstraint* a, const PlanConstraint* b) { return a->miles < b->miles; });
    std::vector<Constraint> merged;
    merged.reserve(order.size());
    for (PlanConstraint* next : order) {
        PlanConstraint& constraint = *next;
        if (merged.empty() || merged.back().limits.miles != constraint.miles) {
            Constraint first;
            first.limits = std::move(constraint);
            merged.push_back(std::move(first));
            continue;
        }
        PlanConstraint& limits = merged.back().limits;
        if (limits.fix.empty())
            limits.fix = std::move(constraint.fix);
        if (constraint.lower)
            limits.lower = std::max(limits.lower.value_or(*constraint.lower), *constraint.lower);
        if (constraint.upper)
            limits.upper = std::min(limits.upper.value_or(*constraint.upper), *constraint.upper);
    }
    for (Constraint& c : merged) {
        c.conflicting = c.limits.lower && c.limits.upper && *c.limits.lower > *c.limits.upper;
        c.ahead = c.limits.miles < milesRemaining;
    }
    return merged;
}

// ---- The path

class Path {
public:
    Path(double targetFeet, double feetPerMile) : rise_(feetPerMile) {
        points_.push_back({0, targetFeet});
    }

    const PathPoint& Last() const { return points_.back(); }
    double Rise() const { return rise_; }
    const std::vector<PathPoint>& Points() const { return points_; }

    // The planned path from the last corner outward.
    double Planned(double miles) const { return Last().feet + rise_ * (miles - Last().miles); }
    // Where the planned path from the last corner reaches `feet`.
    double Reaches(double feet) const { return Last().miles + (feet - Last().feet) / rise_; }

    void Add(PathPoint point) {
        if (point.miles > Last().miles)
            points_.push_back(point);
        else if (point.miles == Last().miles)
            points_.back().feet = std::max(points_.back().feet, point.feet);
    }

    double FeetAt(double miles) const {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const PathPoint& a = points_[i - 1];
            const PathPoint& b = points_[i];
            if (miles <= b.miles)
                return a.feet + (b.feet - a.feet) * (miles - a.miles) / (b.miles - a.miles);
        }
        return Planned(std::max(miles, Last().miles));
    }

    // Feet per NM outward of the piece at `miles`; at a corner, the piece towards the fix.
    double SlopeAt(double miles) const {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            if (miles <= points_[i].miles)
                return (points_[i].feet - points_[i - 1].feet) /
                       (points_[i].miles - points_[i - 1].miles);
        }
        return rise_;
    }

    // The point nearest the fix where the path reaches `feet` (at or above the target's).
    double MilesWhereItReaches(double feet) const {
        if (feet <= points_.front().feet)
            return 0;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const PathPoint& a = points_[i - 1];
            const PathPoint& b = points_[i];
            if (b.feet >= feet)
                return a.miles + (feet - a.feet) * (b.miles - a.miles) / (b.feet - a.feet);
        }
        return Reaches(feet);
    }

private:
    double rise_;
    std::vector<PathPoint> points_;
};

struct Inputs {
    double miles;
    double now;
    double target;
    double rise; // feet per NM at the planned angle
    std::optional<double> speed;
};

std::wstring Label(const PlanConstraint& c) {
    return c.fix.empty() ? c.distanceText + L" NM" : c.fix;
}

std::wstring Words(const PlanConstraint& c, wchar_t decimalSeparator) {
    const std::optional<double> lower = c.lower;
    const std::optional<double> upper = c.upper;
    std::wstring words;
    words.reserve(32);
    if (lower && upper && *lower == *upper) {
        words.append(L"at ");
        AppendFeet(words, *lower, decimalSeparator);
    } else if (lower && upper) {
        words.append(L"between ");
        AppendFeet(words, *lower, decimalSeparator);
        words.append(L" and ");
        AppendFeet(words, *upper, decimalSeparator);
    } else if (lower) {
        words.append(L"at or above ");
        AppendFeet(words, *lower, decimalSeparator);
    } else {
        words.append(L"at or below ");
        AppendFeet(words, upper.value_or(0), decimalSeparator);
    }
    return words;
}

void Unable(Constraint& c, std::wstring note, std::wstring status) {
    if (!c.unable.empty())
        return;
    c.note = std::move(note);
    c.unable = std::move(status);
}

class Builder {
public:
    Builder(const Inputs& inputs, bool slowDown, wchar_t decimalSeparator)
        : path_(inputs.target, inputs.rise), separator_(decimalSeparator) {
        if (slowDown && inputs.speed && *inputs.speed > kSlowDownSpeed &&
            inputs.target < kSlowDownAltitude)
            slowDownMiles_ = (*inputs.speed - kSlowDownSpeed) / kSlowDownKnotsPerMile;
    }

    void Build(std::vector<Constraint>& constraints) {
        for (Constraint& c : constraints) {
            if (!c.ahead)
                continue;
            if (c.conflicting) {
                Unable(c, L"conflicting limits",
                       L"Unable: conflicting limits at " + c.limits.distanceText + L" NM");
                continue;
            }
            // Below an upper limit under 10,000 ft the aircraft is slow already: such a
            // constraint is met first, and the slow-down comes farther out.
            if (!(c.limits.upper && *c.limits.upper < kSlowDownAltitude))
                SlowDownBefore(c.limits.miles);
            if (c.limits.miles <= path_.Last().miles)
                continue; // within the level piece: only checked
            Apply(c, constraints);
        }
        SlowDownBefore(std::numeric_limits<double>::infinity());
    }

    const Path& Finished() const { return path_; }
    // The slow-down's level piece, outer end first, once it is in the path.
    std::optional<std::pair<double, double>> SlowDown() const { return slowDown_; }

private:
    // Puts the level piece in where the planned path from the last corner reaches 10,000 ft,
    // if that is before `miles` and it is not in yet. True when it went in now.
    bool SlowDownBefore(double miles) {
        if (!slowDownMiles_ || slowDown_ || path_.Last().feet >= kSlowDownAltitude)
            return false;
        const double reaches = path_.Reaches(kSlowDownAltitude);
        if (reaches >= miles)
            return false;
        path_.Add({reaches, kSlowDownAltitude});
        path_.Add({reaches + *slowDownMiles_, kSlowDownAltitude});
        slowDown_ = std::pair(reaches + *slowDownMiles_, reaches);
        return true;
    }

    void Apply(Constraint& c, std::vector<Constraint>& constraints) {
        const PlanConstraint& limits = c.limits;
        const double planned = path_.Planned(limits.miles);
        if (limits.upper && planned > *limits.upper + kFeetTolerance) {
            if (*limits.upper < path_.Last().feet - kFeetTolerance) {
                Unable(c, L"would need a climb",
                       L"Unable: " + Label(limits) + L" would need a climb");
                return;
            }
            // A limit a hair below the last corner is held at the corner: never a fall outward.
            const double level = std::max(*limits.upper, path_.Last().feet);
            const double downAgain = path_.Reaches(level);
            path_.Add({downAgain, level});
            path_.Add({limits.miles, level});
            c.note = L"binds; down again at " + FormatFixed(downAgain, 1, separator_);
        } else if (limits.lower && planned < *limits.lower - kFeetTolerance) {
            Steeper(c, constraints);
        }
    }

    // A straight piece from the last corner up to the lower limit at `c`, bent at the upper
    // limit of any nearer constraint it would pass above, the shallowest bend first.
    void Steeper(Constraint& c, std::vector<Constraint>& constraints) {
        const PathPoint to{c.limits.miles, *c.limits.lower};
        double steepest = 0;
        for (;;) {
            const PathPoint from = path_.Last();
            const double slope = (to.feet - from.feet) / (to.miles - from.miles);
            Constraint* bend = nullptr;
            double bendSlope = slope;
            for (Constraint& nearer : constraints) {
                const PlanConstraint& k = nearer.limits;
                // One already unable, or a limit below the piece's start, is no place to bend:
                // the path would fall going outward.
                if (!nearer.ahead || !nearer.unable.empty() || !k.upper || *k.upper < from.feet ||
                    k.miles <= from.miles || k.miles >= to.miles)
                    continue;
                const double kSlope = (*k.upper - from.feet) / (k.miles - from.miles);
                if (from.feet + slope * (k.miles - from.miles) > *k.upper + kFeetTolerance &&
                    kSlope < bendSlope) {
                    bend = &nearer;
                    bendSlope = kSlope;
                }
            }
            steepest = std::max(steepest, AngleOf(bendSlope));
            if (bend == nullptr) {
                path_.Add(to);
                break;
            }
            path_.Add({bend->limits.miles, *bend->limits.upper});
            if (bend->note.empty())
                bend->note = L"binds";
        }
        c.note = L"binds";
        if (steepest > kSteepestPlanAngle) {
            const std::wstring angle = FormatFixed(steepest, 1, separator_) + L"\u00B0";
            Unable(c, L"needs " + angle,
                   L"Unable: " + Label(c.limits) + L" " + Words(c.limits, separator_) + L" needs " +
                       angle);
        }
    }

    Path path_;
    wchar_t separator_;
    std::optional<double> slowDownMiles_;
    std::optional<std::pair<double, double>> slowDown_;
};

// Every constraint ahead against the finished path.
void Check(std::vector<Constraint>& constraints, const Path& path, wchar_t decimalSeparator) {
    for (Constraint& c : constraints) {
        if (!c.ahead || !c.unable.empty())
            continue;
        const double feet = path.FeetAt(c.limits.miles);
        const bool low = c.limits.lower && feet < *c.limits.lower - kFeetTolerance;
        const bool high = c.limits.upper && feet > *c.limits.upper + kFeetTolerance;
        if (low || high) {
            const std::wstring met = L"not met (" + Feet(feet, decimalSeparator) + L")";
            Unable(c, met,
                   L"Unable: " + Label(c.limits) + L" " + Words(c.limits, decimalSeparator) + L" " +
                       met);
            continue;
        }
        const auto at = [feet](std::optional<double> limit) {
            return limit && std::fabs(feet - *limit) <= kFeetTolerance;
        };
        if (c.note.empty() && (at(c.limits.lower) || at(c.limits.upper)))
            c.note = L"binds";
    }
}

// The last use of the constraints: their texts move into the rows.
std::vector<PlanRow> Rows(std::vector<Constraint>& constraints, const Path& path,
                          std::optional<std::pair<double, double>> slowDown,
                          wchar_t decimalSeparator) {
    std::vector<PlanRow> rows;
    rows.reserve(constraints.size() + 1);
    const auto addSlowDown = [&] {
        rows.push_back({L"slow-down",
                        FormatFixed(slowDown->first, 1, decimalSeparator) + L" to " +
                            FormatFixed(slowDown->second, 1, decimalSeparator),
                        L"level at " + Feet(kSlowDownAltitude, decimalSeparator),
                        Feet(kSlowDownAltitude, decimalSeparator),
                        {}});
        slowDown.reset();
    };
    // Farthest first: the constraints are nearest the fix first.
    for (auto c = constraints.rbegin(); c != constraints.rend(); ++c) {
        if (slowDown && slowDown->first > c->limits.miles)
            addSlowDown();
        rows.push_back({std::move(c->limits.fix), std::move(c->limits.distanceText),
                        Words(c->limits, decimalSeparator),
                        Feet(path.FeetAt(c->limits.miles), decimalSeparator),
                        c->ahead ? std::move(c->note) : std::wstring(L"passed")});
    }
    if (slowDown)
        addSlowDown();
    return rows;
}

std::wstring Rate(double feetPerMinute, wchar_t decimalSeparator) {
    return FormatFixed(feetPerMinute, 0, decimalSeparator);
}

// Where the aircraft stands against the finished path.
void Figures(const Inputs& in, const Path& path, const std::vector<Constraint>& constraints,
             wchar_t decimalSeparator, Plan& plan) {
    PlanTexts& texts = plan.texts;
    if (in.now < in.target) {
        texts.topOfDescent = texts.startDownIn = L"climb";
        return;
    }
    const double topOfDescent = path.MilesWhereItReaches(in.now);
    plan.topOfDescentMiles = in.now > in.target ? std::optional(topOfDescent) : std::nullopt;
    texts.topOfDescent = FormatFixed(topOfDescent, 1, decimalSeparator);
    ProfileFigures startDown;
    startDown.startDownMiles = {ProfileFigure::Kind::number, in.miles - topOfDescent};
    if (in.speed) {
        const double seconds = (in.miles - topOfDescent) / *in.speed * kSecondsPerHour;
        startDown.startDownSeconds = {ProfileFigure::Kind::number, seconds};
        plan.secondsToStartDown = seconds;
    }
    const ProfileTexts shown = FormatProfile(startDown, decimalSeparator);
    texts.startDownIn = shown.startDownIn;
    texts.startDownTime = shown.startDownTime;
    texts.late = shown.late;
    if (texts.late)
        texts.abovePath = Feet(in.now - path.FeetAt(in.miles), decimalSeparator);
    if (in.speed) {
        const double slope = texts.late ? path.SlopeAt(in.miles) : path.Rise();
        texts.rateOnPath = Rate(*in.speed * slope / kMinutesPerHour, decimalSeparator);
    }

    const Constraint* next = nullptr;
    for (const Constraint& c : constraints) {
        if (c.ahead)
            next = &c; // sorted nearest the fix first: the last ahead is the next one met
    }
    if (next == nullptr)
        return;
    texts.nextConstraint = Label(next->limits) + L", " + Words(next->limits, decimalSeparator);
    const double drop = in.now - path.FeetAt(next->limits.miles);
    const double miles = in.miles - next->limits.miles;
    if (drop < 0) {
        texts.rateToNext = texts.angleToNext = L"climb";
        return;
    }
    if (in.speed)
        texts.rateToNext = Rate(drop / (miles / *in.speed * kMinutesPerHour), decimalSeparator);
    texts.angleToNext = FormatFixed(AngleOf(drop / miles), 1, decimalSeparator);
}

// The numbers the plan needs, or nothing while one is missing or out of range.
std::optional<Inputs> Usable(const ProfileInputs& in) {
    const auto finite = [](std::optional<double> v) { return v && std::isfinite(*v); };
    if (!finite(in.milesRemaining) || *in.milesRemaining <= 0 || !finite(in.altitudeNow) ||
        !finite(in.altitudeTarget) || !finite(in.pathAngle) ||
        *in.pathAngle < kShallowestPathAngle || *in.pathAngle > kSteepestPathAngle ||
        std::fabs(*in.altitudeNow) >= 1e9 || std::fabs(*in.altitudeTarget) >= 1e9 ||
        *in.milesRemaining >= 1e9)
        return std::nullopt;
    Inputs usable{*in.milesRemaining, *in.altitudeNow, *in.altitudeTarget,
                  kFeetPerNauticalMile * std::tan(Radians(*in.pathAngle)), std::nullopt};
    if (finite(in.speed) && *in.speed > 0 && *in.speed < 1e9)
        usable.speed = in.speed;
    return usable;
}

} // namespace

ConstraintLines ReadConstraints(std::wstring_view text, wchar_t decimalSeparator) {
    ConstraintLines lines;
    lines.constraints.reserve(
        static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(L'\n', at), text.size());
        std::wstring_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        ++number;
        at = end + 1;
        const Tokens tokens(line);
        if (tokens.count == 0)
            continue;
        PlanConstraint read;
        const std::wstring wrong = ReadLine(tokens, decimalSeparator, read);
        if (!wrong.empty()) {
            lines.constraints.clear();
            lines.error = L"Line " + FormatWhole(number) + L" not understood: " + wrong;
            return lines;
        }
        lines.constraints.push_back(std::move(read));
    }
    return lines;
}

std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper) {
    PlanConstraint c;
    c.lower = lower;
    c.upper = upper;
    return Words(c, L'.');
}

Plan WorkOutPlan(const ProfileInputs& inputs, std::wstring_view constraints, bool slowDown,
                 wchar_t decimalSeparator) {
    Plan plan;
    ConstraintLines lines = ReadConstraints(constraints, decimalSeparator);
    if (!lines.error.empty()) {
        plan.texts.status = lines.error;
        return plan;
    }
    plan.hasFigures = !lines.constraints.empty() || slowDown;
    const std::optional<Inputs> in = Usable(inputs);
    if (!in)
        return plan;
    std::vector<Constraint> merged = Merged(std::move(lines.constraints), in->miles);
    Builder builder(*in, slowDown, decimalSeparator);
    builder.Build(merged);
    const Path& path = builder.Finished();
    Check(merged, path, decimalSeparator);
    plan.path = path.Points();
    Figures(*in, path, merged, decimalSeparator, plan);
    plan.texts.status = L"Plan met";
    for (const Constraint& c : merged) {
        if (!c.unable.empty()) {
            plan.texts.status = c.unable;
            break;
        }
    }
    plan.texts.rows = Rows(merged, path, builder.SlowDown(), decimalSeparator);
    return plan;
}

} // namespace tarnwick
