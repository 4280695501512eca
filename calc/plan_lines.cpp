// Reading the constraint lines: the words of a line, fix names, distances and altitudes, and
// what the plan says when a line is not understood.
#include "calc/plan_lines.h"

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tarnwick {
namespace {

constexpr double kFeetPerFlightLevel = 100;

// Every space Unicode has (its space separators, the line and paragraph separators and the
// controls that part words): a chart pasted from a PDF brings no-break and thin spaces.
bool IsSpace(wchar_t c) {
    switch (c) {
    case L'\t':
    case L'\n':
    case L'\v':
    case L'\f':
    case L'\r':
    case L' ':
    case L'\u0085':
    case L'\u00A0':
    case L'\u1680':
    case L'\u2028':
    case L'\u2029':
    case L'\u202F':
    case L'\u205F':
    case L'\u3000':
        return true;
    default:
        return c >= L'\u2000' && c <= L'\u200A';
    }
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

// An altitude read from a word: its feet, and the metric level it was written as.
struct ReadLimit {
    double feet = 0;
    std::optional<int> level;
};

// The altitude at `at` in `word`: digits in the altitude unit, with a decimal part after the
// separator (a tenth of a metre, as a change of units writes it), "FL" and digits (a flight
// level counts as 100 ft, with no pressure correction, in any units), or "S" and four digits (a
// metric level in tens of metres, flown as China's table has it). Moves `at` past what it read.
std::optional<ReadLimit> ReadFeet(std::wstring_view word, std::size_t& at, const Units& units,
                                  wchar_t decimalSeparator) {
    enum class Form { plain, flightLevel, metricLevel } form = Form::plain;
    if (at + 1 < word.size() && Upper(word[at]) == L'F' && Upper(word[at + 1]) == L'L') {
        form = Form::flightLevel;
        at += 2;
    } else if (at < word.size() && Upper(word[at]) == L'S') {
        form = Form::metricLevel;
        at += 1;
    }
    const std::size_t first = at;
    double value = 0;
    while (at < word.size() && IsAsciiDigit(word[at]) && at - first < 9)
        value = value * 10 + (word[at++] - L'0');
    if (at == first || (at < word.size() && IsAsciiDigit(word[at])))
        return std::nullopt;
    if (form == Form::plain && at + 1 < word.size() && word[at] == decimalSeparator &&
        IsAsciiDigit(word[at + 1])) {
        ++at;
        // As the distance is read: a whole number over a power of ten, one rounding.
        double tenths = 1;
        for (int count = 0; at < word.size() && IsAsciiDigit(word[at]) && count < 6; ++count) {
            value = value * 10 + (word[at++] - L'0');
            tenths *= 10;
        }
        if (at < word.size() && IsAsciiDigit(word[at]))
            return std::nullopt;
        value /= tenths;
    }
    switch (form) {
    case Form::flightLevel:
        return ReadLimit{value * kFeetPerFlightLevel, std::nullopt};
    case Form::metricLevel: {
        if (at - first != 4)
            return std::nullopt;
        const int metres = static_cast<int>(value) * 10;
        return ReadLimit{MetricLevelFeet(metres), metres};
    }
    case Form::plain:
        break;
    }
    return ReadLimit{FeetOf(value, units), std::nullopt};
}

// "15000", "15000A", "15000B", "11000A13000B", "13000B11000A", with FL or S wherever an altitude
// may stand.
bool ReadAltitude(std::wstring_view word, const Units& units, wchar_t decimalSeparator,
                  PlanConstraint& read) {
    std::size_t at = 0;
    wchar_t previous = 0;
    for (int part = 0; part < 2 && at < word.size(); ++part) {
        const auto limit = ReadFeet(word, at, units, decimalSeparator);
        if (!limit)
            return false;
        const wchar_t kind = at < word.size() ? Upper(word[at]) : 0;
        if (kind == 0 && part == 0) { // "at": both limits
            read.lower = read.upper = limit->feet;
            read.lowerLevel = read.upperLevel = limit->level;
            return true;
        }
        if ((kind != L'A' && kind != L'B') || kind == previous)
            return false;
        ++at;
        (kind == L'A' ? read.lower : read.upper) = limit->feet;
        (kind == L'A' ? read.lowerLevel : read.upperLevel) = limit->level;
        previous = kind;
    }
    return at == word.size();
}

// A distance as a chart gives it: digits with at most one decimal separator, and not more
// digits than a double holds exactly, so that it comes out exactly as ParseNumber gives it (a
// whole number of up to 15 digits over a power of ten is one correctly rounded division).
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
            ++count; // zeros too: past 15 digits it is no distance, and no power of ten is missing
            if (decimals >= 0)
                ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 && (word.empty() || word == std::wstring_view(&decimalSeparator, 1)))
        return std::nullopt;
    return static_cast<double>(digits) / kPowers[std::max(decimals, 0)];
}

bool HasDigit(std::wstring_view word) {
    return std::any_of(word.begin(), word.end(), IsAsciiDigit);
}

bool IsDistance(std::wstring_view word, wchar_t decimalSeparator) {
    return Distance(word, decimalSeparator).has_value();
}

// A word as the status quotes it: a long one cut, so that a pasted page stays one line.
std::wstring Quoted(std::wstring_view word) {
    std::wstring quoted = L"\"";
    quoted.append(word.substr(0, kLongestQuotedWord));
    if (word.size() > kLongestQuotedWord)
        quoted.push_back(L'\u2026');
    quoted.push_back(L'"');
    return quoted;
}

// A distance alone, or a fix name and a distance: all there but the altitude.
bool OnlyTheAltitudeIsMissing(const Tokens& tokens, wchar_t decimalSeparator) {
    const auto& words = tokens.words;
    if (tokens.count == 1)
        return IsDistance(words[0], decimalSeparator);
    return tokens.count == 2 && IsFixName(words[0]) && !IsDistance(words[0], decimalSeparator) &&
           IsDistance(words[1], decimalSeparator);
}

// Why a line is not understood; empty when it is.
std::wstring ReadLine(const Tokens& tokens, wchar_t decimalSeparator, const Units& units,
                      PlanConstraint& read) {
    const auto& words = tokens.words;
    if (OnlyTheAltitudeIsMissing(tokens, decimalSeparator))
        return L"an altitude is missing";
    if (tokens.count < 2 || tokens.count > 3)
        return L"a distance and an altitude are expected, after an optional fix name";
    std::size_t next = 0;
    if (tokens.count == 3) {
        if (!IsFixName(words[0]))
            return Quoted(words[0]) +
                   L" is not a fix name (a letter, then letters and digits, 12 at most)";
        read.fix = std::wstring(words[next++]);
    }
    const auto distance = Distance(words[next], decimalSeparator);
    if (!distance && !HasDigit(words[next]))
        return Quoted(words[next]) + L" is not a distance in " + DistanceUnitName(units);
    if (!distance || *distance <= 0 || MilesOf(*distance, units) > kFarthestConstraintMiles)
        return L"a distance is more than 0 and at most " +
               FormatWhole(static_cast<std::int32_t>(
                   std::lround(DistanceOf(kFarthestConstraintMiles, units)))) +
               L" " + DistanceUnitName(units);
    read.distanceText = std::wstring(words[next++]);
    read.miles = MilesOf(*distance, units);
    if (!ReadAltitude(words[next], units, decimalSeparator, read))
        return Quoted(words[next]) +
               L" is not an altitude (15000, 15000A, 15000B, 11000A13000B, FL150 or S0840)";
    return {};
}

// A figure to a tenth, a tenth of none left out: "111.1", "4572".
std::wstring TenthText(double value, wchar_t decimalSeparator) {
    std::wstring text = FormatFixed(value, 1, decimalSeparator);
    if (text.size() > 2 && text.ends_with(std::wstring{decimalSeparator, L'0'}))
        text.resize(text.size() - 2);
    return text;
}

// Where a word lies in the line it is a view of.
std::size_t OffsetIn(std::wstring_view line, std::wstring_view word) {
    return static_cast<std::size_t>(word.data() - line.data());
}

} // namespace

