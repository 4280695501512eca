// A registry value set or removed for one test and put back as it was afterwards.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::test {

struct RawValue {
    DWORD type;
    std::vector<BYTE> bytes;
};

RawValue TextValue(const std::wstring& text); // REG_SZ with its terminating NUL

class RegistryOverride {
public:
    // Gives HKLM\`key`\`name` the `value`, or removes it when there is none.
    RegistryOverride(const std::wstring& key, const std::wstring& name,
                     std::optional<RawValue> value);
    ~RegistryOverride();
    RegistryOverride(const RegistryOverride&) = delete;
    RegistryOverride& operator=(const RegistryOverride&) = delete;

    // False when the machine's registry could not be changed (no administrator rights).
    bool Ok() const { return ok_; }

private:
    std::wstring key_;
    std::wstring name_;
    std::optional<RawValue> previous_;
    bool createdKey_ = false;
    bool ok_ = false;
};

} // namespace tarnwick::test
