// Tarnwick.exe as its own process with a module running: the link a read leaves open is released
// however the program ends normally, so its global atom does not outlive it.
#include "app/win32/tests/program_process.h"
#include "simlink/fsuipc.h"
#include "testing/win32/standin_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tarnwick::test {
namespace {

struct Ending {
    const char* name;
    std::function<void(Program&)> end;
    bool atomLeft;
};

// The two ways a user ends the program, both of which release the link.
const Ending kFileExit{"FileExit",
                       [](Program& program) {
                           PostMessageW(program.Window(), WM_COMMAND,
                                        MAKEWPARAM(int(MenuId::mnuExit), 0), 0);
                       },
                       false};
const Ending kCloseBox{
    "CloseBox",
    [](Program& program) { PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); }, false};

// Tarnwick.exe beside a running module, and the name of the atom its link would hold.
class WithModule : public ProgramTest {
protected:
    // The stand-in's command line.
    virtual const char* Module() const { return "--hidden"; }
    void SetUp() override {
        std::string ready;
        ASSERT_TRUE(standin.Start(Module(), ready)) << ready;
        started.emplace(); // the program starts once the module is up
        ASSERT_TRUE(program().Started());
        window = program().Window();
        ASSERT_NE(window, nullptr);
        atomName = BlockName(program().ProcessId());
    }
    Program& program() { return *started; }
    bool AtomHeld() const { return GlobalFindAtomA(atomName.c_str()) != 0; }

    StandinProcess standin;
    std::optional<Program> started;
    HWND window = nullptr;
    std::string atomName;
};

class ProgramLinkTest : public WithModule, public testing::WithParamInterface<Ending> {};

TEST_P(ProgramLinkTest, TheLastReadsAtomGoesWithTheProgram) {
    // A press of the distance button; its button is enabled again once the read has ended.
    HWND button = program().Box(ControlId::btnReadFSDistance);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(int(ControlId::btnReadFSDistance), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    for (int round = 0; round < 500 && !IsWindowEnabled(button); ++round)
        Sleep(20);
    ASSERT_TRUE(AtomHeld()) << "the read left its link open";
    EXPECT_EQ(Stored(L"milesremaining"), L"25");

    GetParam().end(program());
    program().WaitForExit();
    const ATOM left = GlobalFindAtomA(atomName.c_str());
    EXPECT_EQ(left != 0, GetParam().atomLeft);
    if (left != 0)
        GlobalDeleteAtom(left);
}

// Following keeps a link open; closing the window closes it.
TEST_F(WithModule, ClosingWhileFollowingLeavesNoAtom) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(int(MenuId::mnuFollow), 0), 0);
    for (int round = 0; round < 200 && !AtomHeld(); ++round)
        Sleep(50);
    ASSERT_TRUE(AtomHeld()) << "following opened the link";

    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program().WaitForExit(), 0u);
    EXPECT_FALSE(AtomHeld());
}

// A module that stalls every request past the link's 2 s timeout, and a read waiting on it.
class WithStalledModule : public WithModule, public testing::WithParamInterface<Ending> {
protected:
    const char* Module() const override { return "--hidden --stall-ms=3000"; }
};

// The window is gone while the stalled send still runs (the link still holds its atom and the
// process is still there), and only then does the process end, its link closed.
TEST_P(WithStalledModule, TheWindowGoesAtOnceAndTheLinkAfterIt) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(int(ControlId::btnReadFSDistance), BN_CLICKED),
                 reinterpret_cast<LPARAM>(program().Box(ControlId::btnReadFSDistance)));
    for (int round = 0; round < 200 && !AtomHeld(); ++round)
        Sleep(10);
    ASSERT_TRUE(AtomHeld()) << "the read is waiting on the module";

    GetParam().end(program());
    for (int round = 0; round < 500 && IsWindow(window); ++round)
        Sleep(2);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(program().Running()) << "the stalled send is still under way";
    EXPECT_TRUE(AtomHeld()) << "and its link with it";

    EXPECT_EQ(program().WaitForExit(), 0u);
    EXPECT_FALSE(AtomHeld()) << "the link was closed before the process ended";
}

INSTANTIATE_TEST_SUITE_P(Endings, WithStalledModule, testing::Values(kFileExit, kCloseBox),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(
    Endings, ProgramLinkTest,
    testing::Values(kFileExit, kCloseBox,
                    // The check's own check: a killed program cannot release the atom.
                    Ending{"Killed", [](Program& program) { program.Kill(); }, true}),
    [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick::test
