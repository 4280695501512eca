// The plan's rules where a pilot flies by them: the slow-down never left out, the rate of the
// piece the aircraft will fly, the flown profile, what meets the next constraint from here,
// what cannot be met from here, and the lines a plan takes. Figures worked out by hand: at 3°
// the path rises 318.436 ft per NM, so from a fix at 3000 ft it reaches 10,000 ft 21.98 NM out.
#include "calc/descent_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

ProfileInputs Flight(double miles, double speed, double now, double target = 3000,
                     double angle = 3.0) {
    return {now, target, speed, miles, angle};
}

const PlanRow* RowOf(const Plan& plan, const std::wstring& miles) {
    for (const PlanRow& row : plan.texts.rows)
        if (row.miles == miles)
            return &row;
    return nullptr;
}

struct Case {
    const char* what;
    ProfileInputs flight;
    const wchar_t* lines;
    bool slowDown;
    // Expected; nullptr where the case does not say.
    const wchar_t* slowDownRow; // its NM column, or its note when it does not fit
    const wchar_t* topOfDescent;
    const wchar_t* startDownIn;
    const wchar_t* startDownTime;
    const wchar_t* rateOnPath;
    const wchar_t* status;
};

// The slow-down is in every plan said to be met, wherever the path passes 10,000 ft.
TEST(PlanRules, TheSlowDownIsNeverLeftOut) {
    const Case cases[] = {
        // A steeper piece from the fix to 10500 at 20 NM, the 1 NM level inside it: 7500 ft
        // over 19 NM is 394.74 ft per NM, so 10,000 ft comes at 17.73; from 20 NM 24500 ft more
        // take 76.94 NM; 23.06 NM at 260 kt is 319 s.
        {"a steeper piece through 10,000 ft", Flight(120, 260, 35000), L"20 10500A", true,
         L"18.7 to 17.7", L"96.9", L"23.1", L"5:19", nullptr, L"Plan met"},
        // 20 NM of level in the 20 NM to the constraint leave nothing for the 9000 ft.
        {"no room", Flight(120, 450, 35000), L"20 12000A", true, L"does not fit", nullptr, nullptr,
         nullptr, nullptr, L"Unable: 20 NM at or above 12000 no room for the slow-down"},
        // 10000 ft over 40 - 20 NM: 500 ft per NM, level from 14 to 34; 22000 ft more from 40 NM
        // take 69.09 NM; 10.91 NM at 450 kt is 87 s.
        {"the level inside a piece", Flight(120, 450, 35000), L"40 13000A", true, L"34.0 to 14.0",
         L"109.1", L"10.9", L"1:27", nullptr, L"Plan met"},
        // The piece ends at exactly 10,000 ft: the level starts there, outward, 5 NM at 300 kt;
        // 25000 ft more take 78.51 NM.
        {"a corner at 10,000 ft", Flight(120, 300, 35000), L"20 10000A", true, L"25.0 to 20.0",
         L"103.5", nullptr, nullptr, nullptr, L"Plan met"},
        // Beyond that corner 6000 ft in 5 NM would be 11.3°: one angle instead, 13000 ft over
        // the 30 - 5 NM to 30 NM's 16000, 520 ft per NM (4.9°), level from 7000 / 520 = 13.46;
        // it passes 20 NM at 10800; 19000 ft more from 30 NM take 59.67 NM.
        {"a corner with no room beyond it", Flight(120, 300, 35000), L"20 10000A\n30 16000A", true,
         L"18.5 to 13.5", L"89.7", nullptr, nullptr, nullptr, L"Plan met"},
        // On the planned path the level (21.98 to 26.98) would leave 13000 at 30 NM above the
        // path; the piece to it holds the level instead: 10000 ft over 25 NM, level from 17.5.
        {"a level that would eat the room", Flight(120, 300, 35000), L"30 13000A", true,
         L"22.5 to 17.5", L"99.1", nullptr, nullptr, nullptr, L"Plan met"},
        // On the planned path the 10 NM level (21.98 to 31.98) would leave 30 NM's 11000 above
        // it, past 25 NM's ceiling: the piece to 11000 holds the level, 8000 ft over 20 NM,
        // level from 17.5, and passes 25 NM at 10000; 24000 ft more from 30 NM take 75.37 NM.
        {"a farther floor within the level", Flight(120, 350, 35000), L"A 30 11000A\nB 25 10500B",
         true, L"27.5 to 17.5", L"105.4", nullptr, nullptr, nullptr, L"Plan met"},
        // 100 NM from 12000 ft: the top of descent is at 20 NM, on the 450 ft-per-NM piece.
        {"the rate of the piece ahead", Flight(100, 300, 12000), L"20 12000A", false, nullptr,
         L"20.0", L"80.0", L"16:00", L"2250", L"Plan met"},
        // Level at the target: no top of descent, though the slow-down is in the path.
        {"level at the target", Flight(4, 300, 3000, 3000), L"", true, nullptr, L"", L"", L"",
         nullptr, L"Plan met"},
    };
    for (const Case& c : cases) {
        const Plan plan = WorkOutPlan(c.flight, c.lines, c.slowDown, L'.');
        const PlanTexts& t = plan.texts;
        if (c.slowDownRow) {
            const auto row = std::find_if(t.rows.begin(), t.rows.end(),
                                          [](const PlanRow& r) { return r.fix == L"slow-down"; });
            ASSERT_NE(row, t.rows.end()) << c.what;
            EXPECT_EQ(row->note.empty() ? row->miles : row->note, c.slowDownRow) << c.what;
        }
        for (const auto& [shown, expected] : {std::pair{&t.topOfDescent, c.topOfDescent},
                                              {&t.startDownIn, c.startDownIn},
                                              {&t.startDownTime, c.startDownTime},
                                              {&t.rateOnPath, c.rateOnPath},
                                              {&t.status, c.status}}) {
            if (expected) {
                EXPECT_EQ(*shown, expected) << c.what;
            }
        }
    }
}

