// The registry lookups behind System Info.
#include "app/about/sys_info.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace tarnwick {
namespace {

// Everything up to the point where the tool is started or given up on; false means "unavailable".
bool FindAndStartSysInfo(AboutPlatform& platform) {
    std::wstring path;
    bool faulted = false;
    if (GetKeyValue(platform, RegistryRoot::LocalMachine, kSysInfoKey, kSysInfoValue, path,
                    faulted))
        // This key names the program itself; a value that is no text leaves no path to start.
        return !path.empty() && platform.StartProgram(path);
    if (faulted)
        return false;
    if (!GetKeyValue(platform, RegistryRoot::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue,
                     path, faulted))
        return false;
    path += kSysInfoProgram;
    return platform.FileExists(path) && platform.StartProgram(path);
}

} // namespace

bool GetKeyValue(AboutPlatform& platform, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::wstring& KeyVal, bool& Faulted) {
    Faulted = false;
    RegistryKey handle{};
    if (!platform.OpenKey(KeyRoot, KeyName, handle)) {
        KeyVal.clear();
        return false;
    }
    const OpenedKey key(handle, {&platform});

    std::array<std::uint8_t, kKeyValueBufferBytes> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kKeyValueBufferBytes;
    if (!platform.QueryValue(key.Get(), SubKeyRef, type, buffer, size)) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) {
        Faulted = true;
        return false;
    }
    // The platform cannot have written more than it was given; never trust it to say so.
    std::size_t length = std::min<std::size_t>(size, buffer.size());
    if (buffer[length - 1] == 0)
        --length;

    if (type == kRegistryText) {
        KeyVal = platform.FromSystemCodePage(
            std::string_view(reinterpret_cast<const char*>(buffer.data()), length));
    } else if (type == kRegistryNumber) {
        // No lookup here wants a number; as no text, it can never be taken for a program's path.
        KeyVal.clear();
    }
    return true;
}

void StartSysInfo(AboutPlatform& platform, MessageBoxPort& messageBox) {
    if (!FindAndStartSysInfo(platform))
        messageBox.Show(kSysInfoUnavailable);
}

} // namespace tarnwick
