// What the Windows benchmarks share beside their rows: CPU times, also of a Unix process under
// Wine, and a measured program started in a process of its own.
#pragma once

#include "bench/win32/bench_rows.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace tarnwick {

inline double CpuMs(const FILETIME& kernel, const FILETIME& user) {
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0; // 100 ns ticks
}

// A small file's bytes; empty when it cannot be read.
inline std::string FileBytes(const std::wstring& path) {
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (file && ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

inline bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine tells another process's CPU time only roughly, so there it is read from the Unix process
// that runs the program, on the drive that Wine gives the Unix root: the one whose first argument
// ends in `\\name` (or `/name`, for Wine's own wineserver).
inline std::optional<double> UnixProcessCpuMs(const std::wstring& name) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<double> cpu;
    do {
        const std::wstring folder = found.cFileName;
        if (folder.find_first_not_of(L"0123456789") != std::wstring::npos)
            continue;
        const std::string command = FileBytes(L"Z:\\proc\\" + folder + L"\\cmdline");
        const std::string first = command.substr(0, command.find('\0'));
        const std::string narrow(name.begin(), name.end());
        const std::size_t at = first.size() - std::min(first.size(), narrow.size());
        if (at == 0 || (first[at - 1] != '\\' && first[at - 1] != '/') ||
            _stricmp(first.c_str() + at, narrow.c_str()) != 0)
            continue;
        // After the name in parentheses: state, then ten fields, then user and system ticks.
        const std::string stat = FileBytes(L"Z:\\proc\\" + folder + L"\\stat");
        const std::size_t afterName = stat.rfind(')');
        if (afterName == std::string::npos)
            continue;
        unsigned long long user = 0, system = 0;
        if (std::sscanf(stat.c_str() + afterName + 1,
                        " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                        &system) == 2)
            cpu = static_cast<double>(user + system) * 10.0; // 100 ticks a second
    } while (!cpu && FindNextFileW(search, &found));
    FindClose(search);
    return cpu;
}

// A program of the measured pair, started and run until it is shown and waits for input.
class Program {
public:
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Program() = default;
    ~Program() { Close(); }

    // Milliseconds from the start until the program's window is shown and it waits for input;
    // nothing when it never got there.
    std::optional<double> Start(const std::wstring& path, const std::wstring& arguments = L"") {
        std::wstring commandLine = L"\"" + path + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        const double started = NowMs();
        if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info))
            return std::nullopt;
        process_ = UniqueKernelHandle(info.hProcess);
        name_ = path.substr(path.find_last_of(L"\\/") + 1);
        CloseHandle(info.hThread);
        id_ = info.dwProcessId;
        if (WaitForInputIdle(process_.Get(), 20000) != 0)
            return std::nullopt;
        for (int tries = 0; (window_ = ShownWindow()) == nullptr; ++tries) {
            if (tries == 20000)
                return std::nullopt;
            Sleep(0);
        }
        return NowMs() - started;
    }

    double PeakWorkingSetMb() const {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        if (!GetProcessMemoryInfo(process_.Get(), &counters, sizeof counters))
            return 0;
        return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
    }

    // All its threads' CPU time so far.
    inline double CpuMs() const {
        if (UnderWine())
            return UnixProcessCpuMs(name_).value_or(0);
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(process_.Get(), &created, &exited, &kernel, &user))
            return 0;
        return tarnwick::CpuMs(kernel, user);
    }

    HWND Window() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }

    // Closes its window as a user would, and waits for the end.
    void Close() {
        if (!process_)
            return;
        if (window_ != nullptr)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.Get(), 10000) != WAIT_OBJECT_0)
            TerminateProcess(process_.Get(), 1);
        process_.Reset();
        window_ = nullptr;
    }

private:
    HWND ShownWindow() const {
        struct Search {
            DWORD id;
            HWND found;
        } search{id_, nullptr};
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
                auto& wanted = *reinterpret_cast<Search*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner != wanted.id || !IsWindowVisible(window))
                    return TRUE;
                wanted.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    UniqueKernelHandle process_;
    std::wstring name_;
    DWORD id_ = 0;
    HWND window_ = nullptr;
};

} // namespace tarnwick