TEST(PlanRules, TheSlowDownInsideAPieceIsInItsCorners) {
    const Plan plan = WorkOutPlan(Flight(120, 260, 35000), L"20 10500A", true, L'.');
    ASSERT_EQ(plan.path.size(), 4u);
    EXPECT_NEAR(plan.path[1].miles, 17.7333, 1e-4);
    EXPECT_EQ(plan.path[1].feet, 10000);
    EXPECT_NEAR(plan.path[2].miles, 18.7333, 1e-4);
    EXPECT_EQ(plan.path[2].feet, 10000);
    EXPECT_EQ(plan.path[3], (PathPoint{20, 10500}));
    EXPECT_EQ(RowOf(plan, L"20")->note, L"binds");
    // Unticked, the same piece runs straight: 7500 ft over 20 NM.
    const Plan plain = WorkOutPlan(Flight(120, 260, 35000), L"20 10500A", false, L'.');
    EXPECT_EQ(plain.path, (std::vector<PathPoint>{{0, 3000}, {20, 10500}}));
}

// Where no path flies the level piece, the plan says why and the slow-down's row says so; a
// piece too steep of its own says that first.
TEST(PlanRules, ASlowDownThatDoesNotFitIsUnable) {
    const Plan noRoom = WorkOutPlan(Flight(120, 450, 35000), L"20 12000A", true, L'.');
    EXPECT_EQ(noRoom.texts.rows.back(),
              (PlanRow{L"slow-down", L"", L"level at 10000", L"", L"does not fit"}));
    EXPECT_EQ(RowOf(noRoom, L"20")->note, L"no room for the slow-down");
    // 9000 ft over 10 NM is 8.4° with or without it.
    const Plan steep = WorkOutPlan(Flight(120, 450, 35000), L"10 12000A", true, L'.');
    EXPECT_EQ(steep.texts.status, L"Unable: 10 NM at or above 12000 needs 8.4\u00B0");
}