std::wstring LineInUnits(std::wstring_view line, const Units& from, const Units& to,
                         wchar_t decimalSeparator) {
    const Tokens tokens(line);
    PlanConstraint read;
    if (!ReadLine(tokens, decimalSeparator, from, read).empty())
        return std::wstring(line); // not understood: as typed
    // The pieces to put in, in the order of the line; put in from its end back, so that the
    // places before them stay.
    struct Swap {
        std::size_t at;
        std::size_t length;
        std::wstring text;
    };
    std::vector<Swap> swaps;
    const std::size_t distance = tokens.count == 3 ? 1 : 0;
    const std::wstring_view miles = tokens.words[distance];
    if (from.distance != to.distance)
        swaps.push_back({OffsetIn(line, miles), miles.size(),
                         TenthText(DistanceOf(read.miles, to), decimalSeparator)});
    const std::wstring_view altitude = tokens.words[distance + 1];
    if (from.altitude != to.altitude) {
        std::vector<Swap> limits;
        for (std::size_t at = 0; at < altitude.size();) {
            const std::size_t first = at;
            const bool level = Upper(altitude[at]) == L'F' || Upper(altitude[at]) == L'S';
            const auto limit = ReadFeet(altitude, at, from, decimalSeparator);
            if (!limit)
                break;
            if (!level) { // flight levels and metric levels stay as cleared
                const double shown = AltitudeOf(limit->feet, to);
                limits.push_back({OffsetIn(line, altitude) + first, at - first,
                                  to.altitude == AltitudeUnit::metres
                                      ? TenthText(shown, decimalSeparator)
                                      : FormatFixed(shown, 0, decimalSeparator)});
            }
            ++at; // past the A or B
        }
        swaps.insert(swaps.end(), limits.begin(), limits.end());
    }
    std::wstring converted(line);
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap)
        converted.replace(swap->at, swap->length, swap->text);
    return converted;
}

