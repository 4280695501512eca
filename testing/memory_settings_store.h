// The settings store as a map, for tests; its switches make reads or writes fail.
#pragma once

#include "settings/settings_store.h"

#include <map>
#include <tuple>

namespace tarnwick {

// Keeps settings in a map keyed by application, section and key, so equal keys in different
// sections stay apart. The map and both switches are public, so a test can fill or inspect the
// values directly, even while calls are made to fail.
class MemorySettingsStore : public SettingsStore {
public:
    using Address = std::tuple<std::wstring, std::wstring, std::wstring>;

    bool Save(const std::wstring& application, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) override {
        // A refused write leaves the earlier value in place.
        if (failWrites)
            return false;
        values[{application, section, key}] = value;
        return true;
    }

    std::optional<std::wstring> Load(const std::wstring& application, const std::wstring& section,
                                     const std::wstring& key) override {
        if (failReads)
            return std::nullopt;
        const auto found = values.find({application, section, key});
        // A missing entry loads as an empty string; nullopt is kept for a failed read.
        return found == values.end() ? std::wstring() : found->second;
    }

    void SetFailing(bool failing) { failReads = failWrites = failing; }

    std::map<Address, std::wstring> values;
    bool failReads = false;
    bool failWrites = false;
};

} // namespace tarnwick
