// Saving and loading the four inputs under the application's own section.
#include "settings/last_settings.h"

namespace tarnwick {

const wchar_t* StoredKey(Field field) {
    for (const StoredInput& input : kStoredInputs) {
        if (input.field == field)
            return input.key;
    }
    return nullptr;
}

bool SaveLastSetting(SettingsStore& store, const std::wstring& key, const std::wstring& value) {
    return store.Save(kSettingsApplication, kSettingsSection, key, value);
}

std::optional<std::wstring> LoadLastSetting(SettingsStore& store, const std::wstring& key) {
    return store.Load(kSettingsApplication, kSettingsSection, key);
}

} // namespace tarnwick
