// The four inputs remembered between runs: their keys, and saving and loading them.
#pragma once

#include "calc/field_texts.h"
#include "settings/settings_store.h"

#include <optional>
#include <string>

namespace tarnwick {

inline constexpr wchar_t kSettingsApplication[] = L"Tarnwick";
inline constexpr wchar_t kSettingsSection[] = L"lastsettings";

struct StoredInput {
    Field field;
    const wchar_t* key;
};

// In the order the window loads them.
inline constexpr StoredInput kStoredInputs[] = {
    {Field::txtAltitudeNow, L"altitudenow"},
    {Field::txtAltitudeTarget, L"altitudetarget"},
    {Field::txtSpeed, L"speed"},
    {Field::txtMilesRemaining, L"milesremaining"},
};

// The key an input box is stored under; nullptr for an output, which is never stored.
const wchar_t* StoredKey(Field field);

// False when the store could not take the value; nobody is told, the calculator goes on.
bool SaveLastSetting(SettingsStore& store, const std::wstring& key, const std::wstring& value);

// "" for a value never stored; nothing when a stored value cannot be read.
std::optional<std::wstring> LoadLastSetting(SettingsStore& store, const std::wstring& key);

} // namespace tarnwick
