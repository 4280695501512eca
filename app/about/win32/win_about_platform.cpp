// The registry, file and process calls behind System Info.
#include "app/about/win32/win_about_platform.h"

#include "win32/unique_handle.h"

#include <windows.h>

#include <climits>

namespace tarnwick {
namespace {

// The switch has no default, so a compiler can warn when a new root lacks its case; the last
// return covers values outside the enum.
HKEY RootKey(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

HKEY ToHkey(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

} // namespace

// The key is written only on success, and the caller then has to hand it to CloseKey. The access
// asked for allows reading values and nothing more.
bool WinAboutPlatform::OpenKey(RegistryRoot root, const std::string& path, RegistryKey& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(RootKey(root), path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    key = reinterpret_cast<RegistryKey>(opened);
    return true;
}

bool WinAboutPlatform::QueryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                                  std::span<std::uint8_t> buffer, std::uint32_t& size) {
    DWORD valueType = 0;
    // Never offers more room than the buffer has: a size of 2000 with a 1024-byte buffer becomes
    // 1024.
    DWORD valueSize = size <= buffer.size() ? size : static_cast<DWORD>(buffer.size());
    const LSTATUS status =
        RegQueryValueExA(ToHkey(key), name.c_str(), nullptr, &valueType, buffer.data(), &valueSize);
    // A value too long for the buffer also ends here, with the caller's type and size left as they
    // were.
    if (status != ERROR_SUCCESS)
        return false;
    type = valueType;
    size = valueSize;
    return true;
}

void WinAboutPlatform::CloseKey(RegistryKey key) {
    RegCloseKey(ToHkey(key));
}

std::wstring WinAboutPlatform::FromSystemCodePage(std::string_view bytes) {
    // The conversion takes its length as an int and fails on a length of 0, so both cases are
    // settled first.
    if (bytes.empty() || bytes.size() > INT_MAX)
        return {};
    const int byteCount = static_cast<int>(bytes.size());
    // The first call only counts the wide characters, the second fills them in. With an explicit
    // byte count no terminator is needed, and nulls inside the bytes are converted like other
    // characters.
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteCount, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteCount, text.data(), length);
    return text;
}

bool WinAboutPlatform::FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WinAboutPlatform::StartProgram(const std::wstring& path) {
    if (path.empty())
        return false;
    // The application name decides what runs; the quoted command line only tells the program
    // its own name, as a shell would.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the local string's own buffer and
    // not a constant.
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started))
        return false;
    // The process handle is still held during the call below, so the process id cannot pass to
    // another process before it is used.
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    // The user asked for the tool: let its window come to the front over ours.
    AllowSetForegroundWindow(started.dwProcessId);
    return true;
}

} // namespace tarnwick