// The aircraft flies level at the altitude now until the top of descent: nothing ahead of it
// reads above the aircraft, and what meets the next constraint is worked from here.
TEST(PlanRules, TheFlownProfileAndTheNextConstraint) {
    // LIMA holds the path at 18000 from 47.1 to 60 NM; 19000 ft more take 59.67 NM. KILO's
    // FL250 is met by cruising at FL370.
    const Plan kilo =
        WorkOutPlan(Flight(150, 450, 37000), L"KILO 130 FL250A\nLIMA 60 FL180B", false, L'.');
    EXPECT_EQ(RowOf(kilo, L"130")->path, L"37000");
    EXPECT_EQ(RowOf(kilo, L"60")->path, L"18000");
    EXPECT_EQ(kilo.texts.nextConstraint, L"KILO, at or above 25000");
    EXPECT_EQ(kilo.texts.rateToNext, L"0");
    EXPECT_EQ(kilo.texts.angleToNext, L"0.0");
    EXPECT_EQ(kilo.texts.topOfDescent, L"119.7");
    EXPECT_EQ(kilo.texts.startDownIn, L"30.3");
    EXPECT_EQ(kilo.texts.startDownTime, L"4:03");

    struct Next {
        const char* what;
        ProfileInputs flight;
        const wchar_t* lines;
        const wchar_t* rate;
        const wchar_t* angle;
    };
    const Next cases[] = {
        // Inside the window: met as it is.
        {"within its limits", Flight(60, 450, 26000), L"40 FL250A28000B", L"0", L"0,0"},
        {"at or above, above it", Flight(120, 450, 35000), L"30 14000A", L"0", L"0,0"},
        // 20000 ft to lose in 60 NM at 450 kt, 8 min: 2500 ft/min; atan(20000 / 364567) 3.1°.
        {"above its upper limit", Flight(120, 450, 35000), L"ROBIN 60 15000B", L"2500", L"3,1"},
        {"below its lower limit", Flight(25, 450, 12000), L"20 14000A", L"climb", L"climb"},
        // At its distance, above it: no rate gets there.
        {"there, above it", Flight(60, 450, 17000), L"ROBIN 60 15000B", L"", L""},
        {"there, at it", Flight(60, 450, 15000), L"ROBIN 60 15000B", L"0", L"0,0"},
    };
    for (const Next& c : cases) {
        const Plan plan = WorkOutPlan(c.flight, c.lines, false, L',');
        EXPECT_EQ(plan.texts.rateToNext, c.rate) << c.what;
        EXPECT_EQ(plan.texts.angleToNext, c.angle) << c.what;
    }
}

// A constraint at exactly the aircraft's distance is still ahead; a passed one shows no path.
TEST(PlanRules, AConstraintIsPassedOnceTheAircraftIsInsideIt) {
    const Plan at = WorkOutPlan(Flight(60, 450, 15000), L"ROBIN 60 15000B", false, L'.');
    // At the aircraft it is judged by the altitude now, which is at its limit.
    EXPECT_EQ(*RowOf(at, L"60"),
              (PlanRow{L"ROBIN", L"60", L"at or below 15000", L"15000", L"binds"}));
    EXPECT_EQ(at.texts.nextConstraint, L"ROBIN, at or below 15000");
    const Plan inside = WorkOutPlan(Flight(59.9, 450, 15000), L"ROBIN 60 15000B", false, L'.');
    EXPECT_EQ(*RowOf(inside, L"60"),
              (PlanRow{L"ROBIN", L"60", L"at or below 15000", L"", L"passed"}));
    EXPECT_EQ(inside.texts.nextConstraint, L"");
}