TextLine LineAt(std::wstring_view text, std::size_t at) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, at), text.size());
    const std::size_t ends = text.substr(end, 2) == L"\r\n" ? 2 : end < text.size() ? 1 : 0;
    return {text.substr(at, end - at), text.substr(end, ends)};
}

ConstraintLines ReadConstraints(std::wstring_view text, wchar_t decimalSeparator,
                                const Units& units) {
    ConstraintLines lines;
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n'));
    lines.constraints.reserve(std::min(breaks + 1, kMostPlanConstraints));
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const TextLine line = LineAt(text, at);
        ++number;
        at = line.Next(at);
        const Tokens tokens(line.line);
        if (tokens.count == 0)
            continue;
        std::wstring wrong;
        PlanConstraint read;
        if (lines.constraints.size() == kMostPlanConstraints)
            wrong = L"at most " + FormatWhole(static_cast<std::int32_t>(kMostPlanConstraints)) +
                    L" constraints";
        else
            wrong = ReadLine(tokens, decimalSeparator, units, read);
        if (!wrong.empty()) {
            lines.constraints.clear();
            lines.error = L"Line " + FormatWhole(number) + L" not understood: " + wrong;
            return lines;
        }
        lines.constraints.push_back(std::move(read));
    }
    return lines;
}

void AppendFeet(std::wstring& text, double feet, wchar_t decimalSeparator) {
    AppendAltitude(text, feet, {decimalSeparator, kClassicUnits});
}

std::wstring FeetText(double feet, wchar_t decimalSeparator) {
    return AltitudeText(feet, {decimalSeparator, kClassicUnits});
}

std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper,
                             wchar_t decimalSeparator) {
    return ConstraintWords(lower, upper, Notation{decimalSeparator, kClassicUnits});
}

std::wstring ConstraintWords(std::optional<double> lower, std::optional<double> upper,
                             const Notation& notation, std::optional<int> lowerLevel,
                             std::optional<int> upperLevel) {
    std::wstring words;
    words.reserve(32);
    // A metric level is named as cleared, with the feet it is flown at beside it.
    const auto append = [&](double feet, std::optional<int> level) {
        if (!level) {
            AppendAltitude(words, feet, notation);
            return;
        }
        words += MetricLevelName(*level);
        words += L" (";
        AppendAltitude(words, feet, {notation.decimalSeparator, kClassicUnits});
        words += L" ft)";
    };
    if (lower && upper && *lower == *upper && lowerLevel == upperLevel) {
        words.append(L"at ");
        append(*lower, lowerLevel);
    } else if (lower && upper) {
        words.append(L"between ");
        append(*lower, lowerLevel);
        words.append(L" and ");
        append(*upper, upperLevel);
    } else if (lower) {
        words.append(L"at or above ");
        append(*lower, lowerLevel);
    } else {
        words.append(L"at or below ");
        append(upper.value_or(0), upperLevel);
    }
    return words;
}

} // namespace tarnwick
