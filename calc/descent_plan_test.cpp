// The descent plan against figures worked out by hand: g = 6076.12 x tan 3° = 318.436 ft per NM,
// so the plain path from the fix at 3000 ft is at 12553 ft 30 NM out and reaches 35000 ft at
// 100.49 NM; at 450 kt a mile takes 8 s and the planned rate is 450 x 318.436 / 60 = 2388 ft/min.
#include "calc/descent_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

ProfileInputs Flight(double miles = 120, double speed = 450, double now = 35000,
                     double target = 3000, double angle = 3.0) {
    return {now, target, speed, miles, angle};
}

Plan Work(const std::wstring& lines, bool slowDown = false, ProfileInputs inputs = Flight(),
          wchar_t separator = L'.') {
    return WorkOutPlan(inputs, lines, slowDown, separator);
}

std::wstring NoteOf(const Plan& plan, const std::wstring& miles) {
    for (const PlanRow& row : plan.texts.rows)
        if (row.miles == miles)
            return row.note;
    return L"<no row>";
}

std::wstring PathOf(const Plan& plan, const std::wstring& miles) {
    for (const PlanRow& row : plan.texts.rows)
        if (row.miles == miles)
            return row.path;
    return L"<no row>";
}

// The figures of the window, in its order, for comparing with the check values at a glance.
struct Shown {
    std::wstring topOfDescent, startDownIn, startDownTime, abovePath, rateOnPath, next, rateToNext,
        angleToNext, status;
    bool operator==(const Shown&) const = default;
};
Shown Figures(const Plan& plan) {
    const PlanTexts& t = plan.texts;
    return {t.topOfDescent,   t.startDownIn, t.startDownTime, t.abovePath, t.rateOnPath,
            t.nextConstraint, t.rateToNext,  t.angleToNext,   t.status};
}
void PrintTo(const Shown& s, std::ostream* out) {
    for (const std::wstring* text :
         {&s.topOfDescent, &s.startDownIn, &s.startDownTime, &s.abovePath, &s.rateOnPath, &s.next,
          &s.rateToNext, &s.angleToNext, &s.status})
        *out << '"' << std::string(text->begin(), text->end()) << "\" ";
}

TEST(DescentPlan, WithoutConstraintsItIsTheProfilesPath) {
    const Plan plan = Work(L"");
    EXPECT_EQ(Figures(plan),
              (Shown{L"100.5", L"19.5", L"2:36", L"", L"2388", L"", L"", L"", L"Plan met"}));
    EXPECT_FALSE(plan.hasFigures) << "the profile's cues stand";
    EXPECT_TRUE(plan.texts.rows.empty());
}

// The slow-down: 10,000 ft reached 21.98 NM out, held 20 NM (200 kt to lose), so the top of
// descent moves to 41.98 + 25000 / 318.436 = 120.49 NM; at 120 NM the path is at 34843.6 ft.
TEST(DescentPlan, TheSlowDownAloneHoldsTenThousandFeetTwentyMiles) {
    const Plan plan = Work(L"", true);
    EXPECT_EQ(Figures(plan), (Shown{L"120.5", L"late by 0.5 NM", L"", L"156", L"2388", L"", L"",
                                    L"", L"Plan met"}));
    EXPECT_TRUE(plan.hasFigures);
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    EXPECT_EQ(plan.texts.rows[0],
              (PlanRow{L"slow-down", L"42.0 to 22.0", L"level at 10000", L"10000", L""}));
}

