// The Units dialog's portable half: what it remembers, the captions in the chosen units, the
// classic inputs carried over to new units, and its design.
#include "app/form/main_design.h"
#include "app/form/plan_form.h"
#include "app/form/units_form.h"

#include "settings/last_settings.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarnwick {
namespace {

using C = UnitsControlId;

// An empty store gives the classic units. The texts are checked literally because they are the
// stored format: renaming one would make settings already saved read as classic.
TEST(UnitsSettings, AreClassicUntilChosenAndStoredOneTextAKey) {
    MemorySettingsStore store;
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
    SaveUnits(store, kMetricUnits);
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"altitude"), L"m");
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"distance"), L"km");
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"vertical"), L"m/s");
    EXPECT_EQ(LoadUnits(store), kMetricUnits);
    // Metres with nautical miles matches neither preset, so each key has to be written and read on
    // its own.
    const Units mixed{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                      VerticalUnit::feetPerMinute};
    SaveUnits(store, mixed);
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"distance"), L"NM");
    EXPECT_EQ(LoadUnits(store), mixed);
}

TEST(UnitsSettings, AnythingElseStoredIsClassic) {
    MemorySettingsStore store;
    // A capital M is none of the accepted texts, not even for altitude, where "m" is: the match is
    // case-sensitive.
    for (const wchar_t* key : {L"altitude", L"distance", L"vertical"})
        store.Save(kSettingsApplication, L"units", key, L"M");
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
    // A failed read also falls back to the classic units, so the caller gets a usable value either
    // way.
    store.SetFailing(true);
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
}

TEST(UnitCaptions, NameTheChosenUnits) {
    struct Case {
        const wchar_t* designed;
        std::wstring metric;
    };
    // A unit is replaced when it stands in brackets at the end or is the whole caption, as with
    // "NM". Units inside running text stay, so the 250 kt and 10,000 ft of the slow-down option
    // keep their wording and their numbers.
    const Case cases[] = {
        {L"Top of descent (NM)", L"Top of descent (km)"},
        {L"Top of descent before fix, plan (NM)", L"Top of descent before fix, plan (km)"},
        {L"Above path (ft)", L"Above path (m)"},
        {L"Rate for planned angle (ft/min)", L"Rate for planned angle (m/s)"},
        {L"Ground speed now (kt)", L"Ground speed now (km/h)"},
        {L"Path (ft)", L"Path (m)"},
        {L"NM", L"km"},
        // No unit, or one that is not chosen: as designed.
        {L"Angle to next (\u00B0)", L"Angle to next (\u00B0)"},
        {L"every (s)", L"every (s)"},
        {L"&Slow to 250 kt at 10,000 ft", L"&Slow to 250 kt at 10,000 ft"},
        {L"Fix", L"Fix"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitCaption(c.designed, kMetricUnits), c.metric);
        // The designed captions are already in classic units, so asking for those must change
        // nothing.
        EXPECT_EQ(UnitCaption(c.designed, kClassicUnits), c.designed);
    }
    // Only the altitude differs from classic here. "ft/min" follows the vertical unit and has to
    // stay, although it begins with the "ft" that becomes "m" in the next check.
    const Units metresOnly{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                           VerticalUnit::feetPerMinute};
    EXPECT_EQ(UnitCaption(L"Rate to next (ft/min)", metresOnly), L"Rate to next (ft/min)");
    EXPECT_EQ(UnitCaption(L"Above path (ft)", metresOnly), L"Above path (m)");
}

TEST(UnitsChange, CarriesTheInputsOverRoundedAsAReadIs) {
    struct Case {
        Field input;
        const wchar_t* text;
        Units from, to;
        // Holds the new box text, or nothing when the box is to be left as it is.
        std::optional<std::wstring> carried;
    };
    // Shares its altitude unit with the metric preset and its distance unit with the classic one,
    // so a change to it from either leaves one kind of box untouched.
    const Units metres{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                       VerticalUnit::feetPerMinute};
    // The typed number is converted first and rounded once, at the end: 12.5 NM is 23.15 km, so
    // 23, where rounding it to 12 beforehand would give 22. Rounding makes the trip lossy: 3000 ft
    // becomes 914 m, and 914 m comes back as 2999 ft.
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
    // The decimals after the comma have to count: 250,5 x 1.852 rounds to 464, while 250 alone
    // would give 463.
    EXPECT_EQ(CarriedOver(Field::txtSpeed, L"250,5", kClassicUnits, kMetricUnits, L','),
              L"464"); // 463.926
}

// The note is built from the units changed to, and names altitude and distance only.
TEST(UnitsChange, TheNoteNamesTheUnitsTheLinesAreReadIn) {
    EXPECT_EQ(UnitsChangedNote(kMetricUnits),
              L"Units changed: the constraints are read in m and km");
    EXPECT_EQ(UnitsChangedNote(kClassicUnits),
              L"Units changed: the constraints are read in ft and NM");
}

// OptionsFor picks one option for each of the three groups, and UnitsFromOptions goes the other
// way by asking a callback which options are checked.
TEST(UnitsDialog, PresetsAndOptionsSayTheSameUnits) {
    const UnitsOptions metric = OptionsFor(kMetricUnits);
    EXPECT_EQ(metric.altitude, C::optMetres);
    EXPECT_EQ(metric.distance, C::optKilometres);
    EXPECT_EQ(metric.vertical, C::optMetresPerSecond);
    const UnitsOptions classic = OptionsFor(kClassicUnits);
    EXPECT_EQ(classic.altitude, C::optFeet);
    EXPECT_EQ(classic.distance, C::optMiles);
    EXPECT_EQ(classic.vertical, C::optFeetPerMinute);
    // One option checked in each group, mixed across the presets, so the result can't come from a
    // preset or from the classic fallback.
    const std::set<C> checked{C::optMetres, C::optMiles, C::optMetresPerSecond};
    const Units read = UnitsFromOptions([&](C id) { return checked.contains(id); }, kClassicUnits);
    EXPECT_EQ(read, (Units{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                           VerticalUnit::metresPerSecond}));
    // With nothing checked in any group, the units passed as the second argument come back
    // unchanged.
    EXPECT_EQ(UnitsFromOptions([](C) { return false; }, kMetricUnits), kMetricUnits);
}

// Collects the letter after the first "&" of each caption, in lower case because Alt and a letter
// ignore case. The insert reports false when the letter is already taken, and the control's name
// then says which one clashed.
TEST(UnitsDialog, EveryAccessKeyIsItsOwn) {
    std::set<wchar_t> keys;
    for (const ControlDesign& control : UnitsControls()) {
        const std::wstring caption = control.caption;
        const auto amp = caption.find(L'&');
        // A caption without an access key has nothing to claim.
        if (amp == std::wstring::npos)
            continue;
        EXPECT_TRUE(keys.insert(static_cast<wchar_t>(std::towlower(caption[amp + 1]))).second)
            << control.name;
    }
    // The exact set also catches a key that is lost or changed, so a new option with its own
    // letter has to be added here too.
    EXPECT_EQ(keys, (std::set<wchar_t>{L'f', L'e', L'n', L'k', L'i', L's', L'c', L't'}));
}

} // namespace
} // namespace tarnwick
