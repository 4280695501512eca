// The stand-in's aircraft in fly mode: it holds a ground speed and a vertical speed, and the DME
// distance counts down at that speed, served where a simulator serves them.
#pragma once

#include "tools/standin/served_values.h"

namespace tarnwick::standin {

struct Flight {
    double groundSpeedKnots = 450;
    double verticalSpeedFeetPerMinute = -2000;
    double distanceMiles = 0; // to DME 1, never below 0
    double altitudeFeet = 0;

    // Takes the distance and the altitude from what is served now.
    void StartFrom(const ServedValues& values);
    void Advance(double seconds);
    // Ground and vertical speed, DME 1's distance and speed, and the altitude in whole metres.
    void ServeInto(ServedValues& values) const;
};

} // namespace tarnwick::standin
