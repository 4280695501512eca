// The units' names, their conversions, their texts and China's metric levels.
#include "calc/units.h"

#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace tarnwick {
namespace {

// Converts figures between the inside units (ft, NM, kt, ft/min) and the pilot's chosen ones,
// writes them as text, and finds the feet for a metric level. Three small tests on Units pick the
// branch for the names and conversions; speed has no setting of its own and follows distance. The
// text functions take inside values, convert first and round last. The level functions take whole
// metres and ignore the chosen units. Nothing here changes shared state, so calls may come in any
// order.
bool Metres(const Units& units) {
    return units.altitude == AltitudeUnit::metres;
}
bool Kilometres(const Units& units) {
    return units.distance == DistanceUnit::kilometres;
}
bool MetresPerSecond(const Units& units) {
    return units.vertical == VerticalUnit::metresPerSecond;
}

// China's published allocation, metres to the feet flown on a feet altimeter, both directions
// of flight.
struct MetricLevel {
    int metres;
    int feet;
};
// The steps are uneven (300 m up to 8400, then 500 to 8900, 300 up to 12500, 600 above), so a
// level can't be worked out from a step. The feet are whole hundreds: 8400 m converts to 27559 ft
// but is flown at 27600.
constexpr MetricLevel kChinaLevels[] = {
    {600, 2000},    {900, 3000},    {1200, 3900},   {1500, 4900},   {1800, 5900},   {2100, 6900},
    {2400, 7900},   {2700, 8900},   {3000, 9800},   {3300, 10800},  {3600, 11800},  {3900, 12800},
    {4200, 13800},  {4500, 14800},  {4800, 15700},  {5100, 16700},  {5400, 17700},  {5700, 18700},
    {6000, 19700},  {6300, 20700},  {6600, 21700},  {6900, 22600},  {7200, 23600},  {7500, 24600},
    {7800, 25600},  {8100, 26600},  {8400, 27600},  {8900, 29100},  {9200, 30100},  {9500, 31100},
    {9800, 32100},  {10100, 33100}, {10400, 34100}, {10700, 35100}, {11000, 36100}, {11300, 37100},
    {11600, 38100}, {11900, 39100}, {12200, 40100}, {12500, 41100}, {13100, 43000}, {13700, 44900},
    {14300, 46900}, {14900, 48900}, {15500, 50900},
};

// Strictly ascending, so a repeated level fails as well as a misplaced one, and either stops the
// build.
constexpr bool Ascending() {
    for (std::size_t i = 1; i < std::size(kChinaLevels); ++i)
        if (kChinaLevels[i].metres <= kChinaLevels[i - 1].metres)
            return false;
    return true;
}
static_assert(Ascending()); // the lookup below is a binary search

} // namespace

const wchar_t* AltitudeUnitName(const Units& units) {
    return Metres(units) ? L"m" : L"ft";
}
const wchar_t* DistanceUnitName(const Units& units) {
    return Kilometres(units) ? L"km" : L"NM";
}
const wchar_t* SpeedUnitName(const Units& units) {
    return Kilometres(units) ? L"km/h" : L"kt";
}
const wchar_t* VerticalUnitName(const Units& units) {
    return MetresPerSecond(units) ? L"m/s" : L"ft/min";
}

double FeetOf(double altitude, const Units& units) {
    return Metres(units) ? altitude / kMetresPerFoot : altitude;
}
double AltitudeOf(double feet, const Units& units) {
    return Metres(units) ? feet * kMetresPerFoot : feet;
}
double MilesOf(double distance, const Units& units) {
    return Kilometres(units) ? distance / kKilometresPerMile : distance;
}
double DistanceOf(double miles, const Units& units) {
    return Kilometres(units) ? miles * kKilometresPerMile : miles;
}
double KnotsOf(double speed, const Units& units) {
    return Kilometres(units) ? speed / kKilometresPerMile : speed;
}
double SpeedOf(double knots, const Units& units) {
    return Kilometres(units) ? knots * kKilometresPerMile : knots;
}
double VerticalOf(double feetPerMinute, const Units& units) {
    return MetresPerSecond(units) ? feetPerMinute * kMetresPerSecondPerFootPerMinute
                                  : feetPerMinute;
}

// A whole number of feet, as a limit the pilot wrote is, needs no rounding: its digits go
// straight in, which keeps a long plan's texts cheap.
void AppendAltitude(std::wstring& text, double feet, const Notation& notation) {
    // Wholeness is judged after conversion: 1000 ft is whole in feet, but 304.8 in metres takes
    // the rounding path.
    const double shown = AltitudeOf(feet, notation.units);
    // NaN fails the first test, being unequal to itself; infinity is caught by the bound, which
    // also keeps the cast below in range and the text within 15 digits and a sign.
    if (shown != std::trunc(shown) || std::fabs(shown) >= 1e15) {
        text += FormatFixed(shown, 0, notation.decimalSeparator);
        return;
    }
    wchar_t digits[24];
    wchar_t* first = std::end(digits);
    // Digits are filled in from the back, last one first. The second condition forces one pass for
    // zero, which would otherwise give no digit.
    for (auto rest = static_cast<std::uint64_t>(std::fabs(shown));
         rest > 0 || first == std::end(digits); rest /= 10)
        *--first = static_cast<wchar_t>(L'0' + rest % 10);
    // Negative zero is not below zero, so it shows as plain 0.
    if (shown < 0)
        *--first = L'-';
    text.append(first, std::end(digits));
}

std::wstring AltitudeText(double feet, const Notation& notation) {
    std::wstring text;
    AppendAltitude(text, feet, notation);
    return text;
}

std::wstring DistanceText(double miles, const Notation& notation) {
    return FormatFixed(DistanceOf(miles, notation.units), 1, notation.decimalSeparator);
}

std::wstring SpeedFigureText(double knots, const Notation& notation) {
    return FormatFixed(SpeedOf(knots, notation.units), 0, notation.decimalSeparator);
}

std::wstring VerticalText(double feetPerMinute, const Notation& notation) {
    // One m/s is about 197 ft/min, so whole metres per second would be too coarse.
    return FormatFixed(VerticalOf(feetPerMinute, notation.units),
                       MetresPerSecond(notation.units) ? 1 : 0, notation.decimalSeparator);
}

std::optional<double> ChinaLevelFeet(int metres) {
    // Finds the first level not below the one asked for: 8600 lands on 8900, so equality must
    // still be checked. Above 15500 it gives the end, which has to be ruled out before it is read.
    const auto level =
        std::lower_bound(std::begin(kChinaLevels), std::end(kChinaLevels), metres,
                         [](const MetricLevel& entry, int m) { return entry.metres < m; });
    if (level == std::end(kChinaLevels) || level->metres != metres)
        return std::nullopt;
    return level->feet;
}

double MetricLevelFeet(int metres) {
    return ChinaLevelFeet(metres).value_or(metres / kMetresPerFoot);
}

std::wstring MetricLevelName(int metres) {
    std::wstring name = L"S0000";
    // Whole division drops the last digit, so 8400 and 8405 both give 840. The clamp turns
    // negatives into S0000 and stops at four digits, so the loop can't overwrite the S.
    int tens = std::clamp(metres / 10, 0, 9999);
    for (std::size_t i = name.size(); tens > 0; tens /= 10)
        name[--i] = static_cast<wchar_t>(L'0' + tens % 10);
    return name;
}

} // namespace tarnwick
