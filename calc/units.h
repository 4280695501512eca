// The units a pilot reads and writes in, their exact factors, the texts figures are shown in, and
// the metric flight levels.
#pragma once

#include <optional>
#include <string>

namespace tarnwick {

// Distance and speed go together, so that miles over speed per hour stays minutes.
enum class AltitudeUnit { feet, metres };
enum class DistanceUnit { nauticalMiles, kilometres };
enum class VerticalUnit { feetPerMinute, metresPerSecond };

// Inside, every figure is ft, NM, kt and ft/min; these say only how one is read and shown.
struct Units {
    AltitudeUnit altitude = AltitudeUnit::feet;
    DistanceUnit distance = DistanceUnit::nauticalMiles;
    VerticalUnit vertical = VerticalUnit::feetPerMinute;
    bool operator==(const Units&) const = default;
};
inline constexpr Units kClassicUnits{};
inline constexpr Units kMetricUnits{AltitudeUnit::metres, DistanceUnit::kilometres,
                                    VerticalUnit::metresPerSecond};

// Exact by definition.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKilometresPerMile = 1.852; // also km/h per kt
inline constexpr double kMetresPerSecondPerFootPerMinute = 0.00508;

// How a figure is written: the user's decimal separator and the chosen units.
struct Notation {
    wchar_t decimalSeparator = L'.';
    Units units;
};

// "ft", "m"; "NM", "km"; "kt", "km/h"; "ft/min", "m/s".
const wchar_t* AltitudeUnitName(const Units& units);
const wchar_t* DistanceUnitName(const Units& units);
const wchar_t* SpeedUnitName(const Units& units);
const wchar_t* VerticalUnitName(const Units& units);

// A value in the chosen unit to the inside one, and back.
double FeetOf(double altitude, const Units& units);
double AltitudeOf(double feet, const Units& units);
double MilesOf(double distance, const Units& units);
double DistanceOf(double miles, const Units& units);
double KnotsOf(double speed, const Units& units);
double SpeedOf(double knots, const Units& units);
double VerticalOf(double feetPerMinute, const Units& units);

// Figures as the profile rounds them (halves away from zero), without their unit: feet or metres
// whole, NM or km to a tenth, knots or km/h whole, ft/min whole, m/s to a tenth.
std::wstring AltitudeText(double feet, const Notation& notation);
void AppendAltitude(std::wstring& text, double feet, const Notation& notation);
std::wstring DistanceText(double miles, const Notation& notation);
std::wstring SpeedFigureText(double knots, const Notation& notation);
std::wstring VerticalText(double feetPerMinute, const Notation& notation);

// A metric flight level (S0840 is 8400 m) as it is flown: at the feet China's allocation gives
// it, or exactly converted where the table has no entry.
std::optional<double> ChinaLevelFeet(int metres);
double MetricLevelFeet(int metres);
// "S0840": four digits, tens of metres.
std::wstring MetricLevelName(int metres);

} // namespace tarnwick