// What the aircraft cannot meet from where it is, named by the status when nothing nearer the
// aircraft is unable, with the reason in its note.
TEST(PlanRules, UnableFromHere) {
    struct From {
        const char* what;
        ProfileInputs flight;
        const wchar_t* lines;
        bool slowDown;
        const wchar_t* miles;
        const wchar_t* status;
        const wchar_t* note;
    };
    const From cases[] = {
        // The merged window at 50 NM starts at 15000, above 12000 ft: the path shown comes up to
        // the aircraft's 12000 there, 3000 ft low.
        {"above the aircraft", Flight(60, 360, 12000, 6000),
         L"wp1 50 FL150A\nwp2 50 FL170B\nwp3 "
         L"20 11000B",
         true, L"50", L"Unable: wp1/wp2 between 15000 and 17000 is above the aircraft",
         L"is above the aircraft; 3000 ft low"},
        // 7700 ft in 10 NM: atan(7700 / 60761.2) 7.22°.
        {"too steep from here", Flight(70, 450, 22700), L"ROBIN 60 15000B", false, L"60",
         L"Unable: ROBIN at or below 15000 needs 7.2\u00B0 from here",
         L"needs 7.2\u00B0 from here"},
        // 6408 ft in 10 NM: 6.02°, which a tenth shows as the limit.
        {"a hair too steep from here", Flight(70, 450, 21408), L"ROBIN 60 15000B", false, L"60",
         L"Unable: ROBIN at or below 15000 needs more than 6.0\u00B0 from here",
         L"needs more than 6.0\u00B0 from here"},
        {"there and above it", Flight(60, 450, 17000), L"ROBIN 60 15000B", false, L"60",
         L"Unable: ROBIN at or below 15000 not met (17000)", L"not met (17000)"},
        // Past every constraint, the fix: 32000 ft in 33 NM is atan(32000 / 200512) 9.07°.
        {"the fix from here", Flight(33, 450, 35000), L"ROBIN 60 15000B", false, L"60",
         L"Unable: the fix at 3000 needs 9.1\u00B0 from here", L"passed"},
        // Of those only the aircraft cannot meet, the nearest to it is named: 50 NM's 20000 and
        // 40 NM's 19000 are both above it.
        {"the nearest to the aircraft is named", Flight(60, 450, 18000), L"40 19000A\n50 20000A",
         false, L"50", L"Unable: 50 NM at or above 20000 is above the aircraft",
         L"is above the aircraft; 2000 ft low"},
        // One no path from the fix meets comes first: 10 NM's 12000 needs 8.4°, though 40 NM's
        // 20000 is above the aircraft too.
        {"the chain's own comes first", Flight(50, 450, 18000), L"10 12000A\n40 20000A", false,
         L"10", L"Unable: 10 NM at or above 12000 needs 8.4\u00B0",
         L"needs 8.4\u00B0; 2614 ft low"},
    };
    for (const From& c : cases) {
        const Plan plan = WorkOutPlan(c.flight, c.lines, c.slowDown, L'.');
        EXPECT_EQ(plan.texts.status, c.status) << c.what;
        ASSERT_NE(RowOf(plan, c.miles), nullptr) << c.what;
        EXPECT_EQ(RowOf(plan, c.miles)->note, c.note) << c.what;
    }
    // Before: "Plan met" and start down in 30.2 while 3000 ft below wp1's floor.
    const Plan wp = WorkOutPlan(Flight(60, 360, 12000, 6000), cases[0].lines, true, L'.');
    EXPECT_EQ(RowOf(wp, L"50")->fix, L"wp1/wp2");
}

