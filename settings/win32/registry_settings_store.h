// The settings store in the user's registry: HKCU\Software\<application>\<section>, one REG_SZ per
// key.
#pragma once

#include "settings/settings_store.h"

namespace tarnwick {

// Holds no handle: each call opens and closes what it needs, so nothing outlives a call.
class RegistrySettingsStore : public SettingsStore {
public:
    bool Save(const std::wstring& application, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) override;
    std::optional<std::wstring> Load(const std::wstring& application, const std::wstring& section,
                                     const std::wstring& key) override;
};

} // namespace tarnwick
