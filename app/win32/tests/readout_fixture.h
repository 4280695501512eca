// The read buttons' and the follow mode's tests: the real window beside the stand-in module as a
// separate process, with the message boxes watched.
#pragma once

#include "app/win32/tests/window_fixture.h"
#include "simlink/fsuipc.h"
#include "testing/win32/message_box_watch.h"
#include "testing/win32/standin_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::test {

using Texts = std::vector<std::wstring>;

inline const std::wstring kConnect =
    L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
    L"WideClient (make sure FS is running and FSUIPC.dll is installed)";
inline const std::wstring kReading = L"Reading: Call cannot execute, link not Open";

class ReadoutTest : public WindowTest {
protected:
    void StartModule(const std::string& arguments) {
        std::string ready;
        ASSERT_TRUE(standin.Start(arguments, ready)) << ready;
    }
    // Opens the window with a speed of 250 and 30 miles to go.
    void OpenWith(wchar_t separator) {
        Open(memory, separator);
        window->SetInputText(Field::txtSpeed, L"250");
        window->SetInputText(Field::txtMilesRemaining, L"30");
    }
    void Choose(ControlId option) {
        SendMessageW(Box(option), BM_CLICK, 0, 0);
        Settle();
    }
    // The read has ended, boxes and all, when this returns.
    void Press(ControlId button) {
        SendMessageW(Box(button), BM_CLICK, 0, 0);
        WaitForReads();
    }
    static bool LinkOpen() {
        return GlobalFindAtomA(BlockName(GetCurrentProcessId()).c_str()) != 0;
    }
    static bool AnyModule() {
        return FindWindowA("UIPCMAIN", nullptr) != nullptr ||
               FindWindowA("FS98MAIN", nullptr) != nullptr;
    }

    StandinProcess standin;
    MessageBoxWatch watch;
};

} // namespace tarnwick::test
