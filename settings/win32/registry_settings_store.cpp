// The registry store: a written value is in the registry when RegSetKeyValueW returns, which is
// what keeps the last keystroke of a program that is killed.
#include "settings/win32/registry_settings_store.h"

#include <windows.h>

#include <vector>

namespace tarnwick {
namespace {

std::wstring SubKey(const std::wstring& application, const std::wstring& section) {
    return L"Software\\" + application + L"\\" + section;
}

bool IsMissing(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

} // namespace

bool RegistrySettingsStore::Save(const std::wstring& application, const std::wstring& section,
                                 const std::wstring& key, const std::wstring& value) {
    const std::size_t bytes = (value.size() + 1) * sizeof(wchar_t);
    if (bytes > MAXDWORD)
        return false;
    // Creates the application's and the section's keys on the first save.
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, SubKey(application, section).c_str(), key.c_str(),
                        REG_SZ, value.c_str(), static_cast<DWORD>(bytes));
    return status == ERROR_SUCCESS;
}

std::optional<std::wstring> RegistrySettingsStore::Load(const std::wstring& application,
                                                        const std::wstring& section,
                                                        const std::wstring& key) {
    const std::wstring subKey = SubKey(application, section);
    std::vector<wchar_t> buffer(64);
    // The value may grow between asking its size and reading it; a few rounds settle that.
    for (int round = 0; round < 4; ++round) {
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), key.c_str(),
                                            RRF_RT_REG_SZ, nullptr, buffer.data(), &bytes);
        if (status == ERROR_SUCCESS) {
            // RegGetValueW ends the text with a NUL; a box cannot show more than what precedes one.
            return std::wstring(buffer.data());
        }
        if (IsMissing(status))
            return std::wstring();
        if (status != ERROR_MORE_DATA)
            return std::nullopt;
        buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    }
    return std::nullopt;
}

} // namespace tarnwick
