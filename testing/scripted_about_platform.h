// The About platform for tests: a registry, files and programs as a test sets them up, with a
// record of every call that matters.
#pragma once

#include "app/about/about_platform.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

struct ScriptedValue {
    ScriptedValue() = default;
    ScriptedValue(std::uint32_t type, std::string bytes) : type(type), bytes(std::move(bytes)) {}

    std::uint32_t type = kRegistryText;
    std::string bytes; // as stored, terminating NUL included when there is one
};

class ScriptedAboutPlatform : public AboutPlatform {
public:
    // HKEY_LOCAL_MACHINE: key path → value name → value.
    std::map<std::string, std::map<std::string, ScriptedValue>> keys;
    // The files that exist; each of them can also be started.
    std::set<std::wstring> files;

    std::vector<std::string> keysOpened; // every open attempt, in order
    std::vector<std::wstring> existenceTests;
    std::vector<std::wstring> started;
    int badCloses = 0; // closes of a key that is not open

    bool OpenKey(RegistryRoot, const std::string& path, RegistryKey& key) override {
        keysOpened.push_back(path);
        if (!keys.contains(path))
            return false;
        key = nextKey_++;
        open_[key] = path;
        return true;
    }

    bool QueryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                    std::span<std::uint8_t> buffer, std::uint32_t& size) override {
        const auto& values = keys.at(open_.at(key));
        const auto value = values.find(name);
        if (value == values.end())
            return false;
        const auto& bytes = value->second.bytes;
        if (bytes.size() > size || bytes.size() > buffer.size()) {
            size = static_cast<std::uint32_t>(bytes.size());
            return false;
        }
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        type = value->second.type;
        size = static_cast<std::uint32_t>(bytes.size());
        return true;
    }

    void CloseKey(RegistryKey key) override {
        if (open_.erase(key) == 0)
            ++badCloses;
    }

    // Latin-1, which keeps a test's bytes readable as the characters they stand for.
    std::wstring FromSystemCodePage(std::string_view bytes) override {
        std::wstring text;
        for (const char c : bytes)
            text += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return text;
    }

    bool FileExists(const std::wstring& path) override {
        existenceTests.push_back(path);
        return files.contains(path);
    }

    bool StartProgram(const std::wstring& path) override {
        if (!files.contains(path))
            return false;
        started.push_back(path);
        return true;
    }

    std::size_t KeysOpenNow() const { return open_.size(); }

private:
    RegistryKey nextKey_ = 1;
    std::map<RegistryKey, std::string> open_;
};

} // namespace tarnwick
