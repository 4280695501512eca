// The units' conversions, texts and metric levels, and the plan and profile in them, against
// figures worked out by hand.
#include "calc/descent_plan.h"
#include "calc/descent_profile.h"
#include "calc/units.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

constexpr Notation kMetric{L'.', kMetricUnits};
constexpr Notation kClassic{L'.', kClassicUnits};

TEST(Units, ConvertExactlyBothWays) {
    struct Case {
        double inside, shown;
        double (*to)(double, const Units&);
        double (*back)(double, const Units&);
    };
    const Case cases[] = {
        {10000, 3048, AltitudeOf, FeetOf},  // 10000 x 0.3048
        {35000, 10668, AltitudeOf, FeetOf}, // 35000 x 0.3048
        {100, 185.2, DistanceOf, MilesOf},  // 100 x 1.852
        {12.5, 23.15, DistanceOf, MilesOf}, // 12.5 x 1.852
        {250, 463, SpeedOf, KnotsOf},       // 250 x 1.852
        {450, 833.4, SpeedOf, KnotsOf},     // 450 x 1.852
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.to(c.inside, kMetricUnits), c.shown, 1e-9) << c.inside;
        EXPECT_NEAR(c.back(c.shown, kMetricUnits), c.inside, 1e-9) << c.shown;
        EXPECT_EQ(c.to(c.inside, kClassicUnits), c.inside);
        EXPECT_EQ(c.back(c.inside, kClassicUnits), c.inside);
    }
    EXPECT_NEAR(VerticalOf(1000, kMetricUnits), 5.08, 1e-12); // 1000 x 0.00508
    EXPECT_EQ(VerticalOf(1000, kClassicUnits), 1000);
}

TEST(Units, NameTheirUnits) {
    EXPECT_STREQ(AltitudeUnitName(kClassicUnits), L"ft");
    EXPECT_STREQ(AltitudeUnitName(kMetricUnits), L"m");
    EXPECT_STREQ(DistanceUnitName(kClassicUnits), L"NM");
    EXPECT_STREQ(DistanceUnitName(kMetricUnits), L"km");
    EXPECT_STREQ(SpeedUnitName(kClassicUnits), L"kt");
    EXPECT_STREQ(SpeedUnitName(kMetricUnits), L"km/h");
    EXPECT_STREQ(VerticalUnitName(kClassicUnits), L"ft/min");
    EXPECT_STREQ(VerticalUnitName(kMetricUnits), L"m/s");
}

