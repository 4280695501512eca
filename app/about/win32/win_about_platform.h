// The About platform on Windows: the registry in its single-byte forms, the file system and
// CreateProcessW.
#pragma once

#include "app/about/about_platform.h"

namespace tarnwick {

class WinAboutPlatform : public AboutPlatform {
public:
    bool OpenKey(RegistryRoot root, const std::string& path, RegistryKey& key) override;
    bool QueryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                    std::span<std::uint8_t> buffer, std::uint32_t& size) override;
    void CloseKey(RegistryKey key) override;
    std::wstring FromSystemCodePage(std::string_view bytes) override;
    bool FileExists(const std::wstring& path) override;
    // Starts exactly the file at `path`: never a command line that could be split at a space.
    bool StartProgram(const std::wstring& path) override;
};

} // namespace tarnwick
