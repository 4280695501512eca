// The Units dialog's portable half: its design table, its choices, what it remembers and the
// captions that name the chosen units.
#pragma once

#include "app/form/control_design.h"
#include "base/geometry.h"
#include "calc/field_texts.h"
#include "calc/units.h"
#include "settings/settings_store.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

// OK and Cancel have the ids the dialog manager sends for Enter and Esc.
enum class UnitsControlId : int {
    btnOK = 1,
    btnCancel = 2,
    fraAltitude = 100,
    optFeet,
    optMetres,
    fraDistance,
    optMiles,
    optKilometres,
    fraVertical,
    optFeetPerMinute,
    optMetresPerSecond,
    btnClassic,
    btnMetric,
};

// The client area as designed, in twips.
inline constexpr int kUnitsClientWidthTwips = 4800;
inline constexpr int kUnitsClientHeightTwips = 2880;

// In creation order, which is the tab order; an option's place counts from its frame's.
std::span<const ControlDesign> UnitsControls();

// Where a control goes at `dpi`, in pixels: an option's place counts from its frame's.
PixelRect UnitsControlRect(const ControlDesign& control, unsigned dpi);
PixelSize UnitsClientSize(unsigned dpi);

// The option that stands for each choice of `units`, and the units the options say.
struct UnitsOptions {
    UnitsControlId altitude;
    UnitsControlId distance;
    UnitsControlId vertical;
};
UnitsOptions OptionsFor(const Units& units);
// `checked` tells whether an option is checked; a group with none checked keeps `before`'s.
Units UnitsFromOptions(const std::function<bool(UnitsControlId)>& checked, const Units& before);

inline constexpr wchar_t kUnitsSection[] = L"units";
inline constexpr wchar_t kAltitudeUnitKey[] = L"altitude";
inline constexpr wchar_t kDistanceUnitKey[] = L"distance";
inline constexpr wchar_t kVerticalUnitKey[] = L"vertical";

// Each key holds its unit's name ("m", "km", "m/s"); anything else, or nothing, is classic.
Units LoadUnits(SettingsStore& store);
void SaveUnits(SettingsStore& store, const Units& units);

// A caption as designed in classic units, naming the chosen ones: "Top of descent (NM)" reads
// "Top of descent (km)", a list heading "NM" reads "km"; one that names no unit is as designed.
std::wstring UnitCaption(std::wstring_view designed, const Units& units);

} // namespace tarnwick
