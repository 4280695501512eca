// The link against the stand-in module running as a separate process, through the real calls.
#include "simlink/block_bytes.h"
#include "simlink/fs_functions.h"
#include "simlink/fsuipc.h"
#include "simlink/link_contract.h"
#include "simlink/link_result.h"
#include "simlink/win32/ansi_text.h"
#include "simlink/win32/win_link_port.h"
#include "testing/recording_message_box.h"
#include "testing/win32/standin_process.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

bool AtomLeft() {
    return GlobalFindAtomA(BlockName(GetCurrentProcessId()).c_str()) != 0;
}

struct WinLink {
    WinLinkPort port;
    Fsuipc link{port};
};

// The real calls, with a record of the sends and sleeps the link makes through them.
class CountingPort : public WinLinkPort {
public:
    bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                         std::intptr_t lParam, std::uint32_t timeoutMs,
                         std::uintptr_t& reply) override {
        ++sends;
        return WinLinkPort::SendWithTimeout(window, message, wParam, lParam, timeoutMs, reply);
    }
    void Sleep(std::uint32_t milliseconds) override {
        sleeps.push_back(milliseconds);
        WinLinkPort::Sleep(milliseconds);
    }

    int sends = 0;
    std::vector<std::uint32_t> sleeps;
};

std::vector<std::byte> Text(const char* text, std::size_t size) {
    std::vector<std::byte> bytes(size);
    for (std::size_t i = 0; text[i] != '\0' && i < size; ++i)
        bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

std::vector<std::byte> Number(std::uint32_t value) {
    std::vector<std::byte> bytes(4);
    StoreU32(value, std::span(bytes).first<4>());
    return bytes;
}

struct OffsetCase {
    std::int32_t offset;
    std::vector<std::byte> expected;
};

TEST(WinLink, OpensReadsEveryOffsetWritesAndOpensAgain) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden --number=0x02B8:37120 --number=0x02BC:32000 "
                              "--number=0x0574:3048 --text=0x0C29:12.3 --text=0x0C2E:250 "
                              "--text=0x0C33:7.5 --text=0x0C38:180 --module-version=0x19980007",
                              ready))
        << ready;
    WinLink win;
    LinkResult result = LinkResult::BadData;
    ASSERT_TRUE(win.link.OpenLink(0, result)) << int(result);
    EXPECT_EQ(win.link.State().moduleVersion, 0x19980007);
    EXPECT_EQ(win.link.State().simVersion, 6u);
    EXPECT_TRUE(AtomLeft()) << "the open link holds its atom";

    const std::vector<OffsetCase> offsets{
        {0x02B8, Number(37120)},   {0x02BC, Number(32000)},      {0x0574, Number(3048)},
        {0x0C29, Text("12.3", 5)}, {0x0C2E, Text("250", 5)},     {0x0C33, Text("7.5", 5)},
        {0x0C38, Text("180", 5)},  {0x3304, Number(0x19980007)}, {0x3308, Number(0xFADE0006)},
    };
    std::vector<std::vector<std::byte>> buffers;
    for (const auto& c : offsets)
        buffers.emplace_back(c.expected.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        ASSERT_TRUE(win.link.AddReadRequest(offsets[i].offset, std::int32_t(buffers[i].size()),
                                            buffers[i], result));
    ASSERT_TRUE(win.link.ProcessRequests(result)) << int(result);
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(buffers[i], offsets[i].expected) << "offset " << offsets[i].offset;

    std::vector<std::byte> altitude(4);
    ASSERT_TRUE(win.link.AddWriteRequest(0x0574, 4, Number(1234), result));
    ASSERT_TRUE(win.link.AddReadRequest(0x0574, 4, altitude, result));
    ASSERT_TRUE(win.link.ProcessRequests(result)) << int(result);
    EXPECT_EQ(altitude, Number(1234)) << "the write is carried out before the read after it";

    win.link.CloseLink();
    EXPECT_FALSE(AtomLeft());
    ASSERT_TRUE(win.link.OpenLink(0, result)) << "the module holds nothing between requests";
    altitude.assign(4, std::byte{0});
    ASSERT_TRUE(win.link.AddReadRequest(0x0574, 4, altitude, result));
    ASSERT_TRUE(win.link.ProcessRequests(result)) << int(result);
    EXPECT_EQ(altitude, Number(1234));
}

struct NamedCase {
    const char* name;
    link::SimOffset named; // as the client reads it
    std::vector<std::byte> expected;
};

