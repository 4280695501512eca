// Opening and closing the link against the scripted module: the steps, the version exchange and
// its checks, every failure, and what is released.
#include "simlink/tests/link_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Calls = std::vector<std::string>;

TEST(OpenLink, TakesItsStepsInOrderAndSleepsOnceAfterAFullExchange) {
    ScriptedPort port;
    Fsuipc link(port);
    LinkResult result = LinkResult::BadData;

    ASSERT_TRUE(link.OpenLink(0, result));

    EXPECT_EQ(result, LinkResult::Okay);
    // The whole call list is compared, so an extra, missing or moved port call fails here. The
    // sleep after the send belongs to the successful exchange too; it is not a wait before a
    // retry.
    EXPECT_EQ(port.calls,
              (Calls{"FindWindow UIPCMAIN", "RegisterMessage FSASMLIB:IPC", "ProcessId",
                     "AddAtom FSASMLIB:IPC:1A4:1", "CreateMapping FSASMLIB:IPC:1A4:1 32768",
                     "MapView", "Send", "Sleep 100"}));
    const LinkState& state = link.State();
    EXPECT_TRUE(state.IsOpen());
    EXPECT_EQ(state.window, 0x1000u);
    EXPECT_EQ(state.message, 0xC0DEu);
    // The exchange uses the same block as later requests, so its three records must be gone before
    // the caller queues anything.
    EXPECT_EQ(state.next, 0u);
    EXPECT_EQ(link.QueuedReadCount(), 0u);
    EXPECT_EQ(state.moduleVersion, 0x19980005);
    // The simulator version loses its tag on the way in: a raw value of 0xFADE0006 is kept as 6.
    EXPECT_EQ(state.simVersion, 6u);
}

// Pins the exchange byte for byte. A read has a 16-byte header (identifier, offset, size, number
// in the list of reads) and then room for its data; a write has a 12-byte header and then the data
// itself.
TEST(OpenLink, ExchangeReadsBothVersionsAndWritesTheClientWord) {
    ScriptedPort port;
    Fsuipc link(port);
    LinkResult result;
    ASSERT_TRUE(link.OpenLink(0, result));
    ASSERT_EQ(port.blocksSent.size(), 1u);
    const std::vector<std::byte> expected = Bytes({
        1, 0, 0, 0, 0x04, 0x33, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // read 0x3304
        1, 0, 0, 0, 0x08, 0x33, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, // read 0x3308
        2, 0, 0, 0, 0x0A, 0x33, 0, 0, 2, 0, 0, 0, 0, 0,                   // write 0x330A
        0, 0, 0, 0,                                                       // terminator
    });
    // The records take 20 + 20 + 14 bytes and the terminator 4, which makes 58; what lies behind
    // them is not compared. The data spaces of the reads are still zero because this is the block
    // as sent, before the module's answer.
    EXPECT_EQ(std::vector(port.blocksSent[0].begin(), port.blocksSent[0].begin() + 58), expected);
    // Comparing the whole map also proves that opening writes nothing else to the simulator's
    // memory.
    EXPECT_EQ(port.memory.written,
              (std::map<std::int64_t, std::byte>{{0x330A, std::byte{0}}, {0x330B, std::byte{0}}}));
}

struct NameCase {
    std::uint32_t processId;
    const char* name;
};

class BlockNames : public testing::TestWithParam<NameCase> {};

// Atom and mapping have to carry the same name, so each process id is checked against both calls.
TEST_P(BlockNames, CarryTheProcessIdInUpperCaseHex) {
    ScriptedPort port;
    port.processId = GetParam().processId;
    Fsuipc link(port);
    LinkResult result;
    ASSERT_TRUE(link.OpenLink(0, result));
    // Positions 3 and 4 rest on the order of the steps: two lookups and the process id come first.
    // Another port call before the atom would shift both.
    EXPECT_EQ(port.calls[3], std::string("AddAtom ") + GetParam().name);
    EXPECT_EQ(port.calls[4], std::string("CreateMapping ") + GetParam().name + " 32768");
}

// The number has neither prefix nor leading zeros, so 0x1 gives a single digit, and it is
// unsigned, so 0xFFFFFFFF gives eight digits and no minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, BlockNames,
                         testing::Values(NameCase{0x1A4, "FSASMLIB:IPC:1A4:1"},
                                         NameCase{0x1, "FSASMLIB:IPC:1:1"},
                                         NameCase{0xABCDEF0, "FSASMLIB:IPC:ABCDEF0:1"},
                                         NameCase{0xFFFFFFFF, "FSASMLIB:IPC:FFFFFFFF:1"}));

