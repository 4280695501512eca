// Processing a batch: the send and its retries on the virtual clock, delivery, and every failure.
#include "simlink/tests/link_fixture.h"

#include "simlink/block_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

// Three reads the module can answer: two numbers and a text.
struct ThreeReads {
    // Expectations that do not abort are used because the fatal kind returns from the function,
    // which a constructor does not allow.
    explicit ThreeReads(OpenedLink& opened) {
        opened.port.memory.SetU32(0x02BC, 250 * 128);
        opened.port.memory.SetU32(0x0574, 3048);
        // The fifth byte is the text's closing zero, which is read and compared like the others.
        opened.port.memory.SetBytes(0x0C29, {'1', '2', '.', '3', 0});
        LinkResult result;
        // The link fills these buffers later, in ProcessRequests, so this object must neither move
        // nor go away before the batch is processed.
        EXPECT_TRUE(opened.link.AddReadRequest(0x02BC, 4, speed, result));
        EXPECT_TRUE(opened.link.AddReadRequest(0x0574, 4, altitude, result));
        EXPECT_TRUE(opened.link.AddReadRequest(0x0C29, 5, distance, result));
    }
    // One flag for each read, in queue order. The buffers start as zeros and the expected values
    // are not zero, so a read that was not delivered shows as false.
    std::array<bool, 3> Delivered() const {
        return {LoadU32(speed) == 250 * 128, LoadU32(altitude) == 3048,
                distance == std::array{std::byte{'1'}, std::byte{'2'}, std::byte{'.'},
                                       std::byte{'3'}, std::byte{0}}};
    }
    std::array<std::byte, 4> speed{};
    std::array<std::byte, 4> altitude{};
    std::array<std::byte, 5> distance{};
};

// Where the records of ThreeReads start in the block.
constexpr std::size_t kSecondRead = 20;
constexpr std::size_t kThirdRead = 40;
// The third read starts at 40 and takes 16 bytes of header and 5 of data, so the terminator stands
// at 61, not on a multiple of four.
constexpr std::size_t kTerminator = 61;

// There is no range check here: at + 4 must lie within the block.
void PutU32At(BlockSpan block, std::size_t at, std::uint32_t value) {
    StoreU32(value, block.subspan(at).first<4>());
}

struct FailureCase {
    const char* name;
    std::function<void(ScriptedPort&)> script;
    LinkResult expected;
    // What the caller's buffers hold after the failure; reads in front of the faulty record keep
    // their data.
    std::array<bool, 3> delivered;
    int sends;
};

class ProcessFailure : public testing::TestWithParam<FailureCase> {};

// The three reads are queued before the script runs, so every row starts from the same block and
// differs just in how the port behaves.
TEST_P(ProcessFailure, ReportsItsCodeDeliversWhatCameBeforeAndEmptiesTheBlock) {
    const FailureCase& c = GetParam();
    OpenedLink opened;
    ThreeReads reads(opened);
    c.script(opened.port);
    LinkResult result = LinkResult::Okay;

    EXPECT_FALSE(opened.link.ProcessRequests(result));

    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(reads.Delivered(), c.delivered);
    EXPECT_EQ(opened.port.sends, c.sends);
    // A failure empties the block as success does. Without that, the next batch would be added
    // behind records that have already failed.
    EXPECT_EQ(opened.link.State().next, 0u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 0u);
    // A failed batch does not close the link; the caller may queue new requests on it at once.
    EXPECT_TRUE(opened.link.State().IsOpen());
    EXPECT_FALSE(opened.link.ProcessRequests(result)) << "a failed batch is not queued again";
    EXPECT_EQ(result, LinkResult::NoRequests);
}

const auto kNone = std::array{false, false, false};
const auto kFirstOnly = std::array{true, false, false};
// All data can arrive and the batch still fail, when the fault stands behind the last read.
const auto kAll = std::array{true, true, true};

