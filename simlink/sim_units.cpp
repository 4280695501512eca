// Knots and feet per minute from and to metres per second in the module's fixed point.
#include "simlink/sim_units.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr double kMetresPerNauticalMile = 1852;
constexpr double kMetresPerFoot = 0.3048;

} // namespace

double GroundSpeedKnots(std::uint32_t metresPerSecondTimes65536) {
    return metresPerSecondTimes65536 / 65536.0 * 3600 / kMetresPerNauticalMile;
}

std::uint32_t GroundSpeedAsHeld(double knots) {
    return static_cast<std::uint32_t>(std::lround(knots * kMetresPerNauticalMile / 3600 * 65536));
}

double VerticalSpeedFeetPerMinute(std::int32_t metresPerSecondTimes256) {
    return metresPerSecondTimes256 / 256.0 * 60 / kMetresPerFoot;
}

std::int32_t VerticalSpeedAsHeld(double feetPerMinute) {
    return static_cast<std::int32_t>(std::lround(feetPerMinute * kMetresPerFoot / 60 * 256));
}

} // namespace tarnwick
