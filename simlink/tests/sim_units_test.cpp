// The two speeds' units, both ways, against figures worked out by hand: m/s x 3600 / 1852 kt,
// m/s x 60 / 0.3048 ft/min, in the module's fixed point (x 65536 and x 256).
#include "simlink/sim_units.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarnwick {
namespace {

struct GroundSpeedCase {
    std::uint32_t held;
    double knots;
};

// 1 m/s is 1.94 kt, 100 m/s 194.38 kt, 231.5 m/s 450 kt and 1852 m/s 3600 kt.
TEST(SimUnits, GroundSpeedIsMetresPerSecondTimes65536) {
    for (const GroundSpeedCase c :
         {GroundSpeedCase{0, 0}, GroundSpeedCase{65536, 1.94}, GroundSpeedCase{6553600, 194.38},
          GroundSpeedCase{15171584, 450.0}, GroundSpeedCase{121372672, 3600.0}})
        EXPECT_NEAR(GroundSpeedKnots(c.held), c.knots, 0.01) << c.held;
}

struct VerticalSpeedCase {
    std::int32_t held;
    double feetPerMinute;
};

// 1 m/s is 196.85 ft/min; -2601 / 256 is -10.16 m/s, 2000.03 ft/min down.
TEST(SimUnits, VerticalSpeedIsMetresPerSecondTimes256Signed) {
    for (const VerticalSpeedCase c :
         {VerticalSpeedCase{0, 0}, VerticalSpeedCase{256, 196.85}, VerticalSpeedCase{-256, -196.85},
          VerticalSpeedCase{-2601, -2000.03}, VerticalSpeedCase{2601, 2000.03}})
        EXPECT_NEAR(VerticalSpeedFeetPerMinute(c.held), c.feetPerMinute, 0.01) << c.held;
}

// 450 kt is 231.5 m/s exactly; 2000 ft/min is 10.16 m/s, 2600.96 as held, rounded to 2601; 1000
// ft/min is 5.08 m/s, 1300.48 as held.
TEST(SimUnits, AKnotsOrFeetPerMinuteFigureIsHeldAsTheModuleHoldsIt) {
    EXPECT_EQ(GroundSpeedAsHeld(450), 15171584u);
    EXPECT_EQ(GroundSpeedAsHeld(3600), 121372672u);
    EXPECT_EQ(GroundSpeedAsHeld(0), 0u);
    EXPECT_EQ(VerticalSpeedAsHeld(-2000), -2601);
    EXPECT_EQ(VerticalSpeedAsHeld(2000), 2601);
    EXPECT_EQ(VerticalSpeedAsHeld(1000), 1300);
    EXPECT_EQ(VerticalSpeedAsHeld(196.85039), 256);
}

} // namespace
} // namespace tarnwick