// A send that does not get through is tried 11 times, and its error decides the code: 1460 gives
// SendFailed, 0 gives TimedOut. A reply of 0 or 2 ends the batch after one send with nothing
// delivered. The other rows change the returned block, and delivery stops at the changed record. A
// terminator in place of the second read is an error too, because queued reads are then left
// without data.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProcessFailure,
    testing::Values(
        FailureCase{
            "EverySendFailsWithAnError",
            [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Timeout(1460); }; },
            LinkResult::SendFailed, kNone, 11},
        FailureCase{"EverySendFailsWithoutAnError",
                    [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Timeout(0); }; },
                    LinkResult::TimedOut, kNone, 11},
        FailureCase{"ReplyZero",
                    [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Answer(0); }; },
                    LinkResult::BadData, kNone, 1},
        FailureCase{"ReplyTwoAfterWritingTheData",
                    [](ScriptedPort& p) { p.answer = [](int) { return SendOutcome::Answer(2); }; },
                    LinkResult::BadData, kNone, 1},
        FailureCase{
            "UnknownIdentifier",
            [](ScriptedPort& p) { p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead, 3); }; },
            LinkResult::BadData, kFirstOnly, 1},
        FailureCase{"ReadSizeChanged",
                    [](ScriptedPort& p) {
                        // The size field lies 8 bytes into the record. It says 3 where 4 was
                        // queued, and even a smaller size that would fit the buffer is refused.
                        p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead + 8, 3); };
                    },
                    LinkResult::BadData, kFirstOnly, 1},
        FailureCase{"ReadDestinationChanged",
                    [](ScriptedPort& p) {
                        // The read's number lies 12 bytes into the record. The second read carries
                        // 2, and 7 matches none of the three queued.
                        p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead + 12, 7); };
                    },
                    LinkResult::BadData, kFirstOnly, 1},
        FailureCase{
            "ReadTurnedIntoWrite",
            [](ScriptedPort& p) { p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead, 2); }; },
            LinkResult::BadData, kFirstOnly, 1},
        FailureCase{"SizeSteppingPastTheBlock",
                    [](ScriptedPort& p) {
                        // Stepping on would give 20 + 16 + 0x7FFFFFF0 = 0x80000014, which no
                        // longer fits a signed 32-bit number, so the size must be checked before
                        // it is added.
                        p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead + 8, 0x7FFFFFF0); };
                    },
                    LinkResult::BadData, kFirstOnly, 1},
        FailureCase{"NegativeSize",
                    [](ScriptedPort& p) {
                        // As a signed number this is -16, which cancels the 16-byte header: a step
                        // by the sum would stay on the same record for ever.
                        p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead + 8, 0xFFFFFFF0); };
                    },
                    LinkResult::BadData, kFirstOnly, 1},
        FailureCase{
            "TerminatorMovedBeforeARead",
            [](ScriptedPort& p) { p.tamper = [](BlockSpan b) { PutU32At(b, kSecondRead, 0); }; },
            LinkResult::BadData, kFirstOnly, 1},
        FailureCase{"ReadBeyondTheQueuedOnes",
                    [](ScriptedPort& p) {
                        // Turns the terminator into a fourth read with a plausible size and the
                        // next number in turn, so what gives it away is that three reads were
                        // queued.
                        p.tamper = [](BlockSpan b) {
                            PutU32At(b, kTerminator, 1);
                            PutU32At(b, kTerminator + 8, 4);
                            PutU32At(b, kTerminator + 12, 4);
                        };
                    },
                    LinkResult::BadData, kAll, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessRequests, ClosedLinkReportsNotOpen) {
    ScriptedPort port;
    Fsuipc link(port);
    LinkResult result = LinkResult::Okay;
    EXPECT_FALSE(link.ProcessRequests(result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    EXPECT_TRUE(port.calls.empty());
}

// An empty batch counts as a failure with its own code, and the module is not contacted.
TEST(ProcessRequests, EmptyBatchIsNotSent) {
    OpenedLink opened;
    LinkResult result = LinkResult::Okay;
    EXPECT_FALSE(opened.link.ProcessRequests(result));
    EXPECT_EQ(result, LinkResult::NoRequests);
    EXPECT_TRUE(opened.port.calls.empty());
}

struct RetryCase {
    const char* name;
    int answeredOn; // the send that gets through; 0 for none
    std::uint32_t lastError;
    // Time a failed send takes on the virtual clock; the send that gets through takes none.
    std::chrono::milliseconds sendTakes;
    LinkResult expected;
    int sends;
    std::chrono::microseconds slept;
    // Sum of the time spent in failed sends and the time slept between them.
    std::chrono::microseconds clock;
};

class SendRetries : public testing::TestWithParam<RetryCase> {};

TEST_P(SendRetries, RetryTenTimesOneHundredMillisecondsApart) {
    const RetryCase& c = GetParam();
    OpenedLink opened;
    ThreeReads reads(opened);
    // The case is captured by reference, which holds because the parameter outlives the test body.
    opened.port.answer = [&c](int send) {
        if (send == c.answeredOn)
            return SendOutcome::Answer();
        return SendOutcome{false, 0, c.lastError, c.sendTakes};
    };
    LinkResult result = LinkResult::BadData;

    EXPECT_EQ(opened.link.ProcessRequests(result), c.expected == LinkResult::Okay);

    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(opened.port.sends, c.sends);
    // Sleeps lie between sends, so there is one fewer than sends and none after the last failure.
    // Opening differs: there, a sleep also follows the exchange that succeeds.
    EXPECT_EQ(opened.port.sleeps, c.sends - 1);
    EXPECT_EQ(opened.port.slept, c.slept);
    EXPECT_EQ(opened.port.now, c.clock);
    EXPECT_EQ(reads.Delivered(), c.expected == LinkResult::Okay ? kAll : kNone);
}

// With ten failures of 2 s and ten sleeps of 100 ms, the tenth retry gets through at 21 s; when
// the eleventh send fails as well, the clock stands at 23 s. Sends that fail at once are retried
// just as often, which leaves the 1 s of sleeping.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendRetries,
    testing::Values(RetryCase{"FirstSend", 1, 1460, 2000ms, LinkResult::Okay, 1, 0ms, 0ms},
                    RetryCase{"FirstRetry", 2, 1460, 2000ms, LinkResult::Okay, 2, 100ms, 2100ms},
                    RetryCase{"TenthRetry", 11, 1460, 2000ms, LinkResult::Okay, 11, 1s, 21s},
                    RetryCase{"NeverBusy", 0, 1460, 2000ms, LinkResult::SendFailed, 11, 1s, 23s},
                    RetryCase{"NeverSilent", 0, 0, 2000ms, LinkResult::TimedOut, 11, 1s, 23s},
                    RetryCase{"NeverWindowGone", 0, 1400, 0ms, LinkResult::SendFailed, 11, 1s, 1s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessRequests, SendsTheAtomSignExtendedToTheModulesWindow) {
    OpenedLink opened;
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, {}, result));
    ASSERT_TRUE(opened.link.ProcessRequests(result));
    ASSERT_EQ(opened.port.sendCalls.size(), 1u);
    const auto& send = opened.port.sendCalls[0];
    EXPECT_EQ(send.window, opened.port.windows.at("UIPCMAIN"));
    EXPECT_EQ(send.message, opened.port.registeredMessage);
    // The atom is a 16-bit number with its top bit set, so widening it as signed gives a negative
    // value: 0xC001 becomes -16383. Widened as unsigned, it would be a different wParam.
    EXPECT_EQ(send.wParam, static_cast<std::int16_t>(opened.link.State().atom.Get()));
    EXPECT_LT(send.wParam, 0) << "global string atoms lie above 0xC000";
    EXPECT_EQ(send.lParam, 0);
    EXPECT_EQ(send.timeoutMs, 2000u);
}

TEST(ProcessRequests, TerminatesTheBatchAfterItsLastRecord) {
    OpenedLink opened;
    // Fills the block with a value that is not zero, so the terminator has to be written and
    // cannot be there by chance.
    std::fill(opened.Block().begin(), opened.Block().end(), std::byte{0xAA});
    LinkResult result;
    ASSERT_TRUE(opened.link.AddWriteRequest(0x0574, 2, Bytes({1, 2}), result));
    ASSERT_TRUE(opened.link.ProcessRequests(result));
    ASSERT_EQ(opened.port.blocksSent.size(), 1u);
    const auto& sent = opened.port.blocksSent[0];
    // The write takes 12 bytes of header and 2 of data, so the terminator covers bytes 14 to 17
    // and byte 18 is the first one left alone.
    EXPECT_EQ(LoadU32(std::span(sent).subspan(14).first<4>()), 0u);
    EXPECT_EQ(sent[18], std::byte{0xAA}) << "nothing is written past the terminator";
}

// The same offset is read before and after a write in one batch. Were the reads gathered in front
// of the writes, or behind them, before and after would hold the same value.
TEST(ProcessRequests, RecordsAreCarriedOutInQueueOrderWhateverTheirKind) {
    OpenedLink opened;
    opened.port.memory.SetU32(0x0574, 100);
    std::array<std::byte, 4> before{};
    std::array<std::byte, 4> after{};
    std::array<std::byte, 2> speed{};
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, before, result));
    // 0xC8 is 200, stored with the low byte first.
    ASSERT_TRUE(opened.link.AddWriteRequest(0x0574, 4, Bytes({0xC8, 0, 0, 0}), result));
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, after, result));
    ASSERT_TRUE(opened.link.AddWriteRequest(0x02BC, 2, Bytes({0x10, 0x02}), result));
    ASSERT_TRUE(opened.link.AddReadRequest(0x02BC, 2, speed, result));

    ASSERT_TRUE(opened.link.ProcessRequests(result));

    EXPECT_EQ(result, LinkResult::Okay);
    EXPECT_EQ(LoadU32(before), 100u);
    EXPECT_EQ(LoadU32(after), 200u);
    EXPECT_EQ(speed, (std::array{std::byte{0x10}, std::byte{0x02}}));
    EXPECT_EQ(opened.port.memory.U32(0x0574), 200u);
    EXPECT_EQ(opened.link.State().next, 0u);
}

TEST(ProcessRequests, ReadsWithoutBufferOrSizeAreSteppedOver) {
    OpenedLink opened;
    opened.port.memory.SetU32(0x0574, 3048);
    opened.port.memory.SetU32(0x02BC, 32000);
    std::array<std::byte, 4> altitude{};
    std::array<std::byte, 4> speed{};
    LinkResult result;
    // Has no buffer but still takes a place in the list of reads, so the altitude read after it is
    // the second. If delivery did not count it, later data would go to the wrong buffer.
    ASSERT_TRUE(opened.link.AddReadRequest(0x02BC, 4, {}, result));
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, altitude, result));
    // A read of no bytes is a bare header; delivery must step 16 bytes over it to find the last
    // read.
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 0, {}, result));
    ASSERT_TRUE(opened.link.AddReadRequest(0x02BC, 4, speed, result));

    ASSERT_TRUE(opened.link.ProcessRequests(result));

    EXPECT_EQ(LoadU32(altitude), 3048u);
    EXPECT_EQ(LoadU32(speed), 32000u);
}

} // namespace
} // namespace tarnwick
