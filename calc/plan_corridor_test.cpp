// The corridor's decisions and shape on hand-worked cases. At 3° the path rises 318.436 ft per
// NM (6076.12 x tan 3°), at 6° 638.626 ft per NM; so from 3000 ft at the steepest 10,000 ft is
// 7000 / 638.626 = 10.961 NM out, and 8000 ft more take 12.527 NM.
#include "calc/plan_corridor.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

constexpr Descent kFrom3000{3000, 318.436, 638.626};

Gate Floor(double miles, double feet) {
    return {miles, feet, kNoCeiling};
}
Gate Ceiling(double miles, double feet) {
    return {miles, kNoFloor, feet};
}

TEST(PlanCorridor, FindsTheFirstGateNoPathFromTheFixPasses) {
    // 12000 at 10 NM: 9000 ft in 10 NM, 900 ft per NM.
    const std::vector<Gate> steep{Floor(10, 12000)};
    const auto floor = FirstUnreachable(steep, kFrom3000);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->gate, 0u);
    EXPECT_FALSE(floor->climb);
    EXPECT_NEAR(floor->neededRise, 900, 1e-9);
    // 8000 at 10 NM then 5000 at 20: a climb, at the farther one.
    const std::vector<Gate> climb{Floor(10, 8000), Ceiling(20, 5000)};
    const auto ceiling = FirstUnreachable(climb, kFrom3000);
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(ceiling->gate, 1u);
    EXPECT_TRUE(ceiling->climb);
    // The floor holds outward past a gate of no floor of its own.
    const std::vector<Gate> past15{Floor(10, 8000), Ceiling(15, 20000), Ceiling(20, 5000)};
    const auto farther = FirstUnreachable(past15, kFrom3000);
    ASSERT_TRUE(farther);
    EXPECT_EQ(farther->gate, 2u);
    EXPECT_TRUE(farther->climb);
    // The floor past a ceiling: from 4000 at 5 NM, 9000 at 10 needs 1000 ft per NM.
    const std::vector<Gate> past{Ceiling(5, 4000), Floor(10, 9000)};
    EXPECT_NEAR(FirstUnreachable(past, kFrom3000)->neededRise, 1000, 1e-9);
    // Two floors one piece meets: 5000 at 8 NM, 9000 at 12 (from 2000: 583.3 ft per NM).
    const Descent from2000{2000, 318.436, 638.626};
    const std::vector<Gate> two{Floor(8, 5000), Floor(12, 9000)};
    EXPECT_FALSE(FirstUnreachable(two, from2000));
}

TEST(PlanCorridor, AGateThatGivesWayComesAsCloseAsTheSteepestRiseAllows) {
    std::vector<Gate> gates{Floor(10, 12000), Ceiling(20, 9000)};
    const std::vector<Unreachable> gave = MakePassable(gates, kFrom3000);
    ASSERT_EQ(gave.size(), 2u);
    EXPECT_EQ(gave[0].gate, 0u);
    EXPECT_NEAR(gates[0].lower, 9386.26, 0.01); // 3000 + 10 x 638.626
    // 20 NM's 9000 is under the 9386 the path has come up to: raised to it.
    EXPECT_EQ(gave[1].gate, 1u);
    EXPECT_TRUE(gave[1].climb);
    EXPECT_NEAR(gates[1].upper, 9386.26, 0.01);
}

