// What the About dialog's System Info command needs of the platform: read the registry, test for a
// file, start a program.
#pragma once

#include "base/unique_resource.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

enum class RegistryRoot { LocalMachine };

// A key the platform has opened; meaningful only to the platform that returned it.
using RegistryKey = std::uintptr_t;

// The registry's value types that System Info tells apart.
inline constexpr std::uint32_t kRegistryText = 1;   // REG_SZ
inline constexpr std::uint32_t kRegistryNumber = 4; // REG_DWORD

class AboutPlatform {
public:
    virtual ~AboutPlatform() = default;

    // Opens `path` under `root` for querying values. False when it cannot be opened.
    virtual bool OpenKey(RegistryRoot root, const std::string& path, RegistryKey& key) = 0;

    // Reads the value `name` into `buffer`. On entry `size` is the number of bytes the caller
    // announces; on success it is the number of bytes the value holds. A value longer than the
    // announced size is not read: false.
    virtual bool QueryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                            std::span<std::uint8_t> buffer, std::uint32_t& size) = 0;

    virtual void CloseKey(RegistryKey key) = 0;

    // Registry texts arrive as bytes in the system's ANSI code page.
    virtual std::wstring FromSystemCodePage(std::string_view bytes) = 0;

    // True when `path` names a file (not a folder).
    virtual bool FileExists(const std::wstring& path) = 0;

    // Starts the program at `path` in a normal window with the focus and does not wait for it.
    virtual bool StartProgram(const std::wstring& path) = 0;
};

// A key the platform opened, closed by it when the owner goes, so that no return path can leave a
// key open.
struct OpenedKeyTraits {
    using Value = RegistryKey;
    static constexpr Value Empty() { return 0; }
    static constexpr bool IsValid(Value key) { return key != 0; }
    void Release(Value key) const {
        if (platform != nullptr)
            platform->CloseKey(key);
    }
    AboutPlatform* platform = nullptr;
};
using OpenedKey = UniqueResource<OpenedKeyTraits>;

} // namespace tarnwick