// LIZZI's 8000 is met by the plain path (12553); ROBIN's 15000 holds the path level from 37.68
// NM (12000 / 318.436) out to 60 NM; from there 20000 ft more take 62.81 NM: 122.81.
TEST(DescentPlan, ATopLimitHoldsTheLevelAndMovesTheTopOfDescentOut) {
    const Plan plan = Work(L"ROBIN 60 15000B\nLIZZI 30 8000A");
    EXPECT_EQ(Figures(plan), (Shown{L"122.8", L"late by 2.8 NM", L"", L"894", L"2388",
                                    L"ROBIN, at or below 15000", L"2500", L"3.1", L"Plan met"}));
    ASSERT_EQ(plan.texts.rows.size(), 2u);
    EXPECT_EQ(plan.texts.rows[0], (PlanRow{L"ROBIN", L"60", L"at or below 15000", L"15000",
                                           L"binds; down again at 37.7"}));
    EXPECT_EQ(plan.texts.rows[1], (PlanRow{L"LIZZI", L"30", L"at or above 8000", L"12553", L""}));
    ASSERT_EQ(plan.path.size(), 3u);
    EXPECT_EQ(plan.path[0], (PathPoint{0, 3000}));
    EXPECT_NEAR(plan.path[1].miles, 37.684, 0.001);
    EXPECT_EQ(plan.path[1].feet, 15000);
    EXPECT_EQ(plan.path[2], (PathPoint{60, 15000}));
    using State = PlanMark::State;
    EXPECT_EQ(plan.marks,
              (std::vector<PlanMark>{{30, 8000, std::nullopt, L"LIZZI", State::met},
                                     {60, std::nullopt, 15000, L"ROBIN", State::binds}}))
        << "nearest the fix first, for the picture";
    ASSERT_TRUE(plan.abovePathFeet);
    EXPECT_NEAR(*plan.abovePathFeet, 893.84, 0.01) << "35000 against 15000 + 60 x 318.436";
    EXPECT_FALSE(plan.slowDown);
    EXPECT_EQ(plan.aircraft, (PathPoint{120, 35000}));
    EXPECT_NEAR(plan.rise, 318.436, 0.001);
}

// With the slow-down, 10,000 ft comes 21.98 NM out, before LIZZI: held to 41.98, LIZZI lies in
// the level and is only checked (10000 >= 8000); ROBIN still binds, down again at 41.98 + 5000 /
// 318.436 = 57.68.
TEST(DescentPlan, TheSlowDownBeforeAConstraintLeavesItInTheLevelPiece) {
    const Plan plan = Work(L"ROBIN 60 15000B\nLIZZI 30 8000A", true);
    EXPECT_EQ(plan.texts.topOfDescent, L"122.8");
    EXPECT_EQ(PathOf(plan, L"30"), L"10000");
    EXPECT_EQ(NoteOf(plan, L"60"), L"binds; down again at 57.7");
    EXPECT_EQ(NoteOf(plan, L"30"), L"");
    EXPECT_EQ(NoteOf(plan, L"42.0 to 22.0"), L"");
    ASSERT_TRUE(plan.slowDown);
    EXPECT_NEAR(plan.slowDown->first, 41.98, 0.005);
    EXPECT_NEAR(plan.slowDown->second, 21.98, 0.005);
    ASSERT_EQ(plan.texts.rows.size(), 3u);
    EXPECT_EQ(plan.texts.rows[1].fix, L"slow-down") << "in the order of flight";
    EXPECT_EQ(plan.texts.status, L"Plan met");
}

// 9000 at 35 NM is below 10,000 ft: met first (level from 18.84 NM), then the slow-down where the
// path reaches 10,000 ft, 35 + 1000 / 318.436 = 38.14, to 58.14; 136.65 in all.
TEST(DescentPlan, AConstraintBelowTenThousandFeetComesBeforeTheSlowDown) {
    const Plan plan = Work(L"35 9000B", true);
    EXPECT_EQ(NoteOf(plan, L"35"), L"binds; down again at 18.8");
    EXPECT_EQ(NoteOf(plan, L"58.1 to 38.1"), L"");
    EXPECT_EQ(plan.texts.topOfDescent, L"136.6");
    EXPECT_EQ(plan.texts.startDownIn, L"late by 16.6 NM");
    EXPECT_EQ(plan.texts.rows[0].fix, L"slow-down");
}

