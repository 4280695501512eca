// The units the simulator-side module holds its two speeds in, read and written both ways.
#pragma once

#include <cstdint>

namespace tarnwick {

// Ground speed at 0x02B4: metres per second x 65536, unsigned.
double GroundSpeedKnots(std::uint32_t metresPerSecondTimes65536);
std::uint32_t GroundSpeedAsHeld(double knots);

// Vertical speed at 0x02C8: metres per second x 256, signed.
double VerticalSpeedFeetPerMinute(std::int32_t metresPerSecondTimes256);
std::int32_t VerticalSpeedAsHeld(double feetPerMinute);

} // namespace tarnwick
