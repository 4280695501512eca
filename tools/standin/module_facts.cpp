// The stand-in's own unit conversions and block name, worked from the module's facts.
#include "tools/standin/module_facts.h"

#include <cmath>
#include <cstdio>

namespace tarnwick::standin {
namespace {

// Converts between the scaled integers that the module holds and knots or feet per minute, going
// through metres per second both ways, and builds a client's block name from its process id.
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr double kGroundSpeedScale = 65536;
constexpr double kVerticalSpeedScale = 256;

} // namespace

double KnotsFromHeld(std::uint32_t held) {
    // 15171584 / 65536 is 231.5 m/s, and 231.5 * 3600 / 1852 gives 450 knots.
    const double metresPerSecond = held / kGroundSpeedScale;
    return metresPerSecond * kSecondsPerHour / kMetresPerNauticalMile;
}

std::uint32_t HeldFromKnots(double knots) {
    const double metresPerSecond = knots * kMetresPerNauticalMile / kSecondsPerHour;
    return static_cast<std::uint32_t>(std::llround(metresPerSecond * kGroundSpeedScale));
}

double FeetPerMinuteFromHeld(std::int32_t held) {
    const double metresPerSecond = held / kVerticalSpeedScale;
    return metresPerSecond * kSecondsPerMinute / kMetresPerFoot;
}

std::int32_t HeldFromFeetPerMinute(double feetPerMinute) {
    const double metresPerSecond = feetPerMinute * kMetresPerFoot / kSecondsPerMinute;
    // Rounding loses a little: 1000 ft/min is 5.08 m/s, or 1300.48 when scaled, held as 1300 and
    // read back as about 999.6.
    return static_cast<std::int32_t>(std::llround(metresPerSecond * kVerticalSpeedScale));
}

std::string BlockNameOf(std::uint32_t processId) {
    char name[48];
    std::snprintf(name, sizeof name, "%s:%X:1", kMessageName, static_cast<unsigned>(processId));
    return name;
}

} // namespace tarnwick::standin
