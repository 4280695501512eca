// One change's figures: the plan's start-down point in the panel while the plan has figures,
// the profile's otherwise, and the same point for the cues. At 3° the path rises 318.436 ft per
// NM: from 35000 ft to a fix at 3000 ft it starts 100.49 NM out.
#include "app/presenter/descent_presenter.h"

#include "testing/map_field_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

DescentFigures Present(const wchar_t* constraints, bool slowDown = false,
                       const wchar_t* miles = L"120", SimAside aside = {}) {
    InputTexts typed;
    typed.Enter(L"35000", L"3000", L"450", miles);
    return PresentDescent(typed.texts, {L"3.0", aside, constraints, slowDown, L'.'});
}

TEST(DescentPresenter, WithoutAPlanThePanelShowsTheProfile) {
    const DescentFigures figures = Present(L"");
    EXPECT_FALSE(figures.planned);
    EXPECT_EQ(figures.profile.topOfDescent, L"100.5");
    EXPECT_EQ(figures.profile.startDownIn, L"19.5");
    EXPECT_EQ(figures.profile.startDownTime, L"2:36");
    // 19.51 NM at 450 kt.
    ASSERT_TRUE(figures.startDown.seconds);
    EXPECT_NEAR(*figures.startDown.seconds, 156.1, 0.1);
    EXPECT_NEAR(*figures.startDown.topOfDescentMiles, 100.49, 0.01);
    EXPECT_EQ(std::wstring(StartDownLabelsFor(false).startDownIn), L"Start down in (NM)");
    EXPECT_FALSE(figures.startDown.abovePathFeet) << "before the top of descent";
}

// Past the profile's top of descent, the height above its path is the off-path cue's: at 90 NM
// the path is at 3000 + 90 x 318.436 = 31659.2 ft, 3340.8 ft below the aircraft.
TEST(DescentPresenter, PastTheTopOfDescentTheCuesHaveTheHeightAbovePath) {
    const DescentFigures profile = Present(L"", false, L"90");
    ASSERT_TRUE(profile.startDown.abovePathFeet);
    EXPECT_NEAR(*profile.startDown.abovePathFeet, 3340.8, 0.1);
    // ROBIN's level: 35000 against 15000 + 60 x 318.436 = 34106 at 120 NM.
    const DescentFigures plan = Present(L"ROBIN 60 15000B\nLIZZI 30 8000A");
    ASSERT_TRUE(plan.startDown.abovePathFeet);
    EXPECT_NEAR(*plan.startDown.abovePathFeet, 893.8, 0.1);
    // A line not understood leaves the profile's path, as the start-down point does: the same
    // 3340.8 ft, so that the cue neither goes quiet nor sounds again once the line is mended.
    const DescentFigures notUnderstood = Present(L"ROBIN 60 x", false, L"90");
    ASSERT_TRUE(notUnderstood.startDown.abovePathFeet);
    EXPECT_NEAR(*notUnderstood.startDown.abovePathFeet, 3340.8, 0.1);
}

// ROBIN's 15000 holds the path and moves the start-down point out to 122.8 NM, behind the
// aircraft: the panel says so, and nothing else of it changes.
TEST(DescentPresenter, WithAPlanThePanelShowsThePlansStartDownPoint) {
    const DescentFigures figures = Present(L"ROBIN 60 15000B\nLIZZI 30 8000A");
    EXPECT_TRUE(figures.planned);
    EXPECT_EQ(figures.profile.topOfDescent, L"122.8");
    EXPECT_EQ(figures.profile.startDownIn, L"late by 2.8 NM");
    EXPECT_EQ(figures.profile.startDownTime, L"");
    EXPECT_TRUE(figures.profile.late);
    // 32000 ft over 120 NM: atan(32000 / 729134) 2.5°; over 16 min, 2000 ft/min.
    EXPECT_EQ(figures.profile.pathAngle, L"2.5");
    EXPECT_EQ(figures.profile.exactRate, L"2000");
    EXPECT_EQ(figures.profile.plannedRate, L"2388");
    EXPECT_EQ(figures.plan.texts.status, L"Plan met");
    EXPECT_NEAR(*figures.startDown.topOfDescentMiles, 122.81, 0.01);
    EXPECT_LT(*figures.startDown.seconds, 0);
    const StartDownLabels labels = StartDownLabelsFor(true);
    EXPECT_EQ(std::wstring(labels.topOfDescent), L"Top of descent before fix, plan (NM)");
    EXPECT_EQ(std::wstring(labels.startDownIn), L"Start down in, plan (NM)");
    EXPECT_EQ(std::wstring(labels.startDownTime), L"Start down in, plan (min:s)");
}

