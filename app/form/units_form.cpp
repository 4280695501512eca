// The Units dialog's design table, its settings, the unit captions and the inputs carried over.
#include "app/form/units_form.h"

#include "app/form/dialog_layout.h"

#include "calc/number_text.h"
#include "settings/last_settings.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarnwick {
namespace {

using C = UnitsControlId;
using K = ControlKind;
using N = ControlNote;

// clang-format off
constexpr ControlDesign kUnitsControls[] = {
//   Name                                          Kind        Caption                 Left  Top   Width Height Notes
    {C::fraAltitude, L"fraAltitude",               K::Frame,   L"Altitude",             120,  120, 4560,  615},
    {C::optFeet, L"optFeet",                       K::Option,  L"&Feet",                120,  240, 2040,  285, N::None, C::fraAltitude},
    {C::optMetres, L"optMetres",                   K::Option,  L"M&etres",             2280,  240, 2160,  285, N::None, C::fraAltitude},
    {C::fraDistance, L"fraDistance",               K::Frame,   L"Distance and speed",   120,  855, 4560,  615},
    {C::optMiles, L"optMiles",                     K::Option,  L"&NM and knots",        120,  240, 2040,  285, N::None, C::fraDistance},
    {C::optKilometres, L"optKilometres",           K::Option,  L"&km and km/h",        2280,  240, 2160,  285, N::None, C::fraDistance},
    {C::fraVertical, L"fraVertical",               K::Frame,   L"Vertical speed",       120, 1590, 4560,  615},
    {C::optFeetPerMinute, L"optFeetPerMinute",     K::Option,  L"ft/m&in",              120,  240, 2040,  285, N::None, C::fraVertical},
    {C::optMetresPerSecond, L"optMetresPerSecond", K::Option,  L"m/&s",                2280,  240, 2160,  285, N::None, C::fraVertical},
    {C::btnClassic, L"btnClassic",                 K::Button,  L"&Classic",             120, 2385, 1020,  375},
    {C::btnMetric, L"btnMetric",                   K::Button,  L"Me&tric",             1260, 2385, 1020,  375},
    {C::btnOK, L"btnOK",                           K::Button,  L"OK",                  2520, 2385, 1020,  375},
    {C::btnCancel, L"btnCancel",                   K::Button,  L"Cancel",              3660, 2385, 1020,  375},
};
// clang-format on

// A unit as its caption says it, in parentheses or as a whole heading.
struct UnitWord {
    // The text as the design captions write it; UnitCaption compares it character for character,
    // case included.
    const wchar_t* classic;
    // A function and not a text, so that the one table serves every choice of units.
    const wchar_t* (*chosen)(const Units&);
};
// The first matching row wins, but "ft" cannot take what belongs to "ft/min": a heading is
// compared whole, and "(ft/min)" does not end with "(ft)".
constexpr UnitWord kUnitWords[] = {
    {L"ft", AltitudeUnitName},
    {L"NM", DistanceUnitName},
    {L"kt", SpeedUnitName},
    {L"ft/min", VerticalUnitName},
};

// Fixes the application and section, so that LoadUnits gives just the key; an empty optional is
// passed on as it comes.
std::optional<std::wstring> Load(SettingsStore& store, const wchar_t* key) {
    return store.Load(kSettingsApplication, kUnitsSection, key);
}

} // namespace

std::span<const ControlDesign> UnitsControls() {
    return kUnitsControls;
}

// The whole table goes along because an option needs its frame's place: optFeet at 120, 240 in
// fraAltitude at 120, 120 lies 240, 360 twips into the client area.
PixelRect UnitsControlRect(const ControlDesign& control, unsigned dpi) {
    return DialogControlRect(kUnitsControls, control, dpi);
}

// A twip is 1/1440 inch, so the designed 4800 by 2880 twips come to 320 by 192 pixels at 96 DPI.
PixelSize UnitsClientSize(unsigned dpi) {
    return {TwipsToPixels(kUnitsClientWidthTwips, dpi),
            TwipsToPixels(kUnitsClientHeightTwips, dpi)};
}

