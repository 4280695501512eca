// Tarnwick.exe as its own process for a test, and a fixture that keeps the user's stored inputs
// out of the test's way.
#pragma once

#include "app/form/main_design.h"
#include "app/win32/main_window.h"
#include "app/win32/tests/user_settings_aside.h"
#include "settings/win32/registry_settings_store.h"
#include "testing/win32/child_process.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace tarnwick::test {

// The window of `className` that a process shows, if any.
inline HWND ProgramWindow(DWORD processId, const wchar_t* className) {
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found;
    } search{processId, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (process == s->process && std::wstring(name) == s->className)
                s->found = window;
            return s->found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class Program {
public:
    // Starts Tarnwick.exe, built beside this test, and waits until its window exists.
    Program() {
        started_ = process_.Start(TestProgramFolder() + L"Tarnwick.exe");
        process_.WaitUntilIdle();
    }

    bool Started() const { return started_; }
    DWORD ProcessId() const { return process_.Id(); }

    HWND Window() const { return ProgramWindow(process_.Id(), MainWindow::kClassName); }

    // The child box with this id.
    HWND Box(ControlId id) const { return GetDlgItem(Window(), static_cast<int>(id)); }

    // Its exit code; 259 (STILL_ACTIVE) when it still runs after half a minute, so that a
    // program that hangs fails its test instead of hanging it.
    DWORD WaitForExit() const { return process_.WaitForExit(30000).value_or(STILL_ACTIVE); }
    bool Running() const { return process_.Running(); }
    void Kill() { process_.Kill(); }

private:
    ChildProcess process_;
    bool started_ = false;
};

class ProgramTest : public testing::Test {
protected:
    std::optional<std::wstring> Stored(const wchar_t* key) {
        return registry.Load(L"Tarnwick", L"lastsettings", key);
    }

    UserSettingsAside userSettings;
    RegistrySettingsStore registry;
};

} // namespace tarnwick::test