TEST(Units, FiguresRoundAtEachUnitsPrecision) {
    struct Case {
        std::wstring shown, expected;
    };
    const Notation comma{L',', kMetricUnits};
    const Case cases[] = {
        {AltitudeText(35000, kMetric), L"10668"},  // 10668.0
        {AltitudeText(1094, kMetric), L"333"},     // 333.45
        {AltitudeText(1095.5, kClassic), L"1096"}, // a half, away from zero
        {AltitudeText(-820.21, kMetric), L"-250"}, // -250.0000
        {AltitudeText(0, kClassic), L"0"},
        {AltitudeText(-0.0, kMetric), L"0"},
        {AltitudeText(-0.4, kClassic), L"0"},   // rounds to nothing: no sign
        {DistanceText(12.5, kMetric), L"23.2"}, // 23.15, the half up
        {DistanceText(12.5, comma), L"23,2"},
        {DistanceText(100.494, kMetric), L"186.1"}, // 186.115
        {DistanceText(100.494, kClassic), L"100.5"},
        {SpeedFigureText(450, kMetric), L"833"},   // 833.4
        {SpeedFigureText(250.5, kMetric), L"464"}, // 463.926
        {SpeedFigureText(450.4, kClassic), L"450"},
        {VerticalText(2388, kMetric), L"12.1"},  // 12.131
        {VerticalText(-1000, kMetric), L"-5.1"}, // -5.08
        {VerticalText(-1000, comma), L"-5,1"},
        {VerticalText(2387.6, kClassic), L"2388"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

TEST(MetricLevels, ChinasTableGivesTheFeetFlown) {
    struct Case {
        int metres;
        double feet;
    };
    const Case table[] = {
        {600, 2000},    {900, 3000},    {3000, 9800},   {4500, 14800},
        {8100, 26600},  {8400, 27600},  {8900, 29100},  {10100, 33100},
        {12500, 41100}, {13100, 43000}, {15500, 50900},
    };
    for (const Case& c : table) {
        EXPECT_EQ(ChinaLevelFeet(c.metres), c.feet) << c.metres;
        EXPECT_EQ(MetricLevelFeet(c.metres), c.feet) << c.metres;
    }
    // Between 8400 and 8900 the table has no level, nor outside its ends.
    for (const int metres : {0, 300, 8600, 8700, 15800, 600 + 10})
        EXPECT_FALSE(ChinaLevelFeet(metres)) << metres;
}

TEST(MetricLevels, OneNotInTheTableIsConvertedExactly) {
    EXPECT_NEAR(MetricLevelFeet(8600), 28215.223, 1e-3); // 8600 / 0.3048
    EXPECT_NEAR(MetricLevelFeet(300), 984.252, 1e-3);    // 300 / 0.3048
    EXPECT_NEAR(MetricLevelFeet(16100), 52821.522, 1e-3);
}

TEST(MetricLevels, AreNamedInTensOfMetres) {
    EXPECT_EQ(MetricLevelName(8400), L"S0840");
    EXPECT_EQ(MetricLevelName(600), L"S0060");
    EXPECT_EQ(MetricLevelName(15500), L"S1550");
}

TEST(UnitsLines, AreReadInTheChosenUnits) {
    struct Case {
        const wchar_t* line;
        Units units;
        double miles;
        std::optional<double> lower, upper;
        std::wstring words;
    };
    const Case cases[] = {
        // 111 / 1.852 = 59.9352 NM; 4600 / 0.3048 = 15091.86 ft.
        {L"ROBIN 111 4600B", kMetricUnits, 59.9352, std::nullopt, 15091.86, L"at or below 4600"},
        // 2400 / 0.3048 = 7874.02 ft.
        {L"LIZZI 56 2400A", kMetricUnits, 30.2376, 7874.02, std::nullopt, L"at or above 2400"},
        // A flight level is feet in any units: 29000 ft is 8839.2 m.
        {L"60 FL290", kMetricUnits, 32.3974, 29000, 29000, L"at 8839"},
        {L"60 FL290", kClassicUnits, 60, 29000, 29000, L"at 29000"},
        {L"200 S0840B", kMetricUnits, 107.9914, std::nullopt, 27600,
         L"at or below S0840 (27600 ft)"},
        {L"60 S0450B", kClassicUnits, 60, std::nullopt, 14800, L"at or below S0450 (14800 ft)"},
        {L"60 s0840", kClassicUnits, 60, 27600, 27600, L"at S0840 (27600 ft)"},
        {L"60 S0780AS0840B", kMetricUnits, 32.3974, 25600, 27600,
         L"between S0780 (25600 ft) and S0840 (27600 ft)"},
        {L"60 3000AS0840B", kMetricUnits, 32.3974, 9842.52, 27600,
         L"between 3000 and S0840 (27600 ft)"},
        // Not in the table: 8600 / 0.3048 = 28215.22 ft, and the feet say so.
        {L"60 S0860B", kMetricUnits, 32.3974, std::nullopt, 28215.22,
         L"at or below S0860 (28215 ft)"},
    };
    for (const Case& c : cases) {
        const ConstraintLines read = ReadConstraints(c.line, L'.', c.units);
        ASSERT_EQ(read.constraints.size(), 1u) << read.error.c_str();
        const PlanConstraint& line = read.constraints[0];
        EXPECT_NEAR(line.miles, c.miles, 1e-4) << c.line;
        ASSERT_EQ(line.lower.has_value(), c.lower.has_value()) << c.line;
        ASSERT_EQ(line.upper.has_value(), c.upper.has_value()) << c.line;
        EXPECT_NEAR(line.lower.value_or(0), c.lower.value_or(0), 0.01) << c.line;
        EXPECT_NEAR(line.upper.value_or(0), c.upper.value_or(0), 0.01) << c.line;
        EXPECT_EQ(ConstraintWords(line.lower, line.upper, {L'.', c.units}, line.lowerLevel,
                                  line.upperLevel),
                  c.words);
    }
}

TEST(UnitsLines, SayWhatIsWrongInTheChosenUnits) {
    struct Case {
        const wchar_t* line;
        Units units;
        std::wstring error;
    };
    const Case cases[] = {
        {L"ROBIN x 4600B", kMetricUnits, L"Line 1 not understood: \"x\" is not a distance in km"},
        {L"ROBIN x 4600B", kClassicUnits, L"Line 1 not understood: \"x\" is not a distance in NM"},
        // A metric level has four digits, tens of metres: S840 is no level.
        {L"60 S840B", kMetricUnits,
         L"Line 1 not understood: \"S840B\" is not an altitude (15000, 15000A, 15000B, "
         L"11000A13000B, FL150 or S0840)"},
        {L"60 S08400", kClassicUnits,
         L"Line 1 not understood: \"S08400\" is not an altitude (15000, 15000A, 15000B, "
         L"11000A13000B, FL150 or S0840)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadConstraints(c.line, L'.', c.units).error, c.error) << c.line;
}

// The figures a window shows, in its order.
std::wstring Shown(const Plan& plan) {
    const PlanTexts& t = plan.texts;
    return t.topOfDescent + L" | " + t.startDownIn + L" | " + t.startDownTime + L" | " +
           t.abovePath + L" | " + t.rateOnPath + L" | " + t.nextConstraint + L" | " + t.rateToNext +
           L" | " + t.angleToNext + L" | " + t.status;
}

std::wstring Row(const PlanRow& row) {
    return row.fix + L" | " + row.miles + L" | " + row.constraint + L" | " + row.path + L" | " +
           row.note;
}

// 10668 m is 35000 ft, 914 m 2998.69 ft, 222 km 119.870 NM, 833 km/h 449.784 kt. At 3.0° the
// path rises 318.436 ft per NM: the top of descent is 32001.3 / 318.436 = 100.495 NM (186.1 km)
// before the fix, 19.375 NM (35.9 km) from here, 155 s at 449.784 kt; the rate on the path is
// 449.784 x 318.436 / 60 = 2387.1 ft/min, 12.1 m/s.
ProfileInputs MetricFlight(double km = 222, double metresNow = 10668) {
    return {FeetOf(metresNow, kMetricUnits), FeetOf(914, kMetricUnits), KnotsOf(833, kMetricUnits),
            MilesOf(km, kMetricUnits), 3.0};
}

TEST(UnitsPlan, MetricWithoutConstraints) {
    const ProfileTexts profile = FormatProfile(ComputeProfile(MetricFlight()), kMetric);
    EXPECT_EQ(profile.topOfDescent, L"186.1");
    EXPECT_EQ(profile.startDownIn, L"35.9");
    EXPECT_EQ(profile.startDownTime, L"2:35");
    EXPECT_EQ(profile.plannedRate, L"12.1");
    // 32001.3 ft over 119.870 NM at 449.784 kt: 2001.2 ft/min, 10.2 m/s.
    EXPECT_EQ(profile.exactRate, L"10.2");
    EXPECT_EQ(Shown(WorkOutPlan(MetricFlight(), L"", false, L'.', kMetricUnits)),
              L"186.1 | 35.9 | 2:35 |  | 12.1 |  |  |  | Plan met");
}

TEST(UnitsPlan, MetricConstraintsBindInMetres) {
    // ROBIN 4600 m is 15091.9 ft at 59.935 NM, above the plain path there (21134 ft): held,
    // down again where the plain path reaches it, 15091.9 - 2998.7 = 12093.2 / 318.436 = 37.977
    // NM, 70.3 km. LIZZI at 30.238 NM is then on the path at 2998.7 + 30.238 x 318.436 =
    // 12627.6 ft, 3849 m. The top of descent: 59.935 + (35000 - 15091.9) / 318.436 = 122.453 NM,
    // 226.8 km, 2.583 NM (4.8 km) behind the aircraft, which is then 2.583 x 318.436 = 822.5 ft
    // (251 m) above the path. To ROBIN: 19908.1 ft in 59.935 NM at 449.784 kt, 2489.8 ft/min
    // (12.6 m/s), at atan(19908.1 / (59.935 x 6076.12)) = 3.1°.
    const Plan plan =
        WorkOutPlan(MetricFlight(), L"ROBIN 111 4600B\nLIZZI 56 2400A", false, L'.', kMetricUnits);
    EXPECT_EQ(Shown(plan), L"226.8 | late by 4.8 km |  | 251 | 12.1 | ROBIN, at or below 4600 | "
                           L"12.6 | 3.1 | Plan met");
    ASSERT_EQ(plan.texts.rows.size(), 2u);
    EXPECT_EQ(Row(plan.texts.rows[0]), L"ROBIN | 111 | at or below 4600 | 4600 | binds; down "
                                       L"again at 70.3");
    EXPECT_EQ(Row(plan.texts.rows[1]), L"LIZZI | 56 | at or above 2400 | 3849 | ");
}

TEST(UnitsPlan, MetricLevelBindsAtItsFeet) {
    // S0840 is flown at 27600 ft, 107.991 NM (200 km) out; 10700 m is 35104.99 ft. The top of
    // descent: 107.991 + (35104.99 - 27600) / 318.436 = 131.560 NM, 243.6 km, and from 300 km
    // (161.987 NM) 30.427 NM, 56.4 km, to go.
    const Plan plan =
        WorkOutPlan(MetricFlight(300, 10700), L"200 S0840B", false, L'.', kMetricUnits);
    EXPECT_EQ(plan.texts.topOfDescent, L"243.6");
    EXPECT_EQ(plan.texts.startDownIn, L"56.4");
    EXPECT_EQ(plan.texts.nextConstraint, L"200 km, at or below S0840 (27600 ft)");
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    // 27600 x 0.3048 = 8412.48 m.
    EXPECT_TRUE(plan.texts.rows[0].note.starts_with(L"binds")) << plan.texts.rows[0].note;
    EXPECT_EQ(plan.texts.rows[0].path, L"8412");
}

TEST(UnitsPlan, MetricLevelInClassicUnits) {
    // S0450 is 14800 ft, held from 60 NM in to (14800 - 3000) / 318.436 = 37.056 NM; the top of
    // descent 60 + 20200 / 318.436 = 123.435 NM, 3.4 NM behind, and the aircraft 3.435 x 318.436
    // = 1094 ft above the path.
    const Plan plan =
        WorkOutPlan({35000, 3000, 450, 120, 3.0}, L"60 S0450B", false, L'.', kClassicUnits);
    EXPECT_EQ(plan.texts.topOfDescent, L"123.4");
    EXPECT_EQ(plan.texts.startDownIn, L"late by 3.4 NM");
    EXPECT_EQ(plan.texts.abovePath, L"1094");
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    EXPECT_EQ(Row(plan.texts.rows[0]),
              L" | 60 | at or below S0450 (14800 ft) | 14800 | binds; down again at 37.1");
}

TEST(UnitsPlan, TheSlowDownKeepsItsRuleAndShowsItsLevelInMetres) {
    // 450 kt slows to 250 kt in 20 NM; from the fix at 3000 ft the path reaches 10000 ft at
    // 7000 / 318.436 = 21.982 NM (40.7 km), the level piece out to 41.982 NM (77.8 km).
    const Plan plan = WorkOutPlan({35000, 3000, 450, 120, 3.0}, L"", true, L'.', kMetricUnits);
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    EXPECT_EQ(Row(plan.texts.rows[0]), L"slow-down | 77.8 to 40.7 | level at 3048 | 3048 | ");
}

TEST(UnitsPlan, ConflictsAndFailuresNameTheChosenUnits) {
    const Plan conflicting =
        WorkOutPlan(MetricFlight(), L"56 3000B\n56 3500A", false, L'.', kMetricUnits);
    EXPECT_EQ(conflicting.texts.status, L"Unable: conflicting limits at 56 km");
    // 40 km (21.598 NM) from 10668 m down to 914 m: 32001.3 ft in 21.598 x 6076.12 = 131233.6
    // ft, atan 0.24385 = 13.7°.
    const Plan steep = WorkOutPlan(MetricFlight(40), L"", false, L'.', kMetricUnits);
    EXPECT_EQ(steep.texts.status, L"Unable: the fix at 914 needs 13.7\u00B0 from here");
}

} // namespace
} // namespace tarnwick
