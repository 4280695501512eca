// System Info: finds the Windows system-information tool through the registry and starts it, or
// tells the user it is unavailable.
#pragma once

#include "app/about/about_platform.h"
#include "base/message_box.h"

#include <cstddef>
#include <string>

namespace tarnwick {

inline constexpr std::size_t kKeyValueBufferBytes = 1024;

inline constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoValue[] = "PATH";
inline constexpr char kSysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoFolderValue[] = "MSINFO";
inline constexpr wchar_t kSysInfoProgram[] = L"\\MSINFO32.EXE";
inline constexpr wchar_t kSysInfoUnavailable[] = L"System Information Is Unavailable At This Time";

// Reads the value `SubKeyRef` of key `KeyName` under `KeyRoot` into `KeyVal`; true when it was
// read. A key or value that cannot be read (one longer than the buffer included) gives "" and
// false. A value that was found but holds no bytes at all is a fault rather than a missing value:
// false with `Faulted` set, and the caller must not go on looking. A text value becomes `KeyVal`,
// a 32-bit number gives ""; any other type leaves `KeyVal` as it was.
bool GetKeyValue(AboutPlatform& platform, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::wstring& KeyVal, bool& Faulted);

// Starts the tool named by the first key as it stands, or else MSINFO32.EXE in the folder the
// second key names when that file exists; otherwise, or when anything on the way fails, shows
// that it is unavailable.
void StartSysInfo(AboutPlatform& platform, MessageBoxPort& messageBox);

} // namespace tarnwick