TEST(PlanCorridor, DecidesFromTheFixAndFromTheAircraft) {
    struct Case {
        const char* what;
        std::vector<Gate> gates;
        std::optional<double> level;
        std::optional<PathPoint> aircraft;
        bool exists;
    };
    const Case cases[] = {
        {"nothing to meet", {}, std::nullopt, PathPoint{25, 18000}, true},
        // 15000 ft in 25 NM at most 638.6 ft per NM.
        {"the fix from here", {}, std::nullopt, PathPoint{20, 18000}, false},
        // 10.961 NM to 10,000 ft, 5 NM level, 12.527 NM on: 28.49 NM.
        {"the slow-down from here", {}, 5.0, PathPoint{25, 18000}, false},
        {"room for it", {}, 5.0, PathPoint{28.5, 18000}, true},
        {"no room for it from the fix", {Floor(20, 12000)}, 20.0, std::nullopt, false},
        // A floor above the aircraft.
        {"above the aircraft", {Floor(30, 15000)}, std::nullopt, PathPoint{50, 12000}, false},
        // Down to 15000 at 60 NM from 22700 at 70: 770 ft per NM.
        {"a ceiling too steep from here",
         {Ceiling(60, 15000)},
         std::nullopt,
         PathPoint{70, 22700},
         false},
        {"a ceiling met from here", {Ceiling(60, 15000)}, std::nullopt, PathPoint{70, 21000}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathExists(c.gates, kFrom3000, c.level, c.aircraft), c.exists) << c.what;
}

TEST(PlanCorridor, TheLevelPieceLiesInClosedSpans) {
    // No gates: its inner end at least 10.961 NM out, its outer end at most 30 - 12.527.
    const std::vector<Span> open = LevelPlaces({}, kFrom3000, 5, PathPoint{30, 18000});
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NEAR(open[0].from, 15.961, 1e-3);
    EXPECT_NEAR(open[0].to, 17.473, 1e-3);
    // 19000 at 41 NM keeps the outer end 9000 / 638.626 = 14.093 NM nearer: at most 26.907.
    const std::vector<Gate> ef{Floor(12, 9000), Floor(41, 19000)};
    const std::vector<Span> before = LevelPlaces(ef, kFrom3000, 15, PathPoint{120, 35000});
    ASSERT_EQ(before.size(), 1u);
    EXPECT_NEAR(before[0].from, 25.961, 1e-3);
    EXPECT_NEAR(before[0].to, 26.907, 1e-3);
    // A gate that leaves no 10,000 ft keeps out of it: under 30 NM's 9000 the level piece lies
    // beyond, its inner end at least 1000 / 638.626 = 1.566 NM farther out.
    const std::vector<Gate> under{Ceiling(30, 9000)};
    const std::vector<Span> beyond = LevelPlaces(under, kFrom3000, 5, std::nullopt);
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_NEAR(beyond[0].from, 36.566, 1e-3);
    // 40 NM's 9500 holds inward past 20 NM's floor: the level piece cannot lie nearer the fix
    // than 40 NM, its inner end at least 500 / 638.626 = 0.783 NM beyond.
    const std::vector<Gate> holds{Floor(20, 5000), Ceiling(40, 9500)};
    const std::vector<Span> outside = LevelPlaces(holds, kFrom3000, 5, std::nullopt);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_NEAR(outside[0].from, 45.783, 1e-3);
    // An aircraft at 10,000 ft is at the level: its piece ends where it is.
    const std::vector<Span> at = LevelPlaces({}, kFrom3000, 5, PathPoint{26, 10000});
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], (Span{26, 26}));
    EXPECT_EQ(Nearest(before, 29.9), before[0].to);
    EXPECT_EQ(Nearest(std::vector<Span>{{1, 2}, {5, 6}}, 3.4), 2);
}

TEST(PlanCorridor, TheShapeKeepsThePlannedAngleAndOneSteeperAngleAtATime) {
    // The planned angle held level at 15000 from 12000 / 318.436 = 37.68 NM.
    const std::vector<PathPoint> held = ShapeThrough(std::vector{Ceiling(60, 15000)}, kFrom3000);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NEAR(held[1].miles, 37.684, 1e-3);
    EXPECT_EQ(held[2], (PathPoint{60, 15000}));
    // One piece of 583.3 ft per NM meets both floors, not 375 then 1000.
    const Descent from2000{2000, 318.436, 638.626};
    EXPECT_EQ(ShapeThrough(std::vector{Floor(8, 5000), Floor(12, 9000)}, from2000),
              (std::vector<PathPoint>{{0, 2000}, {12, 9000}}));
    // A farther ceiling under a nearer one holds the path at the lower: 11000 from 25.12 NM.
    const std::vector<PathPoint> lower =
        ShapeThrough(std::vector{Ceiling(40, 14000), Ceiling(60, 11000)}, kFrom3000);
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(lower[1].miles, 25.123, 1e-3);
    EXPECT_EQ(lower[1].feet, 11000);
    EXPECT_EQ(lower[3], (PathPoint{60, 11000}));
    // The straight piece to 16000 at 30 NM would pass 10 NM above its 7000: bent there, then
    // 9000 ft over 20 NM.
    EXPECT_EQ(ShapeThrough(std::vector{Ceiling(10, 7000), Floor(30, 16000)}, kFrom3000),
              (std::vector<PathPoint>{{0, 3000}, {10, 7000}, {30, 16000}}));
}

TEST(PlanCorridor, TheLevelPieceGoesWhereTheShapePutsIt) {
    // Where the planned path reaches 10,000 ft: 21.982 NM, laid outward 5 NM.
    EXPECT_NEAR(LevelWanted({}, kFrom3000, 5), 26.982, 1e-3);
    // Inside the steeper piece to 13000 at 40 NM, both parts equally steep: 10000 ft over
    // 40 - 20 NM, 500 ft per NM, so 10,000 ft at 14 NM and the outer end at 34.
    EXPECT_NEAR(LevelWanted(std::vector{Floor(40, 13000)}, kFrom3000, 20), 34, 1e-9);
    // Held at 10,000 ft for 8 NM by 30 NM's ceiling: the level piece is in that hold.
    EXPECT_NEAR(LevelWanted(std::vector{Ceiling(30, 10000)}, kFrom3000, 5), 30, 1e-9);
    EXPECT_EQ(WithLevel(std::vector{Ceiling(30, 10000)}, 30, 5),
              (std::vector<Gate>{{25, 10000, 10000}, {30, 10000, 10000}}));
}

} // namespace
} // namespace tarnwick
