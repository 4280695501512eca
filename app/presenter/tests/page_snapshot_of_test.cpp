// The page's snapshot of a change: the plan window's eight figures and the classic window's
// three, each with its label as that window shows it, in the units chosen.
#include "app/presenter/page_snapshot_of.h"

#include "testing/map_field_texts.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// 35000 ft to 3000 ft at 450 kt, 120 NM out, with ROBIN and LIZZI: the README's example.
page::Snapshot SnapshotIn(const Units& units, const wchar_t* miles) {
    InputTexts typed;
    typed.Enter(L"35000", L"3000", L"450", miles);
    typed.texts.SetText(Field::txtAltitudeRemaining, L"32000");
    typed.texts.SetText(Field::txtMinutesRemaining, L"16");
    typed.texts.SetText(Field::txtReqDescentRate, L"2000");
    UnitsInUse chosen;
    chosen.units = units;
    const DescentFigures figures = PresentDescent(
        typed.texts, {L"3.0", {}, L"ROBIN 60 15000B\nLIZZI 30 8000A", false, L'.'}, chosen);
    return PageSnapshotOf(figures, typed.texts, L'.', false);
}

TEST(PageSnapshotOf, HasTheFiguresWithTheirWindowsLabels) {
    const page::Snapshot snapshot = SnapshotIn(kClassicUnits, L"120");
    EXPECT_EQ(snapshot.status, L"Plan met");
    const std::vector<page::Figure> plan = {
        {L"Top of descent (NM)", L"122.8"},  {L"Start down in (NM)", L"late by 2.8 NM"},
        {L"Start down in (min:s)", L""},     {L"Above path (ft)", L"894"},
        {L"Rate on path (ft/min)", L"2388"}, {L"Next constraint", L"ROBIN, at or below 15000"},
        {L"Rate to next (ft/min)", L"2500"}, {L"Angle to next (\u00B0)", L"3.1"},
    };
    EXPECT_EQ(snapshot.plan, plan);
    const std::vector<page::Figure> classic = {{L"Altitude Remaining", L"32000"},
                                               {L"Minutes Remaining to Target", L"16"},
                                               {L"Required Descent Rate", L"2000"}};
    EXPECT_EQ(snapshot.classic, classic);
    EXPECT_FALSE(snapshot.picture.path.empty());
    EXPECT_EQ(std::wstring(snapshot.units.distance), L"NM");
}

TEST(PageSnapshotOf, NamesTheUnitsChosen) {
    Units metric = kClassicUnits;
    metric.altitude = AltitudeUnit::metres;
    metric.distance = DistanceUnit::kilometres;
    const page::Snapshot snapshot = SnapshotIn(metric, L"222");
    EXPECT_EQ(snapshot.plan[0].label, L"Top of descent (km)");
    EXPECT_EQ(snapshot.plan[3].label, L"Above path (m)");
    EXPECT_EQ(std::wstring(snapshot.units.altitude), L"m");
}

} // namespace
} // namespace tarnwick