// 14000 at 30 NM is above the plain path's 12553: a steeper piece from the fix, 366.7 ft per NM
// (3.45°); then 21000 ft at 318.436: 95.95. 24.05 NM at 450 kt: 192 s. At 35000 ft the aircraft
// is above 14000 already: nothing to lose for it.
TEST(DescentPlan, ABottomLimitAboveThePathMakesASteeperPiece) {
    const Plan plan = Work(L"30 14000A");
    EXPECT_EQ(Figures(plan), (Shown{L"95.9", L"24.1", L"3:12", L"", L"2388",
                                    L"30 NM, at or above 14000", L"0", L"0.0", L"Plan met"}));
    EXPECT_EQ(NoteOf(plan, L"30"), L"binds");
}

// The straight piece to 16000 at 30 NM would pass 20 NM at 11667 ft, above its 10000: it bends
// there (350 ft per NM, then 600: 5.64°). 19000 ft more from 30 NM: 89.67.
TEST(DescentPlan, APieceThatWouldPassAboveANearerTopLimitIsBentAtIt) {
    const Plan plan = Work(L"20 10000B\n30 16000A");
    EXPECT_EQ(plan.path, (std::vector<PathPoint>{{0, 3000}, {20, 10000}, {30, 16000}}));
    EXPECT_EQ(NoteOf(plan, L"20"), L"binds");
    EXPECT_EQ(NoteOf(plan, L"30"), L"binds");
    EXPECT_EQ(Figures(plan).status, L"Plan met");
    EXPECT_EQ(plan.texts.topOfDescent, L"89.7");
    EXPECT_EQ(plan.texts.startDownIn, L"30.3");
    EXPECT_EQ(plan.texts.startDownTime, L"4:03");
}

// Two nearer top limits under the straight piece (433.3 ft per NM): the shallowest bend first,
// at 10 NM (400 ft per NM, against 20 NM's 425); on from there at 450 ft per NM the piece passes
// 20 NM at its 11500 exactly, so it needs no second bend. Bent at 20 NM first, it would still
// have passed 10 NM at 7250, above its 7000.
TEST(DescentPlan, TheShallowestBendComesFirstThenOnFromThere) {
    const Plan plan = Work(L"10 7000B\n20 11500B\n30 16000A");
    EXPECT_EQ(plan.path, (std::vector<PathPoint>{{0, 3000}, {10, 7000}, {30, 16000}}));
    EXPECT_EQ(NoteOf(plan, L"10"), L"binds");
    EXPECT_EQ(NoteOf(plan, L"20"), L"binds");
    EXPECT_EQ(plan.texts.status, L"Plan met");
}

TEST(DescentPlan, ABetweenConstraintBindsAtItsTop) {
    const Plan plan = Work(L"50 11000A13000B");
    EXPECT_EQ(NoteOf(plan, L"50"), L"binds; down again at 31.4");
    EXPECT_EQ(plan.texts.topOfDescent, L"119.1");
    EXPECT_EQ(plan.texts.startDownIn, L"0.9");
    EXPECT_EQ(plan.texts.startDownTime, L"0:07");
    EXPECT_EQ(plan.texts.rows[0].constraint, L"between 11000 and 13000");
}

