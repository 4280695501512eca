// Flying the stand-in's aircraft along a straight line towards DME 1.
#include "tools/standin/flight.h"

#include "tools/standin/module_facts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarnwick::standin {
namespace {

// Moves the served DME 1 distance and altitude on by a time step. Advance keeps both as doubles
// between steps, since the served forms are rounded to tenths of a mile and whole metres. It also
// remembers what it served last: a value that differs at the next step was set by someone else and
// becomes the new starting point.
void PutText(std::array<char, 5>& field, const char* text) {
    field.fill(0);
    for (std::size_t i = 0; i < field.size() && text[i] != '\0'; ++i)
        field[i] = text[i];
}

double Miles(const std::array<char, 5>& text) {
    // Copied by length, as a full field has no terminating zero.
    const std::string digits(text.data(), text.size());
    return std::max(0.0, std::strtod(digits.c_str(), nullptr));
}

} // namespace

void Flight::Advance(ServedValues& values, double seconds) {
    if (!started_ || values.dme1Distance != servedDistance_)
        distanceMiles_ = Miles(values.dme1Distance);
    if (!started_ || values.altitudeMetres != servedAltitude_)
        altitudeFeet_ = values.altitudeMetres / kMetresPerFoot;
    started_ = true;
    const double knots = KnotsFromHeld(static_cast<std::uint32_t>(values.groundSpeed));
    // At 450 knots one second takes off 0.125 miles, more than the served tenth can show.
    distanceMiles_ = std::max(0.0, distanceMiles_ - knots * seconds / 3600);
    altitudeFeet_ += FeetPerMinuteFromHeld(values.verticalSpeed) * seconds / 60;

    char text[16];
    // The cap keeps the text within the field's five characters.
    std::snprintf(text, sizeof text, "%.1f", std::min(distanceMiles_, 999.9));
    PutText(values.dme1Distance, text);
    std::snprintf(text, sizeof text, "%.0f", std::min(knots, 99999.0));
    PutText(values.dme1Speed, text);
    values.altitudeMetres = static_cast<std::int32_t>(std::lround(altitudeFeet_ * kMetresPerFoot));
    servedDistance_ = values.dme1Distance;
    servedAltitude_ = values.altitudeMetres;
}

} // namespace tarnwick::standin