// The steepest piece is 6.0° or the planned angle, whichever is steeper; a tenth that would show
// the limit itself says "more than" it.
TEST(PlanRules, TheSteepestPieceAllowed) {
    struct Steep {
        double angle;
        const wchar_t* lines;
        ProfileInputs flight;
        const wchar_t* status;
    };
    const Steep cases[] = {
        // 6387 ft over 10 NM: 6.0003°.
        {3.0, L"10 9387A", Flight(120, 450, 35000),
         L"Unable: 10 NM at or above 9387 needs more "
         L"than 6.0\u00B0"},
        // At 6.5° the planned path is at 9922 ft 10 NM out; 6945 ft over 10 NM is 6.52°.
        {6.5, L"10 9945A", Flight(120, 450, 35000, 3000, 6.5),
         L"Unable: 10 NM at or above 9945 needs more than 6.5\u00B0"},
        // 6708 ft in 10 NM from here, 6.30°: within a planned 6.5°, not within 6.0°.
        {6.5, L"ROBIN 60 15000B", Flight(70, 450, 21708, 3000, 6.5), L"Plan met"},
        {3.0, L"ROBIN 60 15000B", Flight(70, 450, 21708),
         L"Unable: ROBIN at or below 15000 "
         L"needs 6.3\u00B0 from here"},
    };
    for (const Steep& c : cases)
        EXPECT_EQ(WorkOutPlan(c.flight, c.lines, false, L'.').texts.status, c.status) << c.angle;
}

// In a climb there is no descent to plan, but the next constraint is still named and met.
TEST(PlanRules, InAClimb) {
    const Plan below = WorkOutPlan(Flight(25, 450, 2000), L"20 14000A", false, L'.');
    EXPECT_EQ(below.texts.topOfDescent, L"climb");
    EXPECT_EQ(below.texts.startDownIn, L"climb");
    EXPECT_EQ(below.texts.nextConstraint, L"20 NM, at or above 14000");
    EXPECT_EQ(below.texts.rateToNext, L"climb");
    EXPECT_EQ(below.texts.rateOnPath, L""); // no descent, no path
    EXPECT_TRUE(below.path.empty());
    EXPECT_EQ(below.texts.status, L"Climb: no descent to plan");
    EXPECT_FALSE(below.topOfDescentMiles);
    const Plan met = WorkOutPlan(Flight(25, 450, 2000), L"20 1000A", false, L'.');
    EXPECT_EQ(met.texts.rateToNext, L"0");
    EXPECT_EQ(met.texts.angleToNext, L"0.0");
}

// Lines at one distance are one: the highest lower limit, the lowest upper, every name.
TEST(PlanRules, LinesAtOneDistanceKeepEveryName) {
    const Plan plan =
        WorkOutPlan(Flight(120, 450, 35000),
                    L"ROBIN 30 14000B\n30 12000A\nLIZZI 30 13000B\n30 11000A", false, L'.');
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    EXPECT_EQ(plan.texts.rows[0].fix, L"ROBIN/LIZZI");
    EXPECT_EQ(plan.texts.rows[0].constraint, L"between 12000 and 13000");
    EXPECT_EQ(plan.texts.nextConstraint, L"ROBIN/LIZZI, between 12000 and 13000");
}

// Two nearer top limits under the straight piece to 16000 at 30 NM (433.3 ft per NM): bent
// at 20 NM (400 ft per NM to its 11000) rather than at the nearer 10 NM (420 to its 7200);
// from there 500 ft per NM, and the path passes 10 NM at 7000, under its limit.
TEST(PlanRules, TheShallowestBendIsNotTheNearest) {
    const Plan plan =
        WorkOutPlan(Flight(120, 450, 35000), L"10 7200B\n20 11000B\n30 16000A", false, L'.');
    EXPECT_EQ(plan.path, (std::vector<PathPoint>{{0, 3000}, {20, 11000}, {30, 16000}}));
    EXPECT_EQ(RowOf(plan, L"10")->note, L"");
    EXPECT_EQ(RowOf(plan, L"20")->note, L"binds");
    EXPECT_EQ(plan.texts.status, L"Plan met");
}

