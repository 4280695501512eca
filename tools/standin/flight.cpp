// Flying the stand-in's aircraft along a straight line towards DME 1.
#include "tools/standin/flight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarnwick::standin {
namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerMile = 1852;

void PutText(std::array<char, 5>& field, const char* text) {
    field.fill(0);
    for (std::size_t i = 0; i < field.size() && text[i] != '\0'; ++i)
        field[i] = text[i];
}

} // namespace

void Flight::StartFrom(const ServedValues& values) {
    const std::string distance(values.dme1Distance.data(), values.dme1Distance.size());
    distanceMiles = std::max(0.0, std::strtod(distance.c_str(), nullptr));
    altitudeFeet = values.altitudeMetres / kMetresPerFoot;
}

void Flight::Advance(double seconds) {
    distanceMiles = std::max(0.0, distanceMiles - groundSpeedKnots * seconds / 3600);
    altitudeFeet += verticalSpeedFeetPerMinute * seconds / 60;
}

void Flight::ServeInto(ServedValues& values) const {
    const double metresPerSecond = groundSpeedKnots * kMetresPerMile / 3600;
    values.groundSpeed = static_cast<std::uint32_t>(std::lround(metresPerSecond * 65536));
    values.verticalSpeed = static_cast<std::int32_t>(
        std::lround(verticalSpeedFeetPerMinute * kMetresPerFoot / 60 * 256));
    values.altitudeMetres = static_cast<std::int32_t>(std::lround(altitudeFeet * kMetresPerFoot));
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", std::min(distanceMiles, 999.9));
    PutText(values.dme1Distance, text);
    std::snprintf(text, sizeof text, "%.0f", std::clamp(groundSpeedKnots, 0.0, 99999.0));
    PutText(values.dme1Speed, text);
}

} // namespace tarnwick::standin