struct OpenFailure {
    const char* name;
    // Runs before the link is built, so the port already misbehaves when the first step is taken.
    std::function<void(ScriptedPort&)> script;
    // 0 accepts whichever simulator answers; another value must equal the simulator version once
    // its tag is removed.
    std::int32_t requestedKind;
    LinkResult expected;
    Calls lastCalls; // how the attempt ended, up to and including its releases
    int sends;
};

class OpenFailures : public testing::TestWithParam<OpenFailure> {};

TEST_P(OpenFailures, ReportTheirCodeAndLeaveNothingHeld) {
    const OpenFailure& c = GetParam();
    ScriptedPort port;
    c.script(port);
    Fsuipc link(port);
    // Starts as success, so a failure path that forgets to set the code is caught.
    LinkResult result = LinkResult::Okay;

    EXPECT_FALSE(link.OpenLink(c.requestedKind, result));

    EXPECT_EQ(result, c.expected);
    // Has to stop the test: with fewer calls than expected, the iterator arithmetic below would
    // reach in front of the list.
    ASSERT_GE(port.calls.size(), c.lastCalls.size());
    // The end of the list alone is compared, so a row names the failing step and its releases
    // without repeating the steps before it.
    EXPECT_EQ(Calls(port.calls.end() - std::ptrdiff_t(c.lastCalls.size()), port.calls.end()),
              c.lastCalls);
    EXPECT_EQ(port.sends, c.sends);
    EXPECT_TRUE(port.HoldsNothing());
    const LinkState& state = link.State();
    // A failed attempt must leave the same state as a closed link; a leftover window, message or
    // queued record would leak into the next attempt.
    EXPECT_FALSE(state.IsOpen());
    EXPECT_FALSE(state.atom);
    EXPECT_FALSE(state.mapping);
    EXPECT_EQ(state.window, 0u);
    EXPECT_EQ(state.message, 0u);
    EXPECT_EQ(state.next, 0u);
    EXPECT_EQ(link.QueuedReadCount(), 0u);
}

// Releases in the order the link makes them. The view goes before the mapping handle it was made
// from.
const Calls kReleaseAll{"DeleteAtom", "UnmapView", "CloseMapping"};
// The versions are judged after the sleep, so a link refused for them has slept once more before
// it releases everything.
const Calls kAfterExchange{"Sleep 100", "DeleteAtom", "UnmapView", "CloseMapping"};

void NoWindows(ScriptedPort& p) {
    p.windows.clear();
}
// Leaves just the name that is looked up second. The link still opens with good versions, but bad
// ones are then reported as NoServerSim instead of WrongModule.
void LegacyWindow(ScriptedPort& p) {
    p.windows = {{"FS98MAIN", 0x2000}};
}
// One below 0x19980005, the lowest module version these tests see accepted; the simulator version
// is valid, so the module version alone decides.
void OldModule(ScriptedPort& p) {
    p.SetVersions(0x19980004, 0xFADE0006);
}
// The module version is good and the upper half is 0xFADF instead of 0xFADE, so the tag must be
// compared exactly.
void NoFadeTag(ScriptedPort& p) {
    p.SetVersions(0x19980005, 0xFADF0006);
}
// Zero means not filled in yet, which makes the link repeat the exchange; a wrong value that is
// not zero is refused after one send.
void NoVersions(ScriptedPort& p) {
    p.SetVersions(0, 0);
}

// Each row breaks one step and expects the release of just what was taken until then. A failed
// mapping leaves the atom to delete, while a name already taken still yields a handle that must be
// closed as well. Without a view there is no UnmapView. A refusal ends the attempt after one send,
// but silence costs the first send and ten retries, 11 in all, and the error is read before the
// releases.
INSTANTIATE_TEST_SUITE_P(
    Steps, OpenFailures,
    testing::Values(
        OpenFailure{"NoWindow",
                    NoWindows,
                    0,
                    LinkResult::NoModule,
                    {"FindWindow UIPCMAIN", "FindWindow FS98MAIN"},
                    0},
        OpenFailure{"RegisterYieldsZero",
                    [](ScriptedPort& p) { p.registeredMessage = 0; },
                    0,
                    LinkResult::RegisterFailed,
                    {"RegisterMessage FSASMLIB:IPC"},
                    0},
        OpenFailure{"NoAtom",
                    [](ScriptedPort& p) { p.atomFails = true; },
                    0,
                    LinkResult::AtomFailed,
                    {"AddAtom FSASMLIB:IPC:1A4:1"},
                    0},
        OpenFailure{"NoMapping",
                    [](ScriptedPort& p) { p.mappingFails = true; },
                    0,
                    LinkResult::MappingFailed,
                    {"CreateMapping FSASMLIB:IPC:1A4:1 32768", "DeleteAtom"},
                    0},
        OpenFailure{"MappingNameTaken",
                    [](ScriptedPort& p) { p.mappingExists = true; },
                    0,
                    LinkResult::MappingFailed,
                    {"CreateMapping FSASMLIB:IPC:1A4:1 32768", "DeleteAtom", "CloseMapping"},
                    0},
        OpenFailure{"NoView",
                    [](ScriptedPort& p) { p.viewFails = true; },
                    0,
                    LinkResult::ViewFailed,
                    {"MapView", "DeleteAtom", "CloseMapping"},
                    0},
        OpenFailure{"ModuleRefuses",
                    [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Answer(0); }; },
                    0,
                    LinkResult::BadData,
                    {"Send", "DeleteAtom", "UnmapView", "CloseMapping"},
                    1},
        OpenFailure{"ModuleNeverAnswers",
                    [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Timeout(); }; },
                    0,
                    LinkResult::SendFailed,
                    {"Send", "LastError", "DeleteAtom", "UnmapView", "CloseMapping"},
                    11}),
    [](const auto& info) { return std::string(info.param.name); });

