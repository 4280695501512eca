// Stands in for the system-information tool in tests: appends one line on how it was started
// (its own path, the show command it was given, its command line) to the file named by
// TARNWICK_PROBE_LOG, then releases the semaphore named by TARNWICK_PROBE_SIGNAL and ends.
#include "win32/unique_handle.h"

#include <windows.h>

#include <string>

namespace {

using tarnwick::UniqueKernelHandle;

std::wstring Environment(const wchar_t* name) {
    std::wstring value(32768, L'\0');
    const DWORD length =
        GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::wstring HowStarted() {
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const std::wstring show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0
                                  ? std::to_wstring(startup.wShowWindow)
                                  : std::wstring(L"-");
    return self + L"|" + show + L"|" + GetCommandLineW() + L"\n";
}

bool AppendLine(const std::wstring& logPath, const std::wstring& line) {
    const UniqueKernelHandle file(CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
    if (!file)
        return false;
    const int length = static_cast<int>(line.size());
    std::string bytes(static_cast<std::size_t>(length) * 4, '\0');
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, line.data(), length, bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr)));
    DWORD written = 0;
    return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) != FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const bool logged = AppendLine(Environment(L"TARNWICK_PROBE_LOG"), HowStarted());
    const UniqueKernelHandle signal(OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE,
                                                   Environment(L"TARNWICK_PROBE_SIGNAL").c_str()));
    if (signal)
        ReleaseSemaphore(signal.Get(), 1, nullptr);
    return logged ? 0 : 1;
}