// Unable, in its reasons' words; an unable plan still shows its figures on the path as built.
TEST(DescentPlan, SaysWhyAPlanIsUnable) {
    struct Case {
        const wchar_t* lines;
        const wchar_t* status;
        const wchar_t* miles;
        const wchar_t* note;
    };
    const Case cases[] = {
        // 9000 ft over 10 NM: 900 ft per NM, 8.43°; at 6° (638.62 ft per NM) the path reaches
        // 3000 + 6386 = 9386 ft there, 2614 ft low.
        {L"10 12000A", L"Unable: 10 NM at or above 12000 needs 8.4\u00B0", L"10",
         L"needs 8.4\u00B0; 2614 ft low"},
        {L"ALPHA 10 12000A", L"Unable: ALPHA at or above 12000 needs 8.4\u00B0", L"10",
         L"needs 8.4\u00B0; 2614 ft low"},
        // 30 NM's 8000 is met on the way; 40 NM's 5000 beyond it would need a climb, and the
        // path holds 8000 through it: 3000 ft high.
        {L"40 5000B\n30 8000A", L"Unable: 40 NM would need a climb", L"40",
         L"would need a climb; 3000 ft high"},
        // 10 NM's 8000 is above 20 NM's 5000 ceiling.
        {L"LIZZI 20 5000B\n10 8000A", L"Unable: LIZZI would need a climb", L"20",
         L"would need a climb; 3000 ft high"},
        {L"30 9000A\n30 8000B", L"Unable: conflicting limits at 30 NM", L"30",
         L"conflicting limits"},
        {L"30 9000A8000B", L"Unable: conflicting limits at 30 NM", L"30", L"conflicting limits"},
    };
    for (const Case& c : cases) {
        const Plan plan = Work(c.lines);
        EXPECT_EQ(plan.texts.status, c.status) << c.lines;
        EXPECT_EQ(NoteOf(plan, c.miles), c.note) << c.lines;
        EXPECT_FALSE(plan.texts.topOfDescent.empty()) << c.lines;
        const auto unable =
            std::find_if(plan.marks.begin(), plan.marks.end(),
                         [](const PlanMark& m) { return m.state == PlanMark::State::unable; });
        ASSERT_NE(unable, plan.marks.end()) << c.lines;
        EXPECT_EQ(unable->miles, std::wcstod(c.miles, nullptr)) << c.lines;
    }
}

// A nearer constraint that is unable is no place to bend the piece to a farther one: bent at its
// 50 ft, the path would fall going outward. The status names the unable one nearest the
// aircraft.
TEST(DescentPlan, AnUnableConstraintIsNoBend) {
    const Plan plan = Work(L"10 12000A\n4 50");
    // 4 NM's 50 ft lies under the fix's 3000: it is nearest the fix, and the path holds 3000 to
    // it; from there 12000 at 10 NM would take 9000 ft in 6 NM, 1500 ft per NM (13.87°), and 6°
    // reaches 3000 + 6 x 638.62 = 6832 ft, 5168 ft low.
    EXPECT_EQ(plan.texts.status, L"Unable: 4 NM would need a climb");
    EXPECT_EQ(NoteOf(plan, L"4"), L"would need a climb; 2950 ft high");
    EXPECT_EQ(NoteOf(plan, L"10"), L"needs 13.9\u00B0; 5168 ft low");
    ASSERT_EQ(plan.path.size(), 3u);
    EXPECT_EQ(plan.path[1], (PathPoint{4, 3000}));
    EXPECT_EQ(plan.path[2].miles, 10);
    EXPECT_NEAR(plan.path[2].feet, 6831.7, 0.1);
}

// Exactly 6.0°: 6076.12 x tan 6° = 638.6 ft per NM is allowed; a foot more over 10 NM is not.
TEST(DescentPlan, SixDegreesIsJudgedExactly) {
    EXPECT_EQ(Work(L"10 9386A").texts.status, L"Plan met");
    EXPECT_EQ(Work(L"10 9387A").texts.status,
              L"Unable: 10 NM at or above 9387 needs more than 6.0\u00B0");
}

// At 45 NM, 15000 ft, 300 kt: ROBIN lies behind; the top of descent is where the plain path
// reaches 15000 ft, 37.68 NM; 7.32 NM at 300 kt is 88 s; LIZZI's 8000 is below the aircraft.
TEST(DescentPlan, ConstraintsBehindTheAircraftArePassed) {
    const Plan plan = Work(L"ROBIN 60 15000B\nLIZZI 30 8000A", false, Flight(45, 300, 15000));
    EXPECT_EQ(NoteOf(plan, L"60"), L"passed");
    EXPECT_EQ(PathOf(plan, L"30"), L"12553");
    ASSERT_EQ(plan.marks.size(), 2u);
    EXPECT_EQ(plan.marks[1].state, PlanMark::State::passed);
    EXPECT_FALSE(plan.abovePathFeet) << "before the top of descent";
    EXPECT_EQ(Figures(plan), (Shown{L"37.7", L"7.3", L"1:28", L"", L"1592",
                                    L"LIZZI, at or above 8000", L"0", L"0.0", L"Plan met"}));
}

