// Tarnwick.exe as its own process with a module running: the link a read leaves open is released
// however the program ends normally, so its global atom does not outlive it.
#include "app/win32/tests/program_process.h"
#include "simlink/fsuipc.h"
#include "testing/win32/standin_process.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick::test {
namespace {

struct Ending {
    const char* name;
    std::function<void(Program&)> end;
    bool atomLeft;
};

class ProgramLinkTest : public ProgramTest, public testing::WithParamInterface<Ending> {};

TEST_P(ProgramLinkTest, TheLastReadsAtomGoesWithTheProgram) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden", ready)) << ready;
    Program program;
    ASSERT_TRUE(program.Started());
    HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    const std::string atomName = BlockName(program.ProcessId());

    // A press of the distance button; its button is enabled again once the read has ended.
    HWND button = program.Box(ControlId::btnReadFSDistance);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(int(ControlId::btnReadFSDistance), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    while (!IsWindowEnabled(button))
        Sleep(20);
    ASSERT_NE(GlobalFindAtomA(atomName.c_str()), 0) << "the read left its link open";
    EXPECT_EQ(Stored(L"milesremaining"), L"25");

    GetParam().end(program);
    program.WaitForExit();
    const ATOM left = GlobalFindAtomA(atomName.c_str());
    EXPECT_EQ(left != 0, GetParam().atomLeft);
    if (left != 0)
        GlobalDeleteAtom(left);
}

// Following keeps a link open; closing the window closes it.
TEST_F(ProgramTest, ClosingWhileFollowingLeavesNoAtom) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden", ready)) << ready;
    Program program;
    ASSERT_TRUE(program.Started());
    HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    const std::string atomName = BlockName(program.ProcessId());
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
    for (int round = 0; round < 200 && GlobalFindAtomA(atomName.c_str()) == 0; ++round)
        Sleep(50);
    ASSERT_NE(GlobalFindAtomA(atomName.c_str()), 0) << "following opened the link";

    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(GlobalFindAtomA(atomName.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ProgramLinkTest,
    testing::Values(Ending{"FileExit",
                           [](Program& program) {
                               PostMessageW(program.Window(), WM_COMMAND,
                                            MAKEWPARAM(int(MenuId::mnuExit), 0), 0);
                           },
                           false},
                    Ending{"CloseBox",
                           [](Program& program) {
                               PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
                           },
                           false},
                    // The check's own check: a killed program cannot release the atom.
                    Ending{"Killed", [](Program& program) { program.Kill(); }, true}),
    [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick::test
