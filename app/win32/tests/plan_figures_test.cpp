// The descent plan's figures in the real window: the check values typed into it, a line not
// understood, every keystroke in either window, and following the flying stand-in.
#include "app/win32/tests/plan_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

struct TypedPlan {
    const char* name;
    const wchar_t* miles;
    const wchar_t* speed;
    const wchar_t* now;
    std::vector<std::wstring> lines;
    bool slowDown;
    // The figures and the status line; a figure not named is not checked.
    std::map<PlanControlId, std::wstring> figures;
    Rows rows; // in the order of flight: the farthest from the fix first
    bool checkRows = true;
    const wchar_t* target = L"3000";
};

class PlanTypedTest : public PlanWindowTest, public testing::WithParamInterface<TypedPlan> {};

// The check values, worked out by hand: g = 6076.12 x tan 3 = 318.436 ft per NM, to 3000 ft at
// the fix; 450 kt is 7.5 NM a minute.
TEST_P(PlanTypedTest, ShowsThePlanOfTheConstraintsTyped) {
    const TypedPlan& c = GetParam();
    StoreInputs(c.miles, c.speed, c.now, c.target);
    Open();
    Key(VK_F3);
    TypeConstraints(c.lines);
    if (c.slowDown)
        KeyWith(VK_MENU, 'S');
    for (const auto& [box, text] : c.figures)
        EXPECT_EQ(PlanText(box), text) << int(box);
    if (!c.checkRows)
        return;
    EXPECT_EQ(ListRows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    CheckValues, PlanTypedTest,
    testing::Values(
        // ROBIN: 3000 + 60 g = 22106 is above 15000, held from 12000 / g = 37.7 NM; 35000 ft at
        // 60 + 20000 / g = 122.8 NM, 2.8 NM late; the path at 120 NM is 15000 + 60 g = 34106,
        // 894 below. To ROBIN 20000 ft in 8 min; atan(20000 / (60 x 6076.12)) = 3.1 degrees.
        TypedPlan{"RobinAndLizzi",
                  L"120",
                  L"450",
                  L"35000",
                  {L"ROBIN 60 15000B", L"LIZZI 30 8000A"},
                  false,
                  {{P::txtTopOfDescent, L"122.8"},
                   {P::txtStartDownIn, L"late by 2.8 NM"},
                   {P::txtStartDownTime, L""},
                   {P::txtAbovePath, L"894"},
                   {P::txtRateOnPath, L"2388"},
                   {P::txtNextConstraint, L"ROBIN, at or below 15000"},
                   {P::txtRateToNext, L"2500"},
                   {P::txtAngleToNext, L"3.1"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"ROBIN", L"60", L"at or below 15000", L"15000", L"binds; down again at 37.7"},
                   {L"LIZZI", L"30", L"at or above 8000", L"12553", L""}}},
        // 10000 ft at 7000 / g = 22.0 NM, level for (450 - 250) / 10 = 20 NM to 42.0, LIZZI
        // within it; on at g ROBIN's 15000 is met at 42.0 + 5000 / g = 57.7, and 122.8 again.
        TypedPlan{"RobinAndLizziSlowingDown",
                  L"120",
                  L"450",
                  L"35000",
                  {L"ROBIN 60 15000B", L"LIZZI 30 8000A"},
                  true,
                  {{P::txtTopOfDescent, L"122.8"}, {P::lblStatus, L"Plan met"}},
                  {{L"ROBIN", L"60", L"at or below 15000", L"15000", L"binds; down again at 57.7"},
                   {L"slow-down", L"42.0 to 22.0", L"level at 10000", L"10000", L""},
                   {L"LIZZI", L"30", L"at or above 8000", L"10000", L""}}},
        // 3000 + 35 g = 14145 is above 9000: held from 18.8 NM; on at g, 10000 ft at 38.1 NM,
        // level to 58.1, then 35000 ft at 58.1 + 25000 / g = 136.6: 16.6 NM late.
        TypedPlan{"BelowTheSpeedLimitFirst",
                  L"120",
                  L"450",
                  L"35000",
                  {L"35 9000B"},
                  true,
                  {{P::txtTopOfDescent, L"136.6"},
                   {P::txtStartDownIn, L"late by 16.6 NM"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"slow-down", L"58.1 to 38.1", L"level at 10000", L"10000", L""},
                   {L"", L"35", L"at or below 9000", L"9000", L"binds; down again at 18.8"}}},
        // 12553 at 30 NM is below 14000: a steeper piece from the fix; 35000 ft at 30 + 21000 / g
        // = 95.9 NM, 24.1 NM on, 192 s; to it 21000 ft over 90 NM in 12 min, atan(21000 /
        // (90 x 6076.12)) = 2.2 degrees.
        TypedPlan{"AtOrAbove",
                  L"120",
                  L"450",
                  L"35000",
                  {L"30 14000A"},
                  false,
                  {{P::txtTopOfDescent, L"95.9"},
                   {P::txtStartDownIn, L"24.1"},
                   {P::txtStartDownTime, L"3:12"},
                   {P::txtAbovePath, L""},
                   {P::txtRateOnPath, L"2388"},
                   {P::txtNextConstraint, L"30 NM, at or above 14000"},
                   {P::txtRateToNext, L"0"},
                   {P::txtAngleToNext, L"0.0"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"", L"30", L"at or above 14000", L"14000", L"binds"}}},
        // 9000 ft over 10 NM: atan(900 / 6076.12) = 8.4 degrees.
        TypedPlan{"TooSteep",
                  L"120",
                  L"450",
                  L"35000",
                  {L"10 12000A"},
                  false,
                  {{P::lblStatus, L"Unable: 10 NM at or above 12000 needs 8.4\u00B0"}},
                  {},
                  false},
        // 30 NM's 8000 is met on the way; 40 NM's 5000 beyond it would need a climb.
        TypedPlan{"WouldNeedAClimb",
                  L"120",
                  L"450",
                  L"35000",
                  {L"40 5000B", L"30 8000A"},
                  false,
                  {{P::lblStatus, L"Unable: 40 NM would need a climb"}},
                  {{L"", L"40", L"at or below 5000", L"8000", L"would need a climb; 3000 ft high"},
                   {L"", L"30", L"at or above 8000", L"8000", L"binds"}}},
        // At 45 NM, 15000 ft, 300 kt ROBIN is behind; 15000 ft at 12000 / g = 37.7 NM, 7.3 NM on,
        // 88 s; 300 kt makes 1592 ft/min at 3 degrees; LIZZI's 8000 is below the aircraft.
        TypedPlan{"RobinPassed",
                  L"45",
                  L"300",
                  L"15000",
                  {L"ROBIN 60 15000B", L"LIZZI 30 8000A"},
                  false,
                  {{P::txtTopOfDescent, L"37.7"},
                   {P::txtStartDownIn, L"7.3"},
                   {P::txtStartDownTime, L"1:28"},
                   {P::txtAbovePath, L""},
                   {P::txtRateOnPath, L"1592"},
                   {P::txtNextConstraint, L"LIZZI, at or above 8000"},
                   {P::txtRateToNext, L"0"},
                   {P::txtAngleToNext, L"0.0"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"ROBIN", L"60", L"at or below 15000", L"", L"passed"},
                   {L"LIZZI", L"30", L"at or above 8000", L"12553", L""}}},
        // The 1 NM slow-down inside the piece to 10500: 7500 ft over 19 NM, 10,000 ft at
        // 17.73; 24500 ft more take 76.94 NM; 23.06 NM at 260 kt, 319 s.
        TypedPlan{"TheSlowDownInsideASteeperPiece",
                  L"120",
                  L"260",
                  L"35000",
                  {L"20 10500A"},
                  true,
                  {{P::txtTopOfDescent, L"96.9"},
                   {P::txtStartDownIn, L"23.1"},
                   {P::txtStartDownTime, L"5:19"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"", L"20", L"at or above 10500", L"10500", L"binds"},
                   {L"slow-down", L"18.7 to 17.7", L"level at 10000", L"10000", L""}}},
        // 20 NM of level leave nothing of the 20 NM for the 9000 ft.
        TypedPlan{"NoRoomForTheSlowDown",
                  L"120",
                  L"450",
                  L"35000",
                  {L"20 12000A"},
                  true,
                  {{P::lblStatus, L"Unable: 20 NM at or above 12000 no room for the slow-down"}},
                  {{L"", L"20", L"at or above 12000", L"12000", L"no room for the slow-down"},
                   {L"slow-down", L"", L"level at 10000", L"", L"does not fit"}}},
        // 10000 ft over 40 - 20 NM, level from 14 to 34; 22000 ft more take 69.09 NM.
        TypedPlan{"TheSlowDownInsideAFortyMilePiece",
                  L"120",
                  L"450",
                  L"35000",
                  {L"40 13000A"},
                  true,
                  {{P::txtTopOfDescent, L"109.1"},
                   {P::txtStartDownIn, L"10.9"},
                   {P::txtStartDownTime, L"1:27"},
                   {P::lblStatus, L"Plan met"}},
                  {},
                  false},
        // The piece ends at exactly 10,000 ft: the 5 NM level starts there.
        TypedPlan{"TheSlowDownAtACorner",
                  L"120",
                  L"300",
                  L"35000",
                  {L"20 10000A"},
                  true,
                  {{P::txtTopOfDescent, L"103.5"}, {P::lblStatus, L"Plan met"}},
                  {{L"slow-down", L"25.0 to 20.0", L"level at 10000", L"10000", L""},
                   {L"", L"20", L"at or above 10000", L"10000", L"binds"}}},
        // From 12000 ft the top of descent is at 20 NM, on the 450 ft-per-NM piece: 2250 at
        // 300 kt.
        TypedPlan{"TheRateOfThePieceAhead",
                  L"100",
                  L"300",
                  L"12000",
                  {L"20 12000A"},
                  false,
                  {{P::txtTopOfDescent, L"20.0"},
                   {P::txtStartDownIn, L"80.0"},
                   {P::txtStartDownTime, L"16:00"},
                   {P::txtRateOnPath, L"2250"}},
                  {},
                  false},
        TypedPlan{"LevelAtTheTarget",
                  L"4",
                  L"300",
                  L"3000",
                  {},
                  true,
                  {{P::txtTopOfDescent, L""}, {P::txtStartDownIn, L""}, {P::txtStartDownTime, L""}},
                  {},
                  false},
        // LIMA holds 18000 from 47.1 NM; 19000 ft more from 60 NM take 59.67 NM. Cruising at
        // 37000, KILO's floor is met: nothing to lose for it.
        TypedPlan{"CruisingAboveTheNextFloor",
                  L"150",
                  L"450",
                  L"37000",
                  {L"KILO 130 FL250A", L"LIMA 60 FL180B"},
                  false,
                  {{P::txtTopOfDescent, L"119.7"},
                   {P::txtStartDownIn, L"30.3"},
                   {P::txtStartDownTime, L"4:03"},
                   {P::txtNextConstraint, L"KILO, at or above 25000"},
                   {P::txtRateToNext, L"0"}},
                  {{L"KILO", L"130", L"at or above 25000", L"37000", L""},
                   {L"LIMA", L"60", L"at or below 18000", L"18000", L"binds; down again at 47.1"}}},
        TypedPlan{
            "AboveTheAircraft",
            L"60",
            L"360",
            L"12000",
            {L"wp1 50 FL150A", L"wp2 50 FL170B", L"wp3 20 11000B"},
            true,
            {{P::lblStatus, L"Unable: wp1/wp2 between 15000 and 17000 is above the aircraft"}},
            {},
            false,
            L"6000"},
        // The check values of the exact verdict, worked out in the plan's own tests: 6° is
        // 638.626 ft per NM.
        // 6° to 10,000 ft, 5 NM level and 6° on need 10.96 + 5 + 12.53 = 28.49 NM.
        TypedPlan{"NoRoomForTheSlowDownFromHere",
                  L"25",
                  L"300",
                  L"18000",
                  {},
                  true,
                  {{P::lblStatus, L"Unable: no room for the slow-down from here"}},
                  {{L"slow-down", L"", L"level at 10000", L"", L"does not fit"}}},
        // Q's 11000 holds for P too: level from 8000 / g = 25.1 NM; 60 + 24000 / g = 135.4.
        TypedPlan{"AFartherCeilingUnderANearerOne",
                  L"120",
                  L"450",
                  L"35000",
                  {L"P 40 14000B", L"Q 60 11000B"},
                  false,
                  {{P::txtTopOfDescent, L"135.4"},
                   {P::txtStartDownIn, L"late by 15.4 NM"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"Q", L"60", L"at or below 11000", L"11000", L"binds; down again at 25.1"},
                   {L"P", L"40", L"at or below 14000", L"11000", L""}}},
        // One piece of 7000 ft over 12 NM meets both: R at 2000 + 8 x 583.3 = 6667; 12 + 21000
        // / g = 77.95; 22.05 NM at 280 kt is 284 s.
        TypedPlan{"OnePieceForTwoFloors",
                  L"100",
                  L"280",
                  L"30000",
                  {L"R 8 5000A", L"S 12 9000A"},
                  false,
                  {{P::txtTopOfDescent, L"77.9"},
                   {P::txtStartDownIn, L"22.1"},
                   {P::txtStartDownTime, L"4:44"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"S", L"12", L"at or above 9000", L"9000", L"binds"},
                   {L"R", L"8", L"at or above 5000", L"6667", L""}},
                  true,
                  L"2000"},
        // The level piece inside one angle from the fix to F: 16000 ft over 41 - 15 NM, so
        // 10,000 ft at 11.4 NM; 41 + 16000 / g = 91.25; 28.75 NM at 400 kt is 259 s.
        TypedPlan{"TheSlowDownWhereItFits",
                  L"120",
                  L"400",
                  L"35000",
                  {L"E 12 9000A", L"F 41 19000A"},
                  true,
                  {{P::txtTopOfDescent, L"91.2"},
                   {P::txtStartDownIn, L"28.8"},
                   {P::txtStartDownTime, L"4:19"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"F", L"41", L"at or above 19000", L"19000", L"binds"},
                   {L"slow-down", L"26.4 to 11.4", L"level at 10000", L"10000", L""},
                   {L"E", L"12", L"at or above 9000", L"10000", L""}}},
        // 10.96 + 15 + 14.09 = 40.05 NM from the fix to F; without the slow-down 9000 at 12, then
        // F, then 40 + 16000 / g = 90.25; 29.75 NM at 400 kt is 268 s.
        TypedPlan{"NoRoomForTheSlowDownAnywhere",
                  L"120",
                  L"400",
                  L"35000",
                  {L"E 12 9000A", L"F 40 19000A"},
                  true,
                  {{P::txtTopOfDescent, L"90.2"},
                   {P::txtStartDownIn, L"29.8"},
                   {P::txtStartDownTime, L"4:28"},
                   {P::lblStatus, L"Unable: F at or above 19000 no room for the slow-down"}},
                  {{L"F", L"40", L"at or above 19000", L"19000", L"no room for the slow-down"},
                   {L"slow-down", L"", L"level at 10000", L"", L"does not fit"},
                   {L"E", L"12", L"at or above 9000", L"9000", L"binds"}}},
        // Below 10,000 ft the slow-down is behind; 5000 / g = 15.7 NM.
        TypedPlan{"BelowTenThousandFeet",
                  L"40",
                  L"300",
                  L"8000",
                  {},
                  true,
                  {{P::txtTopOfDescent, L"15.7"},
                   {P::txtStartDownIn, L"24.3"},
                   {P::lblStatus, L"Plan met"}},
                  {{L"slow-down", L"", L"level at 10000", L"", L"passed"}}},
        // Held at 10000 from 7000 / g = 22.0 NM to 30; 30 + 25000 / g = 108.5.
        TypedPlan{"TheSlowDownInAHold",
                  L"120",
                  L"300",
                  L"35000",
                  {L"30 10000B"},
                  true,
                  {{P::txtTopOfDescent, L"108.5"}, {P::lblStatus, L"Plan met"}},
                  {{L"", L"30", L"at or below 10000", L"10000", L"binds; down again at 22.0"},
                   {L"slow-down", L"30.0 to 25.0", L"level at 10000", L"10000", L""}}},
        // 6° reaches 3000 + 10 x 638.626 = 9386, then g: 10,000 ft at 11.9, level to 16.9 and
        // 25000 / g more: 95.4; 24.6 NM at 300 kt is 295 s.
        TypedPlan{"UnableTheSlowDownOnTheFlyablePath",
                  L"120",
                  L"300",
                  L"35000",
                  {L"10 12000A"},
                  true,
                  {{P::txtTopOfDescent, L"95.4"},
                   {P::txtStartDownIn, L"24.6"},
                   {P::txtStartDownTime, L"4:55"},
                   {P::lblStatus, L"Unable: 10 NM at or above 12000 needs 8.4\u00B0"}},
                  {{L"slow-down", L"16.9 to 11.9", L"level at 10000", L"10000", L""},
                   {L"", L"10", L"at or above 12000", L"9386", L"needs 8.4\u00B0; 2614 ft low"}}},
        // 6° reaches 2000 + 6386 = 8386, then g: 10 + 21614 / g = 77.9.
        TypedPlan{"UnableThePathAtTheLimit",
                  L"60",
                  L"300",
                  L"30000",
                  {L"10 12000A"},
                  false,
                  {{P::txtTopOfDescent, L"77.9"},
                   {P::txtStartDownIn, L"late by 17.9 NM"},
                   {P::lblStatus, L"Unable: 10 NM at or above 12000 needs 9.3\u00B0"}},
                  {{L"", L"10", L"at or above 12000", L"8386", L"needs 9.3\u00B0; 3614 ft low"}},
                  true,
                  L"2000"},
        // Level at 12000 out to 30 NM, then 10000 ft over 30 NM: 333.3 ft per NM, 1556 ft/min
        // at 280 kt; 20 NM at 280 kt is 257 s.
        TypedPlan{"AFloorAboveTheAircraft",
                  L"50",
                  L"280",
                  L"12000",
                  {L"HIGH 30 15000A"},
                  false,
                  {{P::txtTopOfDescent, L"30.0"},
                   {P::txtStartDownIn, L"20.0"},
                   {P::txtStartDownTime, L"4:17"},
                   {P::txtRateOnPath, L"1556"},
                   {P::lblStatus, L"Unable: HIGH at or above 15000 is above the aircraft"}},
                  {{L"HIGH", L"30", L"at or above 15000", L"12000",
                    L"is above the aircraft; 3000 ft low"}},
                  true,
                  L"2000"},
        // 0.02 NM ahead is at the aircraft, judged by 12000; the path reaches 12000 at 9000 / g
        // = 28.3 NM.
        TypedPlan{"AConstraintAtTheAircraft",
                  L"29.97",
                  L"300",
                  L"12000",
                  {L"K 29.95 11000B"},
                  false,
                  {{P::txtTopOfDescent, L"28.3"},
                   {P::txtStartDownIn, L"1.7"},
                   {P::txtRateToNext, L""},
                   {P::txtAngleToNext, L""},
                   {P::lblStatus, L"Unable: K at or below 11000 not met (12000)"}},
                  {{L"K", L"29.95", L"at or below 11000", L"12000", L"not met (12000)"}}}),
    [](const testing::TestParamInfo<TypedPlan>& info) { return std::string(info.param.name); });

// A plan that silently dropped a line would be worse than none: every figure and row blank, and
// the status names the line.
TEST_F(PlanWindowTest, ALineNotUnderstoodBlanksEveryFigure) {
    StoreInputs(L"120", L"450", L"35000");
    Open();
    Key(VK_F3);
    TypeConstraints({L"ROBIN 60 15000B"});
    ASSERT_EQ(PlanText(P::txtTopOfDescent), L"122.8");
    ASSERT_EQ(ListRows().size(), 1u);
    TypeConstraints({L"", L"LIZZI"});
    for (const PlanOutput& output : PlanOutputs())
        EXPECT_EQ(PlanText(output.box), L"") << PlanDesign(output.box).name;
    EXPECT_EQ(ListRows(), Rows{});
    EXPECT_TRUE(PlanText(P::lblStatus).starts_with(L"Line 2 not understood: "));
}

// 45 NM, 300 kt and 15000 ft typed in the main window move the plan of 120 NM: ROBIN is behind,
// the top of descent 12000 / g = 37.7 NM out. At 3.5 degrees (6076.12 x tan 3.5 = 371.6 ft per
// NM) it is 12000 / 371.6 = 32.3 NM out, 12.7 NM on, 153 s at 300 kt.
TEST_F(PlanWindowTest, FollowsEveryKeystrokeInEitherWindow) {
    StoreInputs(L"120", L"450", L"35000");
    Open();
    Key(VK_F3);
    TypeConstraints({L"ROBIN 60 15000B", L"LIZZI 30 8000A"});
    ASSERT_EQ(PlanText(P::txtTopOfDescent), L"122.8");

    MakeForeground(window->Handle());
    SetFocus(Box(ControlId::txtSpeed));
    KeyWith(VK_SHIFT, VK_TAB); // into the miles, all selected
    Type(L"45");
    Key(VK_TAB);
    Type(L"300");
    Key(VK_TAB);
    Type(L"15000");
    EXPECT_EQ(PlanText(P::txtTopOfDescent), L"37.7");
    EXPECT_EQ(PlanText(P::txtStartDownIn), L"7.3");
    EXPECT_EQ(PlanText(P::txtNextConstraint), L"LIZZI, at or above 8000");
    EXPECT_EQ(ListRows()[0][4], L"passed");

    Key(VK_F2); // the panel, and its planned angle, its 3.0 selected as a user would
    KeyWith(VK_MENU, 'A');
    ASSERT_EQ(Focus(), Box(ControlId::txtPathAngle));
    SendMessageW(Focus(), EM_SETSEL, 0, -1);
    Type(L"3.5");
    EXPECT_EQ(PlanText(P::txtTopOfDescent), L"32.3");
    EXPECT_EQ(PlanText(P::txtStartDownIn), L"12.7");
    EXPECT_EQ(PlanText(P::txtStartDownTime), L"2:33");
    SendMessageW(Focus(), EM_SETSEL, 0, -1);
    Key(VK_DELETE); // an empty angle is 3 degrees again
    EXPECT_EQ(PlanText(P::txtTopOfDescent), L"37.7");
}

// The flying stand-in at 450 kt from 120 NM and 35000 ft: the plan is 2.8 NM late where the
// profile has 19.5 NM to go (156 s), so the cue at once is the plan's, and the panel shows the
// plan's start-down point under labels that say so; and its figures move.
TEST_F(PlanWindowTest, FollowsTheFlyingStandIn) {
    StartModule("--hidden --fly --ground-speed=450 --vertical-speed=0 --text=0x0C29:120.0 "
                "--number=0x0574:10668");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Key(VK_F3);
    TypeConstraints({L"ROBIN 60 15000B", L"LIZZI 30 8000A"});

    Command(MenuId::mnuFollow);
    ASSERT_TRUE(WaitForStatus(kStartDownNow));
    const std::wstring first = PlanText(P::txtStartDownIn);
    EXPECT_EQ(WindowText(Box(ControlId::txtStartDownIn)), first);
    EXPECT_EQ(WindowText(Box(ControlId::lblStartDownIn)), L"Start down in, plan (NM)");
    EXPECT_EQ(WindowText(Box(ControlId::lblTopOfDescent)), L"Top of descent before fix, plan (NM)");
    EXPECT_TRUE(first.starts_with(L"late by ")) << first;
    for (int round = 0; round < 800 && PlanText(P::txtStartDownIn) == first; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Settle();
    }
    const std::wstring later = PlanText(P::txtStartDownIn);
    EXPECT_NE(later, first) << "the distance counts down";
    EXPECT_TRUE(later.starts_with(L"late by ")) << later;
    EXPECT_EQ(PlanText(P::txtNextConstraint), L"ROBIN, at or below 15000");
    EXPECT_EQ(PlanText(P::txtRateOnPath), L"2388");
    EXPECT_EQ(ListRows()[0][4], L"binds; down again at 37.7");
    EXPECT_EQ(watch.Texts(), Texts{});

    Command(MenuId::mnuFollow);
    WaitForReads();
}

// Hidden, never even made, the plan left in the store still says when to start down: 122.8 NM
// out at a mile a second from 130 NM, where the profile would wait for 100.5.
TEST_F(PlanWindowTest, CuesAtThePlansTopOfDescentWhileItsWindowIsHidden) {
    StartModule("--hidden --fly --ground-speed=3600 --vertical-speed=0 --text=0x0C29:130.0 "
                "--number=0x0574:10668");
    StorePlan(L"constraints", L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    OpenWith(L'.');
    window->SetInputText(Field::txtAltitudeTarget, L"3000");
    Command(MenuId::mnuFollow);
    ASSERT_TRUE(WaitForStatus(kStartDownNow));
    EXPECT_GE(std::stoi(Text(Field::txtMilesRemaining)), 110);
    EXPECT_EQ(Plan(), nullptr);
    EXPECT_EQ(watch.Texts(), Texts{});

    Command(MenuId::mnuFollow);
    WaitForReads();
}

} // namespace
} // namespace tarnwick::test