TEST(DescentPresenter, APlanWithoutFiguresLeavesTheProfiles) {
    const DescentFigures figures = Present(L"ROBIN 60");
    EXPECT_FALSE(figures.planned);
    EXPECT_EQ(figures.plan.texts.status, L"Line 1 not understood: an altitude is missing");
    EXPECT_EQ(figures.profile.topOfDescent, L"100.5");
}

// The slow-down alone is a plan: 20 NM of level at 10,000 ft move the point to 120.5 NM.
TEST(DescentPresenter, TheSlowDownAloneIsAPlan) {
    const DescentFigures figures = Present(L"", true);
    EXPECT_TRUE(figures.planned);
    EXPECT_EQ(figures.profile.topOfDescent, L"120.5");
}

// What the simulator's DME said, 12.5 NM, is the distance, not the box's 13.
TEST(DescentPresenter, TheDistanceAsReadStandsInForTheBoxs) {
    SimAside aside;
    aside.miles = 12.5;
    InputTexts typed;
    typed.Enter(L"7000", L"3000", L"250", L"13");
    const DescentFigures figures =
        PresentDescent(typed.texts, {L"3.0", aside, L"5 4000A", false, L'.'});
    // 4000 ft in 12.5 NM at 250 kt, 3 min: 1333 ft/min.
    EXPECT_EQ(figures.profile.exactRate, L"1333");
    // 12.56 NM from the fix at 3°: behind 12.5 NM by 0.06.
    EXPECT_EQ(figures.profile.startDownIn, L"late by 0.1 NM");
}

TEST(DescentPresenter, LevelAtTheTargetHasNoStartDownPoint) {
    InputTexts typed;
    typed.Enter(L"3000", L"3000", L"300", L"4");
    for (const bool slowDown : {true, false}) {
        const DescentFigures figures = PresentDescent(typed.texts, {L"", {}, L"", slowDown, L'.'});
        EXPECT_EQ(figures.planned, slowDown);
        EXPECT_EQ(figures.startDown, StartDownPoint{});
        EXPECT_EQ(figures.profile.startDownIn, L"");
    }
}

// The boxes in metres, km/h and km: 10668 m, 914 m, 833 km/h, 222 km are 35000 ft, 2998.7 ft,
// 449.78 kt and 119.87 NM; the top of descent is 100.495 NM, 186.1 km, before the fix.
TEST(DescentPresenter, ReadsTheBoxesAndShowsTheFiguresInTheChosenUnits) {
    InputTexts typed;
    typed.Enter(L"10668", L"914", L"833", L"222");
    DescentInputs inputs{L"3.0", {}, L"", false, L'.'};
    UnitsInUse metric;
    metric.units = kMetricUnits;
    const DescentFigures figures = PresentDescent(typed.texts, inputs, metric);
    EXPECT_EQ(figures.profile.topOfDescent, L"186.1");
    EXPECT_EQ(figures.profile.startDownIn, L"35.9");
    EXPECT_EQ(figures.profile.plannedRate, L"12.1");
    EXPECT_EQ(figures.units, kMetricUnits);
    // The simulator's own miles are NM: 100 NM in the aside is 185.2 km, 0.9 km behind.
    inputs.aside.miles = 100;
    EXPECT_EQ(PresentDescent(typed.texts, inputs, metric).profile.startDownIn, L"late by 0.9 km");
}

TEST(DescentPresenter, GivesAPictureTheUnitsScale) {
    const SceneUnits metric = ScaleOf(kMetricUnits);
    EXPECT_NEAR(metric.feetPerUnit, 3.280840, 1e-6);  // 1 / 0.3048
    EXPECT_NEAR(metric.milesPerUnit, 0.539957, 1e-6); // 1 / 1.852
    EXPECT_STREQ(metric.altitude, L"m");
    EXPECT_STREQ(metric.distance, L"km");
    const SceneUnits classic = ScaleOf(kClassicUnits);
    EXPECT_EQ(classic.feetPerUnit, 1);
    EXPECT_EQ(classic.milesPerUnit, 1);
    EXPECT_STREQ(classic.altitude, L"ft");
    EXPECT_STREQ(classic.distance, L"NM");
}

} // namespace
} // namespace tarnwick
