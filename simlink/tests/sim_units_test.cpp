// The two speeds' units, both ways, worked out by hand: m/s x 3600 / 1852 kt, m/s x 60 / 0.3048
// ft/min, in the module's fixed point (x 65536 and x 256).
#include "simlink/sim_units.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

struct SpeedCase {
    double raw;
    double expected; // worked out by hand: m/s x 3600 / 1852 kt, m/s x 60 / 0.3048 ft/min
};

// 100 m/s is 194.38 kt; 231.5 m/s is 450 kt.
TEST(SimUnits, GroundSpeedIsMetresPerSecondTimes65536) {
    for (const SpeedCase c : {SpeedCase{0, 0}, SpeedCase{100 * 65536, 194.38445},
                              SpeedCase{231.5 * 65536, 450.0}, SpeedCase{65536, 1.94384}})
        EXPECT_NEAR(GroundSpeedKnots(static_cast<std::uint32_t>(c.raw)), c.expected, 0.0001)
            << c.raw;
}

// 1 m/s is 196.85 ft/min; -10.16 m/s (-2601/256) is 2000 ft/min down.
TEST(SimUnits, VerticalSpeedIsMetresPerSecondTimes256Signed) {
    for (const SpeedCase c : {SpeedCase{256, 196.85039}, SpeedCase{-256, -196.85039},
                              SpeedCase{-2601, -2000.0308}, SpeedCase{0, 0}})
        EXPECT_NEAR(VerticalSpeedFeetPerMinute(static_cast<std::int32_t>(c.raw)), c.expected,
                    0.0001)
            << c.raw;
}

TEST(SimUnits, AKnotsOrFeetPerMinuteFigureIsHeldAsTheModuleHoldsIt) {
    EXPECT_EQ(GroundSpeedAsHeld(450), 15171584u); // 231.5 m/s
    EXPECT_EQ(GroundSpeedAsHeld(0), 0u);
    EXPECT_EQ(VerticalSpeedAsHeld(-2000), -2601); // -10.16 m/s, -2600.96 rounded
    EXPECT_EQ(VerticalSpeedAsHeld(196.85039), 256);
}

} // namespace
} // namespace tarnwick
