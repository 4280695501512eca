// The user's own stored inputs kept out of a test's way: the test starts from none, and whatever
// the user had is put back afterwards, so that running the tests on a developer's own machine
// costs nothing.
#pragma once

#include "settings/last_settings.h"
#include "settings/win32/registry_settings_store.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::test {

// A stored input as the registry itself holds it, read without the store under test; nothing
// when there is none.
inline std::optional<std::wstring> RegistryValue(const wchar_t* name) {
    constexpr wchar_t kKey[] = L"Software\\Tarnwick\\lastsettings";
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    text.resize(std::wcslen(text.c_str()));
    return text;
}

class UserSettingsAside {
public:
    UserSettingsAside() {
        for (const StoredInput& input : kStoredInputs)
            saved_.push_back(RegistryValue(input.key));
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwick");
    }
    ~UserSettingsAside() {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwick");
        RegistrySettingsStore registry;
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                registry.Save(kSettingsApplication, kSettingsSection, kStoredInputs[i].key,
                              *saved_[i]);
        }
    }
    UserSettingsAside(const UserSettingsAside&) = delete;
    UserSettingsAside& operator=(const UserSettingsAside&) = delete;

private:
    std::vector<std::optional<std::wstring>> saved_;
};

} // namespace tarnwick::test