// A target typed a ten-millionth of a foot above 3000 puts the fix a hair above 5 NM's 3000 ft
// ceiling: held at the fix's altitude, the path never falls going outward, and the ceiling is
// met within the room altitudes are compared with.
TEST(PlanRules, AnUpperLimitAHairBelowTheLastCornerIsHeldAtTheCorner) {
    const Plan plan = WorkOutPlan(Flight(120, 450, 35000, 3000.0000001), L"5 3000B", false, L'.');
    ASSERT_EQ(plan.path.size(), 2u);
    EXPECT_EQ(plan.path[1].miles, 5);
    EXPECT_EQ(plan.path[1].feet, plan.path[0].feet);
    EXPECT_EQ(plan.texts.status, L"Plan met");
}

TEST(PlanRules, MissingInputsSaySo) {
    struct Missing {
        ProfileInputs flight;
        wchar_t separator;
        const wchar_t* status;
    };
    ProfileInputs noMiles = Flight(120, 450, 35000);
    noMiles.milesRemaining.reset();
    ProfileInputs noNow = Flight(120, 450, 35000);
    noNow.altitudeNow.reset();
    ProfileInputs noTarget = Flight(120, 450, 35000);
    noTarget.altitudeTarget.reset();
    const Missing cases[] = {
        {noMiles, L'.', L"Miles Remaining needed"},
        {Flight(0, 450, 35000), L'.', L"Miles Remaining needed"},
        {noNow, L'.', L"Altitude Now needed"},
        {noTarget, L'.', L"Altitude Target needed"},
        {Flight(120, 450, 35000, 3000, 12), L'.', L"Planned angle: 0.1 to 10\u00B0"},
        {Flight(120, 450, 35000, 3000, 0.05), L',', L"Planned angle: 0,1 to 10\u00B0"},
    };
    for (const Missing& c : cases) {
        const Plan plan = WorkOutPlan(c.flight, L"30 8000A", false, c.separator);
        EXPECT_EQ(plan.texts.status, c.status);
        EXPECT_EQ(plan.texts.topOfDescent, L"");
        EXPECT_TRUE(plan.texts.rows.empty());
    }
}

TEST(PlanLines, WhatALineSaysWhenItIsNotUnderstood) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"ROBIN 60", L"Line 1 not understood: an altitude is missing"},
        {L"\n60", L"Line 2 not understood: an altitude is missing"},
        {L"30 abcdefghijklmnopqrstuvwxyz0123",
         L"Line 1 not understood: \"abcdefghijklmnopqrst\u2026\" is not an altitude (15000, "
         L"15000A, 15000B, 11000A13000B, FL150 or S0840)"},
        {L"30 abcdefghijklmnopqrst",
         L"Line 1 not understood: \"abcdefghijklmnopqrst\" is not an altitude (15000, 15000A, "
         L"15000B, 11000A13000B, FL150 or S0840)"},
        {L"ABCDEFGHIJKLM 60 15000B", L"Line 1 not understood: \"ABCDEFGHIJKLM\" is not a fix name "
                                     L"(a letter, then letters and digits, 12 at most)"},
    };
    for (const auto& [lines, error] : cases)
        EXPECT_EQ(ReadConstraints(lines, L'.').error, error);
}

