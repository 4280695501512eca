// What the read buttons put in the boxes, from the values and texts the simulator gives.
#pragma once

#include "calc/units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// An airspeed held as knots × 128: the whole knots, halves to even.
std::wstring SpeedText(std::int32_t speedTimes128);

// An altitude in whole metres: the whole feet, halves to even, saturated to the 32-bit range.
std::wstring AltitudeFeetText(std::int32_t metres);

// A text from the simulator as a box shows it: spaces stripped at the very start and end, then
// cut at the first NUL. The simulator writes numbers with a full stop; a numeric text gets the
// user's decimal separator instead, so that the calculator reads the number the simulator meant.
std::wstring SimTextForBox(std::wstring_view simText, wchar_t decimalSeparator);

// A distance text from the simulator: as SimTextForBox, and a number rounded to whole miles
// (halves away from zero), or converted to km first; a text that is not a number is kept as it
// is.
std::wstring DistanceTextForBox(std::wstring_view simText, wchar_t decimalSeparator,
                                const Units& units = kClassicUnits);

// The read's texts in the chosen units. With classic ones they are the texts above; in km/h an
// airspeed is the raw value / 128 x 1.852 and a DME speed text x 1.852, both whole km/h (halves
// away from zero); in metres the altitude is the simulator's own whole metres.
std::wstring SpeedReadText(std::int32_t speedTimes128, const Units& units,
                           wchar_t decimalSeparator);
std::wstring SpeedTextForBox(std::wstring_view simText, const Units& units,
                             wchar_t decimalSeparator);
std::wstring AltitudeReadText(std::int32_t metres, const Units& units);

// The number a distance text from the simulator stands for, unrounded (" 12.5" is 12.5);
// nothing for a text that is no finite number.
std::optional<double> DistanceAsRead(std::wstring_view simText);

} // namespace tarnwick