// Here all steps succeed and the versions are refused. 0x80000000 is negative as a signed number
// and so lies below the minimum, though an unsigned comparison would let it through. The last row
// asks for kind 2 while the port reports 6.
INSTANTIATE_TEST_SUITE_P(
    Checks, OpenFailures,
    testing::Values(OpenFailure{"OldModule", OldModule, 0, LinkResult::WrongModule, kAfterExchange,
                                1},
                    OpenFailure{"OldModuleFoundAsLegacy",
                                [](ScriptedPort& p) { LegacyWindow(p), OldModule(p); }, 0,
                                LinkResult::NoServerSim, kAfterExchange, 1},
                    OpenFailure{"SimVersionWithoutTag", NoFadeTag, 0, LinkResult::WrongModule,
                                kAfterExchange, 1},
                    OpenFailure{"SimVersionWithoutTagFoundAsLegacy",
                                [](ScriptedPort& p) { LegacyWindow(p), NoFadeTag(p); }, 0,
                                LinkResult::NoServerSim, kAfterExchange, 1},
                    OpenFailure{"NegativeModuleVersion",
                                [](ScriptedPort& p) { p.SetVersions(0x80000000, 0xFADE0006); }, 0,
                                LinkResult::WrongModule, kAfterExchange, 1},
                    OpenFailure{"VersionsNeverFilled", NoVersions, 0, LinkResult::WrongModule,
                                kAfterExchange, 5},
                    OpenFailure{"VersionsNeverFilledFoundAsLegacy",
                                [](ScriptedPort& p) { LegacyWindow(p), NoVersions(p); }, 0,
                                LinkResult::NoServerSim, kAfterExchange, 5},
                    OpenFailure{"OtherSimKind", [](ScriptedPort&) {}, 2, LinkResult::WrongSim,
                                kAfterExchange, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenLink, ModuleThatNeverFillsTheVersionsGetsFiveAttemptsAndFiveSleeps) {
    ScriptedPort port;
    NoVersions(port);
    Fsuipc link(port);
    LinkResult result;
    EXPECT_FALSE(link.OpenLink(0, result));
    EXPECT_EQ(port.sends, 5);
    EXPECT_EQ(port.sleeps, 5);
    // Five sleeps of 100 ms each on the port's virtual clock.
    EXPECT_EQ(port.slept, std::chrono::milliseconds(500));
    EXPECT_EQ(port.blocksSent.size(), 5u) << "the write is queued on every attempt";
    // Byte 40 follows two reads of 20 bytes each, so it is the identifier of the third record, and
    // 2 marks a write.
    for (const auto& block : port.blocksSent)
        EXPECT_EQ(block[40], std::byte{2});
}

struct OpenSuccess {
    const char* name;
    std::function<void(ScriptedPort&)> script;
    std::int32_t requestedKind;
    // Counts exchanges, and so both sends and sleeps: each exchange is followed by one sleep, the
    // successful one included.
    int attempts;
};

class OpenSuccesses : public testing::TestWithParam<OpenSuccess> {};

TEST_P(OpenSuccesses, OpenTheLinkAndKeepOnlyTheSimulatorKind) {
    const OpenSuccess& c = GetParam();
    ScriptedPort port;
    c.script(port);
    Fsuipc link(port);
    LinkResult result = LinkResult::BadData;

    EXPECT_TRUE(link.OpenLink(c.requestedKind, result));

    EXPECT_EQ(result, LinkResult::Okay);
    EXPECT_TRUE(link.State().IsOpen());
    EXPECT_EQ(link.State().simVersion, 6u);
    EXPECT_EQ(port.sends, c.attempts);
    EXPECT_EQ(port.sleeps, c.attempts);
}

// Version values that appear only from a given send on, as a module still starting up.
std::function<SendOutcome(int)> VersionsFrom(ScriptedPort& port, int moduleFrom, int simFrom) {
    // The port is captured by reference and the result is stored in that same port, so the port
    // must stay where it is while the function is in use.
    return [&port, moduleFrom, simFrom](int send) {
        // The values are set before the answer is given, so the send numbered moduleFrom already
        // reads them. With moduleFrom 1 and simFrom 2, the first exchange sees one version and
        // zero, and a second one follows.
        port.memory.SetU32(0x3304, send >= moduleFrom ? 0x19980005 : 0);
        port.memory.SetU32(0x3308, send >= simFrom ? 0xFADE0006 : 0);
        return SendOutcome::Answer();
    };
}

// The fifth exchange is the last one allowed and still opens the link. 0x7FFFFFFF is the largest
// signed version, which shows that there is no upper limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenSuccesses,
    testing::Values(OpenSuccess{"RequestedKindMatches", [](ScriptedPort&) {}, 6, 1},
                    OpenSuccess{"AnyKind", [](ScriptedPort&) {}, 0, 1},
                    OpenSuccess{"FoundAsLegacy", LegacyWindow, 0, 1},
                    OpenSuccess{"NewerModule",
                                [](ScriptedPort& p) { p.SetVersions(0x7FFFFFFF, 0xFADE0006); }, 0,
                                1},
                    OpenSuccess{"VersionsFromTheThirdAttempt",
                                [](ScriptedPort& p) { p.answer = VersionsFrom(p, 3, 3); }, 0, 3},
                    OpenSuccess{"VersionsOneAfterTheOther",
                                [](ScriptedPort& p) { p.answer = VersionsFrom(p, 1, 2); }, 0, 2},
                    OpenSuccess{"VersionsOnTheLastAttempt",
                                [](ScriptedPort& p) { p.answer = VersionsFrom(p, 5, 5); }, 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenLink, OnAnOpenLinkResetsTheVersionsAndLeavesTheLinkAlone) {
    OpenedLink opened;
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, {}, result));
    const std::byte* view = opened.link.State().view.Get();

    EXPECT_FALSE(opened.link.OpenLink(0, result));

    EXPECT_EQ(result, LinkResult::AlreadyOpen);
    // The versions are cleared even though the call is refused, so after such a call the open link
    // no longer knows them.
    EXPECT_EQ(opened.link.State().moduleVersion, 0);
    EXPECT_EQ(opened.link.State().simVersion, 0u);
    EXPECT_EQ(opened.link.State().view.Get(), view);
    // The read queued above still stands: 16 bytes of header and 4 of data.
    EXPECT_EQ(opened.link.State().next, 20u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 1u);
    EXPECT_TRUE(opened.port.calls.empty());
}

TEST(CloseLink, ReleasesExactlyWhatWasTakenOnceAndKeepsTheVersions) {
    OpenedLink opened;
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, {}, result));

    opened.link.CloseLink();

    EXPECT_EQ(opened.port.calls, kReleaseAll);
    EXPECT_TRUE(opened.port.HoldsNothing());
    const LinkState& state = opened.link.State();
    EXPECT_FALSE(state.IsOpen());
    EXPECT_EQ(state.window, 0u);
    EXPECT_EQ(state.message, 0u);
    EXPECT_EQ(state.next, 0u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 0u);
    // Closing leaves the versions readable, unlike a call to OpenLink on an open link.
    EXPECT_EQ(state.moduleVersion, 0x19980005);
    EXPECT_EQ(state.simVersion, 6u);

    opened.link.CloseLink();
    EXPECT_EQ(opened.port.calls, kReleaseAll) << "the second close changes nothing";
}

TEST(CloseLink, ClosedLinkCanBeOpenedAgain) {
    OpenedLink opened;
    opened.link.CloseLink();
    LinkResult result;
    EXPECT_TRUE(opened.link.OpenLink(0, result));
    // Exactly one of each: the first opening's atom and mapping were given back before the second
    // took its own.
    EXPECT_EQ(opened.port.liveAtoms.size(), 1u);
    EXPECT_EQ(opened.port.liveMappings.size(), 1u);
}

TEST(CloseLink, GoingAwayOpenReleasesTheLink) {
    ScriptedPort port;
    {
        // The inner scope ends the link while the port is still alive. The releases go through the
        // port, so it has to outlive the link.
        Fsuipc link(port);
        LinkResult result;
        ASSERT_TRUE(link.OpenLink(0, result));
    }
    EXPECT_TRUE(port.HoldsNothing());
}

} // namespace
} // namespace tarnwick
