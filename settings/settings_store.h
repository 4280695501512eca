// Where the last settings are kept: text values addressed by application, section and key.
#pragma once

#include <optional>
#include <string>

namespace tarnwick {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // True once the value is written for good: a process killed right after still has it.
    virtual bool Save(const std::wstring& application, const std::wstring& section,
                      const std::wstring& key, const std::wstring& value) = 0;

    // The stored text; "" when the value, section or application is missing; nothing when the
    // store holds a value but cannot give it, so that a caller need not write over it.
    virtual std::optional<std::wstring>
    Load(const std::wstring& application, const std::wstring& section, const std::wstring& key) = 0;
};

} // namespace tarnwick
