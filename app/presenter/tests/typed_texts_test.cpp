// What the pilot typed through changes of units: the inputs and each line of the plan converted
// from what was typed, never from what a change before showed, and given back exactly on a
// change back; the store keeps both. 0.3048 m a foot, 1.852 km a NM.
#include "app/presenter/typed_texts.h"

#include "app/form/plan_form.h"
#include "settings/last_settings.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

TEST(TypedTexts, CarryTheInputsOverRoundedAsAReadIs) {
    struct Case {
        Field input;
        const wchar_t* text;
        Units from, to;
        std::optional<std::wstring> carried;
    };
    const Units metres{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                       VerticalUnit::feetPerMinute};
    const Case cases[] = {
        {Field::txtAltitudeNow, L"35000", kClassicUnits, kMetricUnits, L"10668"}, // x 0.3048
        {Field::txtAltitudeNow, L"10668", kMetricUnits, kClassicUnits, L"35000"},
        {Field::txtAltitudeTarget, L"3000", kClassicUnits, kMetricUnits, L"914"}, // 914.4
        {Field::txtAltitudeTarget, L"914", kMetricUnits, kClassicUnits, L"2999"}, // 2998.69
        // 5 ft is 1.524 m; 0.762 m is 2.5 ft, a half, to even.
        {Field::txtAltitudeNow, L"5", kClassicUnits, kMetricUnits, L"2"},
        {Field::txtAltitudeNow, L"0.762", kMetricUnits, kClassicUnits, L"2"},
        {Field::txtSpeed, L"450", kClassicUnits, kMetricUnits, L"833"},          // 833.4
        {Field::txtSpeed, L"833", kMetricUnits, kClassicUnits, L"450"},          // 449.78
        {Field::txtMilesRemaining, L"120", kClassicUnits, kMetricUnits, L"222"}, // 222.24
        {Field::txtMilesRemaining, L"12.5", kClassicUnits, kMetricUnits, L"23"}, // 23.15
        {Field::txtMilesRemaining, L"222", kMetricUnits, kClassicUnits, L"120"}, // 119.87
        // A unit that did not change leaves its box exactly as typed.
        {Field::txtMilesRemaining, L"12.5", kClassicUnits, metres, std::nullopt},
        {Field::txtAltitudeNow, L"35000.4", kMetricUnits, metres, std::nullopt},
        // No number: as typed.
        {Field::txtSpeed, L"---", kClassicUnits, kMetricUnits, std::nullopt},
        {Field::txtAltitudeNow, L"", kClassicUnits, kMetricUnits, std::nullopt},
        {Field::txtAltitudeNow, L"1e300", kClassicUnits, kMetricUnits, std::nullopt},
        // The outputs are the calculator's own.
        {Field::txtMinutesRemaining, L"16", kClassicUnits, kMetricUnits, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarriedOver(c.input, c.text, c.from, c.to, L'.'), c.carried) << c.text;
    EXPECT_EQ(CarriedOver(Field::txtSpeed, L"250,5", kClassicUnits, kMetricUnits, L','),
              L"464"); // 463.926
}

// A change to metric and back gives back what was typed, where carrying the shown text over
// twice would not: 2000 ft is 609.6 m, shown 610, which is 2001 ft.
TEST(TypedTexts, AChangeAndBackGivesBackWhatWasTyped) {
    struct Case {
        Field input;
        const wchar_t* typed;
        const wchar_t* metric;
    };
    const Case cases[] = {
        {Field::txtAltitudeNow, L"2000", L"610"},
        {Field::txtMilesRemaining, L"12.5", L"23"}, // 23.15 km
        {Field::txtSpeed, L"245.5", L"455"},        // 454.666 km/h
        {Field::txtAltitudeTarget, L"abc", L"abc"}, // no number: as typed
    };
    for (const Case& c : cases) {
        const TypedText typed{c.typed, kClassicUnits};
        EXPECT_EQ(InputIn(c.input, typed, kMetricUnits, L'.'), c.metric) << c.typed;
        EXPECT_EQ(InputIn(c.input, typed, kClassicUnits, L'.'), c.typed) << c.typed;
    }
}

TEST(TypedTexts, EachLineIsConvertedFromWhatWasTyped) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* metric;
    };
    const Case cases[] = {
        // 10 NM is 18.52 km; 12000 ft is 3657.6 m.
        {L"10 12000A", L"18.5 3657.6A"},
        // 60 NM is 111.12 km; 15000 ft is 4572 m exactly; 30 NM is 55.56 km.
        {L"ROBIN 60 15000B", L"ROBIN 111.1 4572B"},
        {L"LIZZI\t30  8000A", L"LIZZI\t55.6  2438.4A"},
        // Flight levels and metric levels stay as cleared; a between's plain part converts.
        {L"KILO 130 FL250A", L"KILO 240.8 FL250A"},
        {L"20 FL100A13000B", L"37 FL100A3962.4B"},
        {L"50 S0840B", L"92.6 S0840B"},
        // A line not understood is left as typed.
        {L"ROBIN 60", L"ROBIN 60"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        TypedLines lines;
        lines.Edited(c.typed, kClassicUnits);
        EXPECT_EQ(lines.In(kMetricUnits, L'.'), c.metric) << c.typed;
        EXPECT_EQ(lines.In(kClassicUnits, L'.'), c.typed) << c.typed;
    }
    // Typed in metres and km, back to feet: to whole feet, a distance to a tenth.
    TypedLines metric;
    metric.Edited(L"18.5 3657.6A\r\n100 1000B", kMetricUnits);
    EXPECT_EQ(metric.In(kClassicUnits, L'.'), L"10 12000A\r\n54 3281B"); // 53.996 NM, 3280.84 ft
    // The user's separator.
    TypedLines comma;
    comma.Edited(L"10 12000A", kClassicUnits);
    EXPECT_EQ(comma.In(kMetricUnits, L','), L"18,5 3657,6A");
}

