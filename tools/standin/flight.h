// The stand-in's aircraft in fly mode: it holds the ground speed and the vertical speed served,
// and the DME 1 distance counts down at that speed while the altitude follows the vertical speed.
#pragma once

#include "tools/standin/served_values.h"

#include <array>

namespace tarnwick::standin {

class Flight {
public:
    // `seconds` on from the values served now. A distance or altitude someone changed since the
    // last step is flown on from where it was put.
    void Advance(ServedValues& values, double seconds);

private:
    double distanceMiles_ = 0;
    double altitudeFeet_ = 0;
    std::array<char, 5> servedDistance_{};
    std::int32_t servedAltitude_ = 0;
    bool started_ = false;
};

} // namespace tarnwick::standin