// Past the top of descent the height above the path shows, and the rate of the piece the
// aircraft is over; a next constraint above the aircraft reads "climb". (A held level lies
// nearer the fix than the ceiling that holds it, and the slow-down's where a path from the
// aircraft reaches it: the aircraft is never high over a level.)
TEST(DescentPlan, WhereTheAircraftStandsOnTheBuiltPath) {
    // 25 NM's 8000 is held from 5000 / 318.436 = 15.70 NM; at 30 NM the path is at
    // 8000 + 5 x 318.436 = 9592 ft, 2408 below the aircraft; it reaches 12000 ft at
    // 25 + 4000 / 318.436 = 37.56 NM; 450 kt on 318.436 ft per NM is 2388 ft/min.
    const Plan level = Work(L"25 8000B", false, Flight(30, 450, 12000));
    EXPECT_EQ(level.texts.topOfDescent, L"37.6");
    EXPECT_EQ(level.texts.startDownIn, L"late by 7.6 NM");
    EXPECT_EQ(level.texts.abovePath, L"2408");
    EXPECT_EQ(level.texts.rateOnPath, L"2388");
    // Below a limit it must climb to: the path to 14000 at 20 NM is steeper, 550 ft per NM.
    const Plan climb = Work(L"20 14000A", false, Flight(25, 450, 12000));
    EXPECT_EQ(climb.texts.rateToNext, L"climb");
    EXPECT_EQ(climb.texts.angleToNext, L"climb");
    const Plan up = Work(L"", false, Flight(25, 450, 2000));
    EXPECT_EQ(up.texts.topOfDescent, L"climb");
}

// Two constraints at one distance are one: the highest lower limit and the lowest upper.
TEST(DescentPlan, ConstraintsAtOneDistanceAreOne) {
    const Plan plan = Work(L"KILO 30 9000A\n30 14000B\n30 12000A");
    ASSERT_EQ(plan.texts.rows.size(), 1u);
    EXPECT_EQ(plan.texts.rows[0].fix, L"KILO");
    EXPECT_EQ(plan.texts.rows[0].constraint, L"between 12000 and 14000");
    EXPECT_EQ(plan.texts.rows[0].path, L"12553");
}

// A flight level counts as 100 ft, the letters in either case; the user's separator.
TEST(DescentPlan, ReadsFlightLevelsLowerCaseAndTheUsersSeparator) {
    const Plan plan = Work(L"robin 60 fl150b\r\n\r\n  lizzi\t30,0  8000a  ", false, Flight(), L',');
    ASSERT_EQ(plan.texts.rows.size(), 2u);
    EXPECT_EQ(plan.texts.rows[0], (PlanRow{L"robin", L"60", L"at or below 15000", L"15000",
                                           L"binds; down again at 37,7"}));
    EXPECT_EQ(plan.texts.rows[1].miles, L"30,0");
    EXPECT_EQ(plan.texts.topOfDescent, L"122,8");
}

