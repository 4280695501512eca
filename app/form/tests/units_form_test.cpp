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

// Each of the three choices lives under its own key in the "units" section and is saved as the
// unit's text, so changing a text here would orphan settings already stored.
TEST(UnitsSettings, AreClassicUntilChosenAndStoredOneTextAKey) {
    MemorySettingsStore store;
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
    SaveUnits(store, kMetricUnits);
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"altitude"), L"m");
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"distance"), L"km");
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"vertical"), L"m/s");
    EXPECT_EQ(LoadUnits(store), kMetricUnits);
    // The three units are chosen independently, so a mix must survive the round trip too; the
    // second save also has to replace the metric texts left by the first.
    const Units mixed{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                      VerticalUnit::feetPerMinute};
    SaveUnits(store, mixed);
    EXPECT_EQ(store.Load(kSettingsApplication, L"units", L"distance"), L"NM");
    EXPECT_EQ(LoadUnits(store), mixed);
}

TEST(UnitsSettings, AnythingElseStoredIsClassic) {
    MemorySettingsStore store;
    // A capital "M" differs from the stored "m" only in case, so this pins an exact match: "M"
    // must not load as metres.
    for (const wchar_t* key : {L"altitude", L"distance", L"vertical"})
        store.Save(kSettingsApplication, L"units", key, L"M");
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
    store.SetFailing(true);
    EXPECT_EQ(LoadUnits(store), kClassicUnits);
}

TEST(UnitCaptions, NameTheChosenUnits) {
    struct Case {
        const wchar_t* designed;
        std::wstring metric;
    };
    // A unit is swapped when it stands in brackets or is the whole caption, as with "NM". Units
    // inside running text, such as "250 kt at 10,000 ft", stay as designed.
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
        EXPECT_EQ(UnitCaption(c.designed, kClassicUnits), c.designed);
    }
    // "ft/min" begins with "ft" but follows the vertical unit, so choosing metres alone must not
    // turn it into "m/min".
    const Units metresOnly{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                           VerticalUnit::feetPerMinute};
    EXPECT_EQ(UnitCaption(L"Rate to next (ft/min)", metresOnly), L"Rate to next (ft/min)");
    EXPECT_EQ(UnitCaption(L"Above path (ft)", metresOnly), L"Above path (m)");
}

TEST(UnitsDialog, PresetsAndOptionsSayTheSameUnits) {
    const UnitsOptions metric = OptionsFor(kMetricUnits);
    EXPECT_EQ(metric.altitude, C::optMetres);
    EXPECT_EQ(metric.distance, C::optKilometres);
    EXPECT_EQ(metric.vertical, C::optMetresPerSecond);
    const UnitsOptions classic = OptionsFor(kClassicUnits);
    EXPECT_EQ(classic.altitude, C::optFeet);
    EXPECT_EQ(classic.distance, C::optMiles);
    EXPECT_EQ(classic.vertical, C::optFeetPerMinute);
    // The set stands in for the dialog's checked buttons. Metres and metres per second differ from
    // the classic fallback, so they can only have come from the options.
    const std::set<C> checked{C::optMetres, C::optMiles, C::optMetresPerSecond};
    const Units read = UnitsFromOptions([&](C id) { return checked.contains(id); }, kClassicUnits);
    EXPECT_EQ(read, (Units{AltitudeUnit::metres, DistanceUnit::nauticalMiles,
                           VerticalUnit::metresPerSecond}));
    // With nothing checked the fallback comes back whole; passing metric here shows that it is the
    // argument that is returned, not a fixed classic default.
    EXPECT_EQ(UnitsFromOptions([](C) { return false; }, kMetricUnits), kMetricUnits);
}

TEST(UnitsDialog, EveryAccessKeyIsItsOwn) {
    std::set<wchar_t> keys;
    for (const ControlDesign& control : UnitsControls()) {
        const std::wstring caption = control.caption;
        const auto amp = caption.find(L'&');
        if (amp == std::wstring::npos)
            continue;
        // Access keys ignore case, so letters are compared in lower case; insert reports false
        // when an earlier control already holds the letter.
        EXPECT_TRUE(keys.insert(static_cast<wchar_t>(std::towlower(caption[amp + 1]))).second)
            << control.name;
    }
    // The full set is pinned, so adding, dropping or moving an access key in the dialog means
    // updating this list.
    EXPECT_EQ(keys, (std::set<wchar_t>{L'f', L'e', L'n', L'k', L'i', L's', L'c', L't'}));
}

} // namespace
} // namespace tarnwick