// The client's names against the stand-in's own table of addresses: each name reads the value
// the stand-in serves for it, worked by hand from its defaults and options.
TEST(WinLink, EachNamedOffsetReadsTheStandinsValueForIt) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden --vertical-speed=-2000", ready)) << ready;
    WinLink win;
    LinkResult result = LinkResult::BadData;
    ASSERT_TRUE(win.link.OpenLink(0, result)) << int(result);

    const std::vector<NamedCase> cases{
        {"ground speed", link::kGroundSpeed, Number(15171584)}, // 231.5 m/s x 65536: 450 kt
        {"true airspeed", link::kTrueAirspeed, Number(290 * 128)},
        {"indicated airspeed", link::kIndicatedAirspeed, Number(250 * 128)},
        {"vertical speed", link::kVerticalSpeed, Number(0xFFFFF5D7)}, // -2601: 10.16 m/s down
        {"altitude", link::kAltitude, Number(3048)},
        {"DME 1 distance", link::kDme1Distance, Text("25.0", 5)},
        {"DME 1 speed", link::kDme1Speed, Text("250", 5)},
        {"DME 2 distance", link::kDme2Distance, Text("12.5", 5)},
        {"DME 2 speed", link::kDme2Speed, Text("180", 5)},
        {"module version", link::kModuleVersion, Number(0x19980005)},
        {"simulator version", link::kSimVersion, Number(0xFADE0006)},
    };
    std::vector<std::vector<std::byte>> buffers;
    for (const NamedCase& c : cases)
        buffers.emplace_back(std::size_t(std::max(c.named.size, 0)));
    for (std::size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(
            win.link.AddReadRequest(cases[i].named.offset, cases[i].named.size, buffers[i], result))
            << cases[i].name;
    ASSERT_TRUE(win.link.ProcessRequests(result)) << int(result);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(buffers[i], cases[i].expected) << cases[i].name;
}

TEST(WinLink, FindsTheModuleUnderTheLegacyClass) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden --class=FS98MAIN", ready)) << ready;
    WinLink win;
    LinkResult result = LinkResult::BadData;
    EXPECT_TRUE(win.link.OpenLink(6, result));
    EXPECT_EQ(result, LinkResult::Okay);
}

TEST(WinLink, NoModuleWindowCreatesNothing) {
    WinLink win;
    LinkResult result = LinkResult::Okay;
    EXPECT_FALSE(win.link.OpenLink(0, result));
    EXPECT_EQ(result, LinkResult::NoModule);
    EXPECT_FALSE(AtomLeft());
}

TEST(WinLink, BlockNameTakenByAnotherProcessIsRefused) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(
        standin.Start("--hidden --take-block-of=" + std::to_string(GetCurrentProcessId()), ready))
        << ready;
    WinLink win;
    LinkResult result = LinkResult::Okay;
    EXPECT_FALSE(win.link.OpenLink(0, result));
    EXPECT_EQ(result, LinkResult::MappingFailed);
    EXPECT_FALSE(AtomLeft());
}

struct RefusalCase {
    const char* name;
    const char* arguments;
    std::int32_t requestedKind;
    LinkResult expected;
};

class WinOpenRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(WinOpenRefusals, ReportTheirCodeAndReleaseEverything) {
    const RefusalCase& c = GetParam();
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start(std::string("--hidden ") + c.arguments, ready)) << ready;
    WinLink win;
    LinkResult result = LinkResult::Okay;

    EXPECT_FALSE(win.link.OpenLink(c.requestedKind, result));

    EXPECT_EQ(result, c.expected);
    EXPECT_FALSE(win.link.State().IsOpen());
    EXPECT_FALSE(AtomLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Modules, WinOpenRefusals,
    testing::Values(
        RefusalCase{"Refusing", "--reply=0", 0, LinkResult::BadData},
        RefusalCase{"OldModule", "--module-version=0x19980004", 0, LinkResult::WrongModule},
        RefusalCase{"OldModuleAsLegacy", "--class=FS98MAIN --module-version=0x19980004", 0,
                    LinkResult::NoServerSim},
        RefusalCase{"SimVersionWithoutTag", "--sim-version=0x12340006", 0, LinkResult::WrongModule},
        RefusalCase{"OtherSimKind", "--sim-version=0xFADE0002", 6, LinkResult::WrongSim},
        RefusalCase{"CorruptIdentifier", "--corrupt-identifier=0x3308", 0, LinkResult::BadData},
        RefusalCase{"CorruptSize", "--corrupt-size=0x3304", 0, LinkResult::BadData}),
    [](const auto& info) { return std::string(info.param.name); });

class WinCorruptWalk : public testing::TestWithParam<const char*> {};

TEST_P(WinCorruptWalk, FailsWithoutHarmAndTheLinkGoesOn) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start(std::string("--hidden --number=0x02BC:32000 ") + GetParam(), ready))
        << ready;
    WinLink win;
    LinkResult result = LinkResult::BadData;
    ASSERT_TRUE(win.link.OpenLink(0, result)) << int(result);
    // Each buffer sits inside a fenced run, so a stray copy would show.
    std::array<std::byte, 16> fence{};
    fence.fill(std::byte{0x5A});
    auto speed = std::span(fence).subspan(2, 4);
    auto altitude = std::span(fence).subspan(8, 4);
    std::fill(speed.begin(), speed.end(), std::byte{0});
    std::fill(altitude.begin(), altitude.end(), std::byte{0});
    ASSERT_TRUE(win.link.AddReadRequest(0x02BC, 4, speed, result));
    ASSERT_TRUE(win.link.AddReadRequest(0x0574, 4, altitude, result));

    EXPECT_FALSE(win.link.ProcessRequests(result));

    EXPECT_EQ(result, LinkResult::BadData);
    std::array<std::byte, 16> expected{};
    expected.fill(std::byte{0x5A});
    StoreU32(32000, std::span(expected).subspan(2).first<4>());
    StoreU32(0, std::span(expected).subspan(8).first<4>());
    EXPECT_EQ(fence, expected) << "the read before the bad record is delivered, nothing else";
    std::vector<std::byte> again(4);
    ASSERT_TRUE(win.link.AddReadRequest(0x02BC, 4, again, result));
    EXPECT_TRUE(win.link.ProcessRequests(result)) << int(result);
    EXPECT_EQ(again, Number(32000));
}