// Each test asks for the metric unit, so any other value picks the classic option. Speed has no
// option of its own; the captions of the distance pair name it too.
UnitsOptions OptionsFor(const Units& units) {
    return {units.altitude == AltitudeUnit::metres ? C::optMetres : C::optFeet,
            units.distance == DistanceUnit::kilometres ? C::optKilometres : C::optMiles,
            units.vertical == VerticalUnit::metresPerSecond ? C::optMetresPerSecond
                                                            : C::optFeetPerMinute};
}

// Starts from a copy of `before`, so with metres before and just optMiles checked the result is
// metres, nautical miles and the vertical unit unchanged.
Units UnitsFromOptions(const std::function<bool(UnitsControlId)>& checked, const Units& before) {
    Units units = before;
    // The outer test tells "none checked" from "feet checked"; without it an unset group would
    // turn to feet. Should both read as checked, metres win.
    if (checked(C::optFeet) || checked(C::optMetres))
        units.altitude = checked(C::optMetres) ? AltitudeUnit::metres : AltitudeUnit::feet;
    if (checked(C::optMiles) || checked(C::optKilometres))
        units.distance =
            checked(C::optKilometres) ? DistanceUnit::kilometres : DistanceUnit::nauticalMiles;
    if (checked(C::optFeetPerMinute) || checked(C::optMetresPerSecond))
        units.vertical = checked(C::optMetresPerSecond) ? VerticalUnit::metresPerSecond
                                                        : VerticalUnit::feetPerMinute;
    return units;
}

// Begins with the defaults of Units and lets each key change its own field, so one missing or
// unknown value does not spoil the other two.
Units LoadUnits(SettingsStore& store) {
    Units units;
    // The name compared comes from the same function SaveUnits writes with, so the two agree;
    // changing a unit's name makes values already stored read as the default. An empty optional
    // equals no string.
    if (Load(store, kAltitudeUnitKey) == std::wstring(AltitudeUnitName(kMetricUnits)))
        units.altitude = AltitudeUnit::metres;
    if (Load(store, kDistanceUnitKey) == std::wstring(DistanceUnitName(kMetricUnits)))
        units.distance = DistanceUnit::kilometres;
    if (Load(store, kVerticalUnitKey) == std::wstring(VerticalUnitName(kMetricUnits)))
        units.vertical = VerticalUnit::metresPerSecond;
    return units;
}

// Stores the names and not the enum values, so reordering an enum leaves stored settings readable.
// Each key is written on its own, and LoadUnits copes with a partly written set.
void SaveUnits(SettingsStore& store, const Units& units) {
    // A store that cannot take it changes nothing now: the windows still show the choice.
    store.Save(kSettingsApplication, kUnitsSection, kAltitudeUnitKey, AltitudeUnitName(units));
    store.Save(kSettingsApplication, kUnitsSection, kDistanceUnitKey, DistanceUnitName(units));
    store.Save(kSettingsApplication, kUnitsSection, kVerticalUnitKey, VerticalUnitName(units));
}

// With metres chosen, "Altitude (ft)" matches the first row, loses its last four characters and
// gets "(m)" instead.
std::wstring UnitCaption(std::wstring_view designed, const Units& units) {
    for (const UnitWord& word : kUnitWords) {
        const std::wstring classic = word.classic;
        const std::wstring chosen = word.chosen(units);
        // A heading must be the unit and nothing else, so the text before it needs no keeping.
        if (designed == classic)
            return chosen;
        // The parentheses are part of what is searched for; the bare letters would also match the
        // end of a word such as "Left".
        const std::wstring inParentheses = L"(" + classic + L")";
        if (designed.ends_with(inParentheses))
            return std::wstring(designed.substr(0, designed.size() - inParentheses.size())) + L"(" +
                   chosen + L")";
    }
    // Reached when no row matched, for an empty caption too.
    return std::wstring(designed);
}

} // namespace tarnwick
