// The descent profile's arithmetic on exact values, and the texts the panel shows for it.
#include "calc/descent_profile.h"

#include "base/decimal_text.h"
#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tarnwick {
namespace {

// From here on a figure would be a row of padding digits past FormatFixed's 15 significant ones,
// and a count of seconds would no longer fit an integer cleanly; no flight comes near it.
constexpr double kLargestFigure = 1e15;

constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerHour = 3600;

bool IsBlank(std::wstring_view text) {
    return text.find_first_not_of(L" \t") == std::wstring_view::npos;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

ProfileFigure Number(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargestFigure)
        return {};
    return {ProfileFigure::Kind::number, value};
}

ProfileFigure Climb() {
    return {ProfileFigure::Kind::climb, 0};
}

// The descent figure, or "climb" in its place when the target lies above.
ProfileFigure Descent(double height, double value) {
    return height < 0 ? Climb() : Number(value);
}

std::optional<double> Positive(std::optional<double> value) {
    if (value && std::isfinite(*value) && *value > 0)
        return value;
    return std::nullopt;
}

std::optional<double> HeightToLose(const ProfileInputs& inputs) {
    if (!inputs.altitudeNow || !inputs.altitudeTarget)
        return std::nullopt;
    const double height = *inputs.altitudeNow - *inputs.altitudeTarget;
    if (!std::isfinite(height)) // also an infinite altitude, whose difference can be NaN
        return std::nullopt;
    return height;
}

std::optional<double> PlannedAngle(std::optional<double> degrees) {
    if (degrees && *degrees >= kShallowestPathAngle && *degrees <= kSteepestPathAngle)
        return degrees;
    return std::nullopt;
}

double FeetPerMileOnPath(double degrees) {
    return kFeetPerNauticalMile * std::tan(Radians(degrees));
}

// A figure in the chosen unit, by the unit's own rounding.
template <typename Show>
std::wstring FigureText(const ProfileFigure& figure, const Show& show) {
    switch (figure.kind) {
    case ProfileFigure::Kind::number:
        return show(figure.value);
    case ProfileFigure::Kind::climb:
        return L"climb";
    case ProfileFigure::Kind::blank:
        break;
    }
    return {};
}

} // namespace

ProfileInputs ReadProfileInputs(const ProfileInputTexts& texts, wchar_t decimalSeparator) {
    ProfileInputs inputs;
    inputs.altitudeNow = ParseNumber(texts.altitudeNow, decimalSeparator);
    inputs.altitudeTarget = ParseNumber(texts.altitudeTarget, decimalSeparator);
    inputs.speed = ParseNumber(texts.speed, decimalSeparator);
    inputs.milesRemaining = ParseNumber(texts.milesRemaining, decimalSeparator);
    inputs.pathAngle = IsBlank(texts.pathAngle) ? std::optional(kDefaultPathAngle)
                                                : ParseNumber(texts.pathAngle, decimalSeparator);
    return inputs;
}

ProfileFigures ComputeProfile(const ProfileInputs& inputs) {
    const auto height = HeightToLose(inputs);
    const auto miles = Positive(inputs.milesRemaining);
    const auto speed = Positive(inputs.speed);
    const auto angle = PlannedAngle(inputs.pathAngle);

    ProfileFigures figures;
    if (speed && angle)
        figures.plannedRate =
            Number(*speed * kFeetPerNauticalMile / kMinutesPerHour * std::tan(Radians(*angle)));
    if (!height)
        return figures;

    const double h = *height;
    if (miles)
        figures.pathAngle = Descent(h, Degrees(std::atan(h / (*miles * kFeetPerNauticalMile))));
    if (miles && speed)
        figures.exactRate = Descent(h, h / (*miles / *speed * kMinutesPerHour));
    if (!angle)
        return figures;

    const double topOfDescent = h / FeetPerMileOnPath(*angle);
    figures.topOfDescent = Descent(h, topOfDescent);
    if (!miles || h == 0)
        return figures; // level: nothing to start down for
    const double startDown = *miles - topOfDescent;
    figures.startDownMiles = Descent(h, startDown);
    if (speed && figures.startDownMiles.kind == ProfileFigure::Kind::number)
        figures.startDownSeconds = Number(startDown / *speed * kSecondsPerHour);
    return figures;
}

ProfileTexts FormatProfile(const ProfileFigures& figures, wchar_t decimalSeparator) {
    return FormatProfile(figures, Notation{decimalSeparator, kClassicUnits});
}

ProfileTexts FormatProfile(const ProfileFigures& figures, const Notation& notation) {
    const wchar_t separator = notation.decimalSeparator;
    const auto degrees = [separator](double value) { return FormatFixed(value, 1, separator); };
    const auto rate = [&notation](double value) { return VerticalText(value, notation); };
    const auto distance = [&notation](double value) { return DistanceText(value, notation); };
    ProfileTexts texts;
    texts.pathAngle = FigureText(figures.pathAngle, degrees);
    texts.exactRate = FigureText(figures.exactRate, rate);
    texts.plannedRate = FigureText(figures.plannedRate, rate);
    texts.topOfDescent = FigureText(figures.topOfDescent, distance);
    texts.startDownIn = FigureText(figures.startDownMiles, distance);

    // Judged on the rounded text, so that "late by 0.0 NM" never appears.
    if (texts.startDownIn.starts_with(L'-')) {
        texts.late = true;
        texts.startDownIn = L"late by " + distance(-figures.startDownMiles.value) + L" " +
                            DistanceUnitName(notation.units);
        return texts;
    }
    if (figures.startDownSeconds.kind == ProfileFigure::Kind::number) // a hair past reads "0:00"
        texts.startDownTime = FormatMinutesSeconds(std::max(figures.startDownSeconds.value, 0.0));
    return texts;
}

std::wstring FormatMinutesSeconds(double seconds) {
    if (!(seconds >= 0 && seconds < kLargestFigure))
        return {};
    // FormatFixed's whole number, so that a count like 59.5 rounds up as the boxes' figures do.
    const auto rounded = ParseNumber(FormatFixed(seconds, 0, L'.'), L'.');
    const auto whole = static_cast<std::int64_t>(rounded.value_or(0));
    const std::int64_t secondsPastMinute = whole % 60;
    return DecimalText(whole / 60) + (secondsPastMinute < 10 ? L":0" : L":") +
           DecimalText(secondsPastMinute);
}

std::wstring PathAngleRangeNote(wchar_t decimalSeparator) {
    return L"Planned angle: " + FormatFixed(kShallowestPathAngle, 1, decimalSeparator) + L" to " +
           FormatFixed(kSteepestPathAngle, 0, decimalSeparator) + L"\u00B0";
}

} // namespace tarnwick
