// Tarnwick.exe as its own process for a test, and a fixture that keeps the user's stored inputs
// out of the test's way.
#pragma once

#include "app/main_window.h"
#include "app/tests/user_settings_aside.h"
#include "settings/registry_settings_store.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace tarnwick::test {

// Tarnwick.exe is built beside this test.
inline std::wstring ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program(path);
    return program.substr(0, program.find_last_of(L"\\/") + 1) + L"Tarnwick.exe";
}

// Owns the process and thread handles from construction to destruction. It can't be copied, since
// two owners would close the same handles.
class Program {
public:
    Program() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The quotes keep a path with spaces together as one argument. CreateProcessW may write
        // into its command line, so it gets this string's own buffer, not a literal.
        std::wstring command = L"\"" + ProgramPath() + L"\"";
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &info_);
        if (started_)
            WaitForInputIdle(info_.hProcess, INFINITE); // its window exists from here on
    }
    ~Program() {
        if (!started_)
            return;
        // A timeout of 0 only asks whether the process still runs, so one that has ended keeps its
        // own exit code.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return started_; }
    DWORD ProcessId() const { return info_.dwProcessId; }

    // Searches the top-level windows afresh on each call, so the result is null once the window is
    // gone. Process and class must both match, which passes over another running Tarnwick.
    HWND Window() const {
        struct Search {
            DWORD process;
            HWND found;
        } search{info_.dwProcessId, nullptr};
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto* s = reinterpret_cast<Search*>(param);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                wchar_t name[32] = {};
                GetClassNameW(window, name, 32);
                if (process == s->process && std::wstring(name) == MainWindow::kClassName)
                    s->found = window;
                // Returning FALSE ends the enumeration at the first match.
                return s->found == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The child box with this id.
    HWND Box(ControlId id) const { return GetDlgItem(Window(), static_cast<int>(id)); }

    // Waits without a limit, so the process must already be on its way to ending. After Kill the
    // code is 99.
    DWORD WaitForExit() const {
        WaitForSingleObject(info_.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

    void Kill() const {
        TerminateProcess(info_.hProcess, 99);
        // TerminateProcess only starts the ending; after this wait the process is really gone.
        WaitForSingleObject(info_.hProcess, INFINITE);
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

class ProgramTest : public testing::Test {
protected:
    std::optional<std::wstring> Stored(const wchar_t* key) {
        return registry.Load(L"Tarnwick", L"lastsettings", key);
    }

    // Declared before the registry store, so it is constructed first and destroyed last.
    UserSettingsAside userSettings;
    RegistrySettingsStore registry;
};

} // namespace tarnwick::test
