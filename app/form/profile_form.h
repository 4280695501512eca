// The descent profile panel's behaviour: its figures from the classic inputs and the planned
// angle, which box shows which, and what it remembers in a section of its own.
#pragma once

#include "app/form/main_design.h"
#include "calc/descent_profile.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"

#include <optional>
#include <span>
#include <string>

namespace tarnwick {

// Never the classic section: the four classic values stay exactly what they are.
inline constexpr wchar_t kProfileSection[] = L"profile";
inline constexpr wchar_t kProfileShownKey[] = L"shown";
inline constexpr wchar_t kPathAngleKey[] = L"pathangle";
inline constexpr wchar_t kFollowPeriodKey[] = L"followperiod";
inline constexpr wchar_t kCuesKey[] = L"cues";

struct ProfileSettings {
    bool shown = false;
    std::wstring pathAngle;
    std::wstring followPeriod; // seconds, as typed
    // Nothing stored: the texts above are the defaults, in the user's notation of the moment.
    bool pathAngleDefault = false;
    bool followPeriodDefault = false;
    bool cues = true;
};

// Hidden, with the planned angle of 3.0 in the user's notation, until the user says otherwise.
ProfileSettings LoadProfileSettings(SettingsStore& store, wchar_t decimalSeparator);
void SaveProfileShown(SettingsStore& store, bool shown);
void SavePathAngle(SettingsStore& store, const std::wstring& pathAngle);
void SaveFollowPeriod(SettingsStore& store, const std::wstring& seconds);
void SaveCues(SettingsStore& store, bool cues);

// What the simulator says beside the classic boxes: its ground speed while following, and the
// distance its DME text stood for (12.5 where the miles box shows 13) since the last read.
struct SimAside {
    std::optional<double> groundSpeed;
    std::optional<double> miles;
};

// The panel's figures from the classic boxes' four inputs and the planned angle's text; the
// simulator's figures stand in for the typed speed and the box's whole miles where it has them.
struct Profile {
    ProfileTexts texts;
    std::optional<double> secondsToStartDown; // negative once past it
    // NM before the fix; nothing when there is no start-down point (a climb, level at the
    // target, an input missing).
    std::optional<double> topOfDescentMiles;
};
// The boxes are read in the chosen units and the figures shown in them; the simulator's own
// figures are knots and NM already.
Profile ProfileOf(const ProfileInputs& inputs, wchar_t decimalSeparator,
                  const Units& units = kClassicUnits);
Profile ProfileFromFields(const FieldTexts& texts, const std::wstring& pathAngle,
                          wchar_t decimalSeparator, const SimAside& aside = {},
                          const Units& units = kClassicUnits);
// The numbers the profile works from, as above, in ft, kt and NM: the descent plan works from
// the same.
ProfileInputs ProfileInputsFromFields(const FieldTexts& texts, const std::wstring& pathAngle,
                                      wchar_t decimalSeparator, const SimAside& aside = {},
                                      const Units& units = kClassicUnits);

// The status line's note for a planned angle that is a number outside the accepted angles;
// empty for any other text (an empty box means the default angle).
std::wstring PathAngleNote(const std::wstring& pathAngle, wchar_t decimalSeparator);

// Each output box of the panel with the figure it shows.
struct ProfileOutput {
    ControlId box;
    std::wstring ProfileTexts::*text;
};
std::span<const ProfileOutput> ProfileOutputs();

} // namespace tarnwick