// An edit after a change: the lines left alone keep what they were typed as; the edited one is
// typed now, in the units it was edited in.
TEST(TypedTexts, AnEditedLineIsTypedAnew) {
    TypedLines lines;
    lines.Edited(L"ROBIN 60 15000B\r\nLIZZI 30 8000A", kClassicUnits);
    EXPECT_EQ(lines.In(kMetricUnits, L'.'), L"ROBIN 111.1 4572B\r\nLIZZI 55.6 2438.4A");
    lines.Edited(L"ROBIN 111.1 4572B\r\nLIZZI 50 2500A", kMetricUnits);
    EXPECT_EQ(lines.In(kClassicUnits, L'.'), L"ROBIN 60 15000B\r\nLIZZI 27 8202A");
    // 50 km is 26.998 NM; 2500 m is 8202.1 ft. Back in metric the edit is as it was typed.
    EXPECT_EQ(lines.In(kMetricUnits, L'.'), L"ROBIN 111.1 4572B\r\nLIZZI 50 2500A");
}

// The store keeps what was typed beside the box's text, so that a restart changes nothing; a
// store of today's version, with the text alone, has it typed in the units stored.
TEST(TypedTexts, TheStoreKeepsThemAcrossARestart) {
    MemorySettingsStore store;
    TypedLines lines;
    lines.Edited(L"10 12000A", kClassicUnits);
    const std::wstring shown = lines.In(kMetricUnits, L'.');
    SaveTypedLines(store, lines);
    TypedLines again = LoadTypedLines(store, shown, kMetricUnits, L'.');
    EXPECT_EQ(again.In(kMetricUnits, L'.'), L"18.5 3657.6A");
    EXPECT_EQ(again.In(kClassicUnits, L'.'), L"10 12000A");
    // Written since by a version that knew nothing of it: the box's text holds, in the units.
    TypedLines written = LoadTypedLines(store, L"20 5000A", kMetricUnits, L'.');
    EXPECT_EQ(written.In(kClassicUnits, L'.'), L"10.8 16404A"); // 10.799 NM, 16404.2 ft
    MemorySettingsStore older;
    TypedLines old = LoadTypedLines(older, L"10 12000A", kClassicUnits, L'.');
    EXPECT_EQ(old.In(kMetricUnits, L'.'), L"18.5 3657.6A");

    SaveTypedInput(store, L"altitudenow", {L"2000", kClassicUnits});
    EXPECT_EQ(
        LoadTypedInput(store, L"altitudenow", Field::txtAltitudeNow, L"610", kMetricUnits, L'.'),
        (TypedText{L"2000", kClassicUnits}));
    // A box that no longer shows what was typed, carried over, is typed as it shows.
    EXPECT_EQ(
        LoadTypedInput(store, L"altitudenow", Field::txtAltitudeNow, L"700", kMetricUnits, L'.'),
        (TypedText{L"700", kMetricUnits}));
    EXPECT_EQ(
        LoadTypedInput(older, L"altitudenow", Field::txtAltitudeNow, L"35000", kClassicUnits, L'.'),
        (TypedText{L"35000", kClassicUnits}));
}

} // namespace
} // namespace tarnwick
