// The user's own stored settings kept out of a test's way: the test starts from none, and
// whatever the user had (the inputs, the panel's, the plan's) is put back afterwards, so that
// running the tests on a developer's own machine costs nothing.
#pragma once

#include "settings/last_settings.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>

namespace tarnwick::test {

inline constexpr wchar_t kTarnwickKey[] = L"Software\\Tarnwick";
// Where the user's settings wait while a test runs: beside Tarnwick's own key, never in it.
inline constexpr wchar_t kAsideKey[] = L"Software\\Tarnwick (kept aside by its tests)";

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

// Copies the whole tree under HKCU\`from` to HKCU\`to`, which is made afresh; false when `from`
// is not there.
inline bool CopyTree(const wchar_t* from, const wchar_t* to) {
    HKEY source = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, from, 0, KEY_READ, &source) != ERROR_SUCCESS)
        return false;
    RegDeleteTreeW(HKEY_CURRENT_USER, to);
    HKEY target = nullptr;
    bool copied = false;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, to, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target,
                        nullptr) == ERROR_SUCCESS) {
        copied = RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
        RegCloseKey(target);
    }
    RegCloseKey(source);
    return copied;
}

class UserSettingsAside {
public:
    UserSettingsAside() {
        saved_ = CopyTree(kTarnwickKey, kAsideKey);
        RegDeleteTreeW(HKEY_CURRENT_USER, kTarnwickKey);
    }
    ~UserSettingsAside() {
        RegDeleteTreeW(HKEY_CURRENT_USER, kTarnwickKey);
        if (saved_ && CopyTree(kAsideKey, kTarnwickKey))
            RegDeleteTreeW(HKEY_CURRENT_USER, kAsideKey);
    }
    UserSettingsAside(const UserSettingsAside&) = delete;
    UserSettingsAside& operator=(const UserSettingsAside&) = delete;

private:
    bool saved_ = false;
};

} // namespace tarnwick::test