TEST(ReadConstraints, NamesTheLineThatIsNotUnderstood) {
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> cases{
        {L"ROBIN 60 15000B X",
         L"Line 1 not understood: a distance and an altitude are expected, after "
         L"an optional fix name"},
        {L"\nROBIN LIZZI 60 15000B",
         L"Line 2 not understood: a distance and an altitude are expected, after an optional fix "
         L"name"},
        {L"9ROBIN 60 15000B", L"Line 1 not understood: \"9ROBIN\" is not a fix name (a letter, "
                              L"then letters and digits, 12 at most)"},
        {L"ABCDEFGHIJKLM 60 15000B", L"Line 1 not understood: \"ABCDEFGHIJKLM\" is not a fix name "
                                     L"(a letter, then letters and digits, 12 at most)"},
        {L"ROBIN sixty 15000B", L"Line 1 not understood: \"sixty\" is not a distance in NM"},
        {L"ROBIN 0 15000B",
         L"Line 1 not understood: a distance is more than 0 and at most 1000 NM"},
        {L"30 8000A\nROBIN -5 15000B",
         L"Line 2 not understood: a distance is more than 0 and at most 1000 NM"},
        {L"30 8000C", L"Line 1 not understood: \"8000C\" is not an altitude (15000, 15000A, "
                      L"15000B, 11000A13000B, FL150 or S0840)"},
        {L"30 8000A9000A", L"Line 1 not understood: \"8000A9000A\" is not an altitude (15000, "
                           L"15000A, 15000B, 11000A13000B, FL150 or S0840)"},
        {L"30 FL", L"Line 1 not understood: \"FL\" is not an altitude (15000, 15000A, 15000B, "
                   L"11000A13000B, FL150 or S0840)"},
    };
    for (const auto& [lines, error] : cases) {
        const ConstraintLines read = ReadConstraints(lines, L'.');
        EXPECT_EQ(read.error, error) << std::wstring(lines).size();
        EXPECT_TRUE(read.constraints.empty());
        // Every figure is blank then, the status naming the line.
        const Plan plan = Work(lines);
        EXPECT_EQ(plan.texts.status, error);
        EXPECT_EQ(plan.texts.topOfDescent, L"");
        EXPECT_TRUE(plan.texts.rows.empty());
        EXPECT_FALSE(plan.hasFigures);
    }
}

TEST(ReadConstraints, EveryAltitudeForm) {
    struct Case {
        const wchar_t* word;
        std::optional<double> lower, upper;
        const wchar_t* words;
    };
    const Case cases[] = {
        {L"15000", 15000, 15000, L"at 15000"},
        {L"15000A", 15000, std::nullopt, L"at or above 15000"},
        {L"15000b", std::nullopt, 15000, L"at or below 15000"},
        {L"11000A13000B", 11000, 13000, L"between 11000 and 13000"},
        {L"13000B11000A", 11000, 13000, L"between 11000 and 13000"},
        {L"FL150", 15000, 15000, L"at 15000"},
        {L"fl90a", 9000, std::nullopt, L"at or above 9000"},
        {L"FL110AFL130B", 11000, 13000, L"between 11000 and 13000"},
    };
    for (const Case& c : cases) {
        const ConstraintLines read = ReadConstraints(std::wstring(L"30 ") + c.word, L'.');
        ASSERT_EQ(read.constraints.size(), 1u) << c.words;
        EXPECT_EQ(read.constraints[0].lower, c.lower) << c.words;
        EXPECT_EQ(read.constraints[0].upper, c.upper) << c.words;
        EXPECT_EQ(ConstraintWords(c.lower, c.upper), c.words);
    }
}

TEST(DescentPlan, MissingInputsLeaveTheFiguresBlank) {
    ProfileInputs noTarget = Flight();
    noTarget.altitudeTarget.reset();
    EXPECT_EQ(Work(L"30 8000A", false, noTarget).texts.topOfDescent, L"");
    EXPECT_TRUE(Work(L"30 8000A", false, noTarget).hasFigures);
    EXPECT_EQ(Work(L"30 8000A", false, Flight(120, 450, 35000, 3000, 12)).texts.status,
              L"Planned angle: 0.1 to 10\u00B0");
    ProfileInputs noSpeed = Flight();
    noSpeed.speed.reset();
    const Plan plan = Work(L"30 8000A", false, noSpeed);
    EXPECT_EQ(plan.texts.topOfDescent, L"100.5");
    EXPECT_EQ(plan.texts.startDownTime, L"");
    EXPECT_EQ(plan.texts.rateOnPath, L"");
}

} // namespace
} // namespace tarnwick
