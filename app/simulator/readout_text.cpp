// The conversions of the read buttons, kept apart from the window so they can be tested anywhere.
#include "app/simulator/readout_text.h"

#include "calc/number_text.h"

#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

// The read altitude's own factor, as the readout has always used it; the units' conversions use
// the exact 1 / 0.3048, which differs from it past its seventh decimal.
constexpr double kReadoutFeetPerMetre = 3.2808399;
constexpr wchar_t kSimDecimalSeparator = L'.';

// Strips the space character only, then keeps what precedes the first NUL.
std::wstring_view BoxPart(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(L' ') - first + 1);
    return text.substr(0, text.find(L'\0'));
}

} // namespace

std::wstring SpeedText(std::int32_t speedTimes128) {
    // Exact: floor division by 128 and the remainder decide; a remainder of 64 is the half.
    std::int64_t whole = speedTimes128 >> 7; // arithmetic shift: floor
    const std::int32_t remainder = speedTimes128 & 127;
    if (remainder > 64 || (remainder == 64 && whole % 2 != 0))
        ++whole;
    return FormatWhole(static_cast<std::int32_t>(whole));
}

std::wstring AltitudeFeetText(std::int32_t metres) {
    const double feet = metres * kReadoutFeetPerMetre;
    if (std::optional<std::wstring> text = FormatWholeHalvesToEven(feet))
        return *text;
    // Beyond the range a box holds: its end.
    return FormatWhole(feet > 0 ? std::numeric_limits<std::int32_t>::max()
                                : std::numeric_limits<std::int32_t>::min());
}

std::wstring SimTextForBox(std::wstring_view simText, wchar_t decimalSeparator) {
    std::wstring text(BoxPart(simText));
    if (ScanNumber(text, kSimDecimalSeparator)) {
        for (auto& c : text) {
            if (c == kSimDecimalSeparator)
                c = decimalSeparator;
        }
    }
    return text;
}

std::optional<double> DistanceAsRead(std::wstring_view simText) {
    const auto miles = ParseNumber(BoxPart(simText), kSimDecimalSeparator);
    if (miles && std::isfinite(*miles))
        return miles;
    return std::nullopt;
}

std::wstring DistanceTextForBox(std::wstring_view simText, wchar_t decimalSeparator,
                                const Units& units) {
    // A number too large for a double has no whole miles to show: the text stays as it came.
    if (const auto miles = DistanceAsRead(simText))
        return FormatFixed(DistanceOf(*miles, units), 0, decimalSeparator);
    return std::wstring(BoxPart(simText));
}

std::wstring SpeedReadText(std::int32_t speedTimes128, const Units& units,
                           wchar_t decimalSeparator) {
    if (units.distance == DistanceUnit::nauticalMiles)
        return SpeedText(speedTimes128);
    return FormatFixed(SpeedOf(speedTimes128 / 128.0, units), 0, decimalSeparator);
}

std::wstring SpeedTextForBox(std::wstring_view simText, const Units& units,
                             wchar_t decimalSeparator) {
    if (units.distance == DistanceUnit::nauticalMiles)
        return SimTextForBox(simText, decimalSeparator);
    const auto knots = ParseNumber(BoxPart(simText), kSimDecimalSeparator);
    if (!knots || !std::isfinite(*knots))
        return SimTextForBox(simText, decimalSeparator); // no number: shown as it came
    return FormatFixed(SpeedOf(*knots, units), 0, decimalSeparator);
}

std::wstring AltitudeReadText(std::int32_t metres, const Units& units) {
    if (units.altitude == AltitudeUnit::feet)
        return AltitudeFeetText(metres);
    return FormatWhole(metres);
}

} // namespace tarnwick
