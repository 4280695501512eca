// Changing HKEY_LOCAL_MACHINE for a test, and undoing it.
#include "app/about/win32/tests/test_registry.h"

#include "win32/unique_handle.h"

namespace tarnwick::test {
namespace {

using UniqueKey = UniqueRegistryKey;

std::optional<RawValue> Read(HKEY key, const std::wstring& name) {
    DWORD type = 0;
    DWORD size = 0;
    // The first call passes no buffer and only asks for the size; the second fetches the data. A
    // failure of either is reported as no value.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    RawValue value{type, std::vector<BYTE>(size)};
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, value.bytes.data(), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    value.bytes.resize(size);
    return value;
}

bool Write(HKEY key, const std::wstring& name, const std::optional<RawValue>& value) {
    if (!value) {
        const LSTATUS status = RegDeleteValueW(key, name.c_str());
        // A value that was already absent counts as removed, so overriding or restoring to "none"
        // succeeds either way.
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    return RegSetValueExW(key, name.c_str(), 0, value->type, value->bytes.data(),
                          static_cast<DWORD>(value->bytes.size())) == ERROR_SUCCESS;
}

} // namespace

RawValue TextValue(const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    // Registry sizes are in bytes and include the NUL: "ab" takes (2 + 1) * 2 = 6 bytes.
    return {REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

RegistryOverride::RegistryOverride(const std::wstring& key, const std::wstring& name,
                                   std::optional<RawValue> value)
    : key_(key), name_(name) {
    HKEY raw = nullptr;
    DWORD disposition = 0;
    // Opens the key or creates it, and the disposition tells which, so the destructor knows
    // whether to remove the key. On failure ok_ stays false.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &raw,
                        &disposition) != ERROR_SUCCESS)
        return;
    const UniqueKey opened(raw);
    createdKey_ = disposition == REG_CREATED_NEW_KEY;
    // Must be read before the write below replaces it, as this is what the destructor puts back.
    previous_ = Read(opened.Get(), name);
    ok_ = Write(opened.Get(), name, value);
}

RegistryOverride::~RegistryOverride() {
    // A key made by the constructor is deleted along with its value, so there is no earlier value
    // to restore.
    if (createdKey_) {
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, key_.c_str());
        return;
    }
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_.c_str(), 0, KEY_SET_VALUE, &raw) != ERROR_SUCCESS)
        return;
    const UniqueKey opened(raw);
    // With no previous value, Write deletes the one the test set.
    Write(opened.Get(), name_, previous_);
}

} // namespace tarnwick::test
