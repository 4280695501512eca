// Tarnwick.exe as its own process: how it ends, and what the registry holds when it is killed.
#include "app/win32/tests/program_process.h"
#include "testing/win32/window_test_support.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// The box has handled the character, and with it its change, when SendMessage returns.
TEST_F(ProgramTest, AProgramKilledRightAfterAKeystrokeHasItsTextStored) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND speed = program.Box(ControlId::txtSpeed);
    ASSERT_NE(speed, nullptr);
    SendMessageW(speed, WM_CHAR, L'2', 1);
    SendMessageW(speed, WM_CHAR, L'5', 1);
    program.Kill();
    EXPECT_EQ(Stored(L"speed"), L"25");
    EXPECT_EQ(Stored(L"milesremaining"), L"");
}

TEST_F(ProgramTest, FileExitByItsAccessKeysEndsTheProgram) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    MakeForeground(window);
    TypeText(L"42");
    PressKeys({VK_MENU, 'F'});
    PressKeys({'X'});
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(Stored(L"milesremaining"), L"42");
}

TEST_F(ProgramTest, TheCloseBoxEndsTheProgramNormally) {
    Program program;
    ASSERT_TRUE(program.Started());
    PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(Stored(L"speed"), L"");
}

} // namespace
} // namespace tarnwick::test