// A distance is a number a chart gives: digits with at most one separator, more than 0 and at
// most 1000 NM (1852 km).
TEST(PlanLines, ADistanceIsANumberAChartWouldGive) {
    const std::wstring range = L"Line 1 not understood: a distance is more than 0 and at most ";
    const std::pair<std::wstring, std::wstring> refused[] = {
        {L"99999999999999999999 15000B", range + L"1000 NM"},
        {L"1e3 15000B", range + L"1000 NM"},
        {L"1000.1 15000B", range + L"1000 NM"},
        {L"1.2.3 15000B", range + L"1000 NM"},
        {L"+5 15000B", range + L"1000 NM"},
        {L"0.0 15000B", range + L"1000 NM"},
        // More digits than a double holds, zeros or not, are no chart's.
        {L"0.0000000000000000000000000000000001 15000B", range + L"1000 NM"},
        {L"0000000000000000000000000000000000060 15000B", range + L"1000 NM"},
    };
    for (const auto& [line, error] : refused)
        EXPECT_EQ(ReadConstraints(line, L'.').error, error) << line;
    EXPECT_EQ(ReadConstraints(L"1852.1 4600B", L'.', kMetricUnits).error, range + L"1852 km");
    const std::pair<std::wstring, double> taken[] = {
        {L"1000 15000B", 1000}, {L"0.5 15000B", 0.5}, {L".5 15000B", 0.5}, {L"007 15000B", 7}};
    for (const auto& [line, miles] : taken) {
        const ConstraintLines read = ReadConstraints(line, L'.');
        ASSERT_EQ(read.error, L"") << line;
        EXPECT_EQ(read.constraints[0].miles, miles) << line;
    }
    const ConstraintLines km = ReadConstraints(L"1852 4600B", L'.', kMetricUnits);
    ASSERT_EQ(km.error, L"");
    EXPECT_NEAR(km.constraints[0].miles, 1000, 1e-9);
}

// A carriage return alone, NEL and the line and paragraph separators end a line, as a chart
// pasted from a document writes them; CR LF is one end.
TEST(PlanLines, EveryLineEndADocumentWritesEndsALine) {
    for (const std::wstring end : {L"\r", L"\r\n", L"\n", L"\u0085", L"\u2028", L"\u2029"}) {
        const ConstraintLines read =
            ReadConstraints(L"ROBIN 60 15000B" + end + L"LIZZI 30 8000A", L'.');
        ASSERT_EQ(read.error, L"");
        ASSERT_EQ(read.constraints.size(), 2u);
        EXPECT_EQ(read.constraints[1].fix, L"LIZZI");
    }
    // Each end counts a line.
    EXPECT_EQ(ReadConstraints(L"60 15000B\r\u2028x", L'.').error,
              L"Line 3 not understood: a distance and an altitude are expected, after an optional "
              L"fix name");
}

TEST(PlanLines, AnyUnicodeSpacePartsWordsAndTwelveLettersAreAName) {
    const ConstraintLines hair = ReadConstraints(L"ROBIN\u200A60\u200A15000B", L'.');
    ASSERT_EQ(hair.error, L"");
    EXPECT_EQ(hair.constraints[0].miles, 60);
    const ConstraintLines read =
        ReadConstraints(L"ROBIN\u00A060\u202F15000B\nABCDEFGHIJKL\u200930\u300012000A", L'.');
    ASSERT_EQ(read.error, L"");
    ASSERT_EQ(read.constraints.size(), 2u);
    EXPECT_EQ(read.constraints[0].fix, L"ROBIN");
    EXPECT_EQ(read.constraints[0].upper, 15000);
    EXPECT_EQ(read.constraints[1].fix, L"ABCDEFGHIJKL");
    EXPECT_EQ(read.constraints[1].miles, 30);
}

// A hundred constraints are a plan; the next non-blank line, counted as the box counts its
// lines, is not understood, however many follow.
TEST(PlanLines, AtMostAHundredConstraints) {
    std::wstring hundred = L"\n";
    for (int miles = 1; miles <= 100; ++miles)
        hundred += std::to_wstring(miles) + L" 40000B\n";
    const Plan plan = WorkOutPlan(Flight(120, 450, 35000), hundred, false, L'.');
    EXPECT_EQ(plan.texts.rows.size(), 100u);
    EXPECT_EQ(plan.texts.status, L"Plan met");

    std::wstring more = hundred + L"\n";
    for (int line = 0; line < 5000; ++line)
        more += L"ROBIN 60 15000B\n";
    const Plan tooMany = WorkOutPlan(Flight(120, 450, 35000), more, false, L'.');
    EXPECT_EQ(tooMany.texts.status, L"Line 103 not understood: at most 100 constraints");
    EXPECT_TRUE(tooMany.texts.rows.empty());
}

} // namespace
} // namespace tarnwick
