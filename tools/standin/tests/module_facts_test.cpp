// The stand-in's own units and block name against figures worked out by hand: m/s x 3600 / 1852
// for knots, m/s x 60 / 0.3048 for ft/min, in the module's fixed point (x 65536 and x 256).
#include "tools/standin/module_facts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarnwick::standin {
namespace {

struct GroundSpeedCase {
    double knots;
    std::uint32_t held;
};

// 450 kt is 231.5 m/s; 100 m/s is 194.384 kt; 1852 m/s is 3600 kt.
TEST(StandinUnits, GroundSpeedIsMetresPerSecondTimes65536BothWays) {
    for (const GroundSpeedCase c :
         {GroundSpeedCase{0, 0}, GroundSpeedCase{450, 15171584},
          GroundSpeedCase{194.384449, 6553600}, GroundSpeedCase{3600, 121372672}}) {
        EXPECT_EQ(HeldFromKnots(c.knots), c.held) << c.knots;
        EXPECT_NEAR(KnotsFromHeld(c.held), c.knots, 0.00001) << c.held;
    }
}

struct VerticalSpeedCase {
    double feetPerMinute;
    std::int32_t held;
    double heldAsFeetPerMinute; // the held figure is rounded to 1/256 m/s
};

// 2000 ft/min is 10.16 m/s, held as 2600.96 rounded; 1 m/s is 196.850 ft/min; 1300 / 256 m/s
// is 304.6875 m a minute, 999.6309 ft.
TEST(StandinUnits, VerticalSpeedIsMetresPerSecondTimes256SignedBothWays) {
    for (const VerticalSpeedCase c :
         {VerticalSpeedCase{0, 0, 0}, VerticalSpeedCase{-2000, -2601, -2000.0308},
          VerticalSpeedCase{2000, 2601, 2000.0308}, VerticalSpeedCase{196.850394, 256, 196.850394},
          VerticalSpeedCase{1000, 1300, 999.6309}}) {
        EXPECT_EQ(HeldFromFeetPerMinute(c.feetPerMinute), c.held) << c.feetPerMinute;
        EXPECT_NEAR(FeetPerMinuteFromHeld(c.held), c.heldAsFeetPerMinute, 0.0001) << c.held;
    }
}

TEST(StandinBlockName, IsTheMessageNameThenTheClientsIdInUpperCaseHex) {
    EXPECT_EQ(BlockNameOf(0x1A4), "FSASMLIB:IPC:1A4:1");
    EXPECT_EQ(BlockNameOf(0xABCDEF01), "FSASMLIB:IPC:ABCDEF01:1");
    EXPECT_EQ(BlockNameOf(0), "FSASMLIB:IPC:0:1");
}

} // namespace
} // namespace tarnwick::standin