INSTANTIATE_TEST_SUITE_P(Modules, WinCorruptWalk,
                         testing::Values("--corrupt-identifier=0x0574", "--corrupt-size=0x0574"));

// The real calls for the first send only: every later one fails at once, leaving the error the
// first one left, and sleeps are only noted. A batch's retries then cost no real time; their count
// and pauses are proved on the virtual clock.
class OneRealSendPort : public WinLinkPort {
public:
    bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                         std::intptr_t lParam, std::uint32_t timeoutMs,
                         std::uintptr_t& reply) override {
        if (++sends > 1)
            return false;
        firstDelivered =
            WinLinkPort::SendWithTimeout(window, message, wParam, lParam, timeoutMs, reply);
        firstError = WinLinkPort::LastError();
        return firstDelivered;
    }
    std::uint32_t LastError() override { return sends > 1 ? firstError : WinLinkPort::LastError(); }
    void Sleep(std::uint32_t milliseconds) override { sleeps.push_back(milliseconds); }

    int sends = 0;
    bool firstDelivered = false;
    std::uint32_t firstError = 0;
    std::vector<std::uint32_t> sleeps;
};

// One send to a module that answers past the 2 s timeout (about 2 s of real time): the system
// gives up on it with ERROR_TIMEOUT, and the batch, its retries failing with that error too, is
// reported as failed sends. The batch is the open's version exchange, the first the link sends.
TEST(WinLink, ASendToAStalledModuleTimesOutAndTheBatchIsReportedAsSendFailure) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden --stall-ms=2500", ready)) << ready;
    OneRealSendPort port;
    Fsuipc link(port);
    LinkResult result = LinkResult::Okay;

    EXPECT_FALSE(link.OpenLink(0, result));

    EXPECT_FALSE(port.firstDelivered);
    EXPECT_EQ(port.firstError, 1460u) << "ERROR_TIMEOUT";
    EXPECT_EQ(int(result), 12) << "SendFailed";
    EXPECT_EQ(ResultMessage(result), L"IPC sendmessage failed all retries");
    EXPECT_EQ(port.sends, 11);
    EXPECT_EQ(port.sleeps, std::vector<std::uint32_t>(10, 100));
    EXPECT_FALSE(link.State().IsOpen());
    EXPECT_FALSE(AtomLeft());
}

// The module answers the connect's exchange and is gone before the read's send: every send
// goes to a window that no longer exists (the system says so at once), and the user is told
// that the sends failed. Nothing is read into the buffer.
TEST(WinLink, AModuleGoneBeforeTheReadIsReportedAsSendFailure) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("--hidden --vanish-after=1 --number=0x0574:3048", ready)) << ready;
    CountingPort port;
    RecordingMessageBox boxes;
    FSFunctions sim(port, boxes, &AnsiText);

    EXPECT_EQ(sim.TryReadSimLong(0x0574, 4), std::nullopt);

    EXPECT_EQ(sim.LastConnectResult(), LinkResult::Okay) << "it was there to connect to";
    EXPECT_EQ(boxes.texts,
              std::vector<std::wstring>{L"Processing: IPC sendmessage failed all retries"});
    EXPECT_EQ(port.sends, 1 + 11);
    EXPECT_TRUE(sim.LinkOpen()) << "the link stays open, as after any read";
    sim.CloseLink();
    EXPECT_FALSE(AtomLeft());
}

// The module stalls its first answer past the timeout, as one still starting up: the retry a
// tenth of a second later gets the answer, and the data arrive.
TEST(WinLink, AModuleThatAnswersARetryDeliversItsData) {
    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(
        standin.Start("--hidden --stall-ms=2500 --stall-first=1 --number=0x0574:3048", ready))
        << ready;
    CountingPort port;
    Fsuipc link(port);
    LinkResult result = LinkResult::BadData;

    ASSERT_TRUE(link.OpenLink(0, result)) << int(result);
    EXPECT_EQ(port.sends, 2);
    // One retry's sleep, then the version exchange's own.
    EXPECT_EQ(port.sleeps, (std::vector<std::uint32_t>{100, 100}));

    std::vector<std::byte> altitude(4);
    ASSERT_TRUE(link.AddReadRequest(0x0574, 4, altitude, result));
    ASSERT_TRUE(link.ProcessRequests(result)) << int(result);
    EXPECT_EQ(altitude, Number(3048));
    EXPECT_EQ(port.sends, 3);
    EXPECT_EQ(port.sleeps.size(), 2u) << "an answered send sleeps not at all";
}

} // namespace
} // namespace tarnwick
