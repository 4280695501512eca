// The descent plan window in Tarnwick.exe as its own process, watched from this one: hidden by
// the user's Esc, F3, Alt+F4 or close box it gives the keyboard back to the main window, and a
// flood of constraint lines leaves it answering.
#include "app/form/plan_form.h"
#include "app/win32/plan_window.h"
#include "app/win32/tests/program_process.h"
#include "testing/win32/foreign_window_process.h"
#include "testing/win32/window_test_support.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <utility>

namespace tarnwick::test {
namespace {

// The active window and the focus of the thread that owns `window`, as the system tells another
// process.
struct Keyboard {
    HWND foreground;
    HWND active;
    HWND focus;
};

Keyboard KeyboardOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return {GetForegroundWindow(), info.hwndActive, info.hwndFocus};
}

// Until `window`'s thread has `window` active, in front, with the focus in `focus`; a few seconds
// at most. Messages sent to this thread meanwhile are taken, as a window manager's word needs.
bool UntilKeyboardIn(HWND window, HWND focus) {
    return WaitTakingSentMessages(
        [&] {
            const Keyboard now = KeyboardOf(window);
            return now.foreground == window && now.active == window && now.focus == focus;
        },
        5000);
}

std::string Describe(HWND window) {
    if (window == nullptr)
        return "none";
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    const int id = GetDlgCtrlID(window);
    const std::wstring text(name);
    return std::string(text.begin(), text.end()) + " " + std::to_string(id);
}

struct HideCase {
    const char* name;
    // Hides the plan window as the user does; it is in front with the focus in it.
    void (*hide)(HWND plan);
};

struct HideScene {
    const char* name;
    // After F3 the pilot went to another program and came back by a click on the plan window:
    // the other program's window now lies between the plan window and the main one.
    bool anotherProgramBetween;
};

using HideParam = std::tuple<HideScene, HideCase>;

class PlanHiddenInTheProgram : public ProgramTest, public testing::WithParamInterface<HideParam> {
protected:
    ForeignWindowProcess other;
};

// The focus is put in the speed box by Tab, as the user would, before F3 opens the plan.
TEST_P(PlanHiddenInTheProgram, GivesTheKeyboardBackToTheMainWindowWhereItWas) {
    const auto& [scene, command] = GetParam();
    Program program;
    ASSERT_TRUE(program.Started());
    HWND main = program.Window();
    ASSERT_NE(main, nullptr);
    MakeForeground(main);
    ASSERT_TRUE(UntilKeyboardIn(main, program.Box(ControlId::txtMilesRemaining)));
    PressKeys({VK_TAB});
    HWND speed = program.Box(ControlId::txtSpeed);
    ASSERT_TRUE(UntilKeyboardIn(main, speed)) << Describe(KeyboardOf(main).focus);

    PressKeys({VK_F3});
    HWND plan = nullptr;
    ASSERT_TRUE(WaitTakingSentMessages(
        [&] { return (plan = ProgramWindow(program.ProcessId(), PlanWindow::kClassName)); }, 5000));
    HWND constraints = GetDlgItem(plan, static_cast<int>(PlanControlId::txtConstraints));
    ASSERT_TRUE(UntilKeyboardIn(plan, constraints)) << Describe(KeyboardOf(plan).focus);
    if (scene.anotherProgramBetween) {
        std::string ready;
        ASSERT_TRUE(other.Start(ready)) << ready;
        ASSERT_TRUE(WaitTakingSentMessages([&] { return other.IsForeground(); }, 5000));
        HWND status = GetDlgItem(plan, static_cast<int>(PlanControlId::lblStatus));
        ClickAt(status, 0.9);
        ASSERT_TRUE(UntilKeyboardIn(plan, constraints)) << Describe(KeyboardOf(plan).foreground);
    }

    command.hide(plan);
    ASSERT_TRUE(WaitTakingSentMessages([&] { return !IsWindowVisible(plan); }, 5000));
    const bool back = UntilKeyboardIn(main, speed);
    const Keyboard now = KeyboardOf(main);
    EXPECT_TRUE(back) << "in front: " << Describe(now.foreground)
                      << "; active: " << Describe(now.active) << "; focus: " << Describe(now.focus);
    // And the keyboard works there: a digit typed goes into the speed box.
    PressKeys({'7'});
    EXPECT_TRUE(WaitTakingSentMessages(
        [&] {
            wchar_t text[16] = {};
            SendMessageW(speed, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
            return std::wstring(text).find(L'7') != std::wstring::npos;
        },
        5000));
    program.Kill();
}

INSTANTIATE_TEST_SUITE_P(
    UsersCommand, PlanHiddenInTheProgram,
    testing::Combine(testing::Values(HideScene{"RightAfterF3", false},
                                     HideScene{"BackFromAnotherProgram", true}),
                     testing::Values(HideCase{"Esc", [](HWND) { PressKeys({VK_ESCAPE}); }},
                                     HideCase{"F3", [](HWND) { PressKeys({VK_F3}); }},
                                     HideCase{"AltF4",
                                              [](HWND) {
                                                  PressKeys({VK_MENU, VK_F4});
                                              }},
                                     // What a click on the close box sends.
                                     HideCase{"CloseBox",
                                              [](HWND plan) {
                                                  PostMessageW(plan, WM_SYSCOMMAND, SC_CLOSE, 0);
                                              }})),
    [](const testing::TestParamInfo<HideParam>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// 5,000 constraint lines, each a fix of its own a mile farther out: far more than the box takes
// from the keyboard, and than the plan reads.
std::wstring FiveThousandLines() {
    std::wstring text;
    for (int line = 1; line <= 5000; ++line) {
        if (line > 1)
            text += L"\r\n";
        text += L"FIX" + std::to_wstring(line) + L" " + std::to_wstring(10 + line) + L" 3000A";
    }
    return text;
}

// Lines 1 to 9 are 13 characters, 10 to 89 14, 90 to 99 15, 100 to 989 16, each after the
// first with its CR LF: through line k of the 16-character ones, 1387 + 16 (k - 99) + 2 (k - 1)
// = 18 k - 199, within 16,000 up to k = 899, 15,983 characters.
constexpr int kWholeLinesWithin16000 = 15983;
constexpr wchar_t kFloodStatus[] = L"Line 101 not understood: at most 100 constraints \u2014 Only "
                                   L"the first 16,000 characters were "
                                   L"kept";

// A window answers when a message sent to it comes back within a second and a half.
bool Answers(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1500, &result) != 0;
}

std::wstring StatusOf(HWND plan) {
    wchar_t text[256] = {};
    GetDlgItemTextW(plan, static_cast<int>(PlanControlId::lblStatus), text,
                    static_cast<int>(std::size(text)));
    return text;
}

// With figures to work out: the plan is worked out, not only read, at every change.
class PlanFloodInTheProgram : public ProgramTest {
protected:
    void SetUp() override {
        for (const auto& [key, value] :
             {std::pair{L"milesremaining", L"120"}, std::pair{L"speed", L"450"},
              std::pair{L"altitudenow", L"35000"}, std::pair{L"altitudetarget", L"3000"}})
            ASSERT_TRUE(registry.Save(L"Tarnwick", L"lastsettings", key, value));
        ASSERT_TRUE(registry.Save(L"Tarnwick", L"plan", L"shown", L"1"));
    }
};

TEST_F(PlanFloodInTheProgram, FiveThousandStoredLinesLeaveItAnswering) {
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"plan", L"constraints", FiveThousandLines()));
    Program program;
    ASSERT_TRUE(program.Started());
    HWND plan = nullptr;
    ASSERT_TRUE(WaitTakingSentMessages(
        [&] { return (plan = ProgramWindow(program.ProcessId(), PlanWindow::kClassName)); },
        10000));
    EXPECT_TRUE(Answers(plan));
    EXPECT_TRUE(Answers(program.Window()));
    HWND box = GetDlgItem(plan, static_cast<int>(PlanControlId::txtConstraints));
    EXPECT_TRUE(Answers(box));
    EXPECT_EQ(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0), LRESULT(kWholeLinesWithin16000));
    EXPECT_EQ(StatusOf(plan), kFloodStatus);
    program.Kill();
}

// As another program would set it, past the box's limit: cut as a paste is.
TEST_F(PlanFloodInTheProgram, FiveThousandLinesSetByAMessageLeaveItAnswering) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND plan = nullptr;
    ASSERT_TRUE(WaitTakingSentMessages(
        [&] { return (plan = ProgramWindow(program.ProcessId(), PlanWindow::kClassName)); },
        10000));
    HWND box = GetDlgItem(plan, static_cast<int>(PlanControlId::txtConstraints));
    const std::wstring text = FiveThousandLines();
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                  SMTO_NORMAL, 20000, &result),
              0);
    EXPECT_TRUE(Answers(plan));
    EXPECT_TRUE(Answers(program.Window()));
    EXPECT_EQ(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0), LRESULT(kWholeLinesWithin16000))
        << "cut at the end of its last whole line";
    EXPECT_EQ(StatusOf(plan), kFloodStatus);
    program.Kill();
}

} // namespace
} // namespace tarnwick::test
