// Queueing read and write records: their bytes in the block, the capacity rule, refusals.
#include "simlink/tests/link_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace tarnwick {
namespace {

using U8s = std::vector<std::uint8_t>;

TEST(RequestQueue, ReadRecordIsHeaderThenZeroedDataSpace) {
    OpenedLink opened;
    // The block is filled with 0xAA so that the zeros expected in the data spaces must have been
    // written by the queueing itself.
    std::fill(opened.Block().begin(), opened.Block().end(), std::byte{0xAA});
    std::array<std::byte, 5> first{};
    std::array<std::byte, 4> second{};
    LinkResult result = LinkResult::BadData;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0C29, 5, first, result));
    EXPECT_EQ(result, LinkResult::Okay);
    ASSERT_TRUE(opened.link.AddReadRequest(0x02BC, 4, second, result));
    // Records are packed without padding: the first takes 16 + 5 bytes, so the second starts at
    // the odd position 21 and ends at 41. Numbers are stored low byte first, and the fourth one
    // counts the reads from 1.
    EXPECT_EQ(opened.BlockBytes(41),
              (U8s{1, 0, 0, 0, 0x29, 0x0C, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, //
                   1, 0, 0, 0, 0xBC, 0x02, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(opened.link.State().next, 41u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 2u);
    EXPECT_TRUE(opened.port.calls.empty()) << "queueing never talks to the module";
}

TEST(RequestQueue, ReadWithoutBufferIsNamedZeroAndStillCounts) {
    OpenedLink opened;
    std::array<std::byte, 4> buffer{};
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, {}, result));
    ASSERT_TRUE(opened.link.AddReadRequest(0x0574, 4, buffer, result));
    // Byte 12 starts the field with the read's number, where 0 says that no buffer wants the data.
    // In the second record the same field starts at 20 + 12 = 32.
    EXPECT_EQ(opened.BlockBytes(16)[12], 0);
    EXPECT_EQ(opened.BlockBytes(36)[32], 2) << "the second read of the list";
}

TEST(RequestQueue, WriteRecordCopiesItsDataAtOnce) {
    OpenedLink opened;
    auto data = Bytes({0x10, 0x20, 0x30});
    LinkResult result = LinkResult::BadData;
    ASSERT_TRUE(opened.link.AddWriteRequest(0x0574, 3, data, result));
    EXPECT_EQ(result, LinkResult::Okay);
    // Changed after queueing, yet the block keeps 0x10: the data of a write may go away as soon as
    // the call returns, while a read's buffer must last until the batch is processed.
    data[0] = std::byte{0x99};
    EXPECT_EQ(opened.BlockBytes(15),
              (U8s{2, 0, 0, 0, 0x74, 0x05, 0, 0, 3, 0, 0, 0, 0x10, 0x20, 0x30}));
    EXPECT_EQ(opened.link.State().next, 15u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 0u);
}

// A size of zero is accepted and shows the two header lengths: 16 for the read, and 12 more for
// the write, which gives 28.
TEST(RequestQueue, ZeroByteRecordsAreBareHeaders) {
    OpenedLink opened;
    LinkResult result;
    ASSERT_TRUE(opened.link.AddReadRequest(0x1234, 0, {}, result));
    EXPECT_EQ(opened.link.State().next, 16u);
    ASSERT_TRUE(opened.link.AddWriteRequest(0x1234, 0, {}, result));
    EXPECT_EQ(opened.link.State().next, 28u);
}

enum class Kind { Read, Write };

struct CapacityCase {
    const char* name;
    // Counts the whole record with its 16-byte header, so a value other than 0 must be at least
    // 16: 36 queues a read of 20 bytes.
    std::size_t queuedFirst; // bytes of a read queued before, 0 for none
    Kind kind;
    std::int32_t size;
    LinkResult expected;
};

class CapacityRule : public testing::TestWithParam<CapacityCase> {};

TEST_P(CapacityRule, AcceptsUpToTheCapacityAndRefusesWithoutTouchingTheBlock) {
    const CapacityCase& c = GetParam();
    OpenedLink opened;
    LinkResult result;
    if (c.queuedFirst != 0) {
        ASSERT_TRUE(opened.link.AddReadRequest(0, std::int32_t(c.queuedFirst - 16), {}, result));
    }
    const auto before = opened.BlockBytes(facts::kBlockSize);
    const auto next = opened.link.State().next;
    const auto reads = opened.link.QueuedReadCount();
    // For sizes that could fit, the buffer is as large as the size, so a refusal comes from the
    // capacity. Clamping keeps a negative size from becoming a huge allocation and the largest one
    // from taking 2 GiB.
    std::vector<std::byte> buffer(std::size_t(std::clamp<std::int32_t>(c.size, 0, 0x8000)));

    const bool queued = c.kind == Kind::Read
                            ? opened.link.AddReadRequest(0x0574, c.size, buffer, result)
                            : opened.link.AddWriteRequest(0x0574, c.size, buffer, result);

    EXPECT_EQ(queued, c.expected == LinkResult::Okay);
    EXPECT_EQ(result, c.expected);
    // A refused record must leave no trace, not even a half-written header, so the whole block is
    // compared with its copy from before.
    if (!queued) {
        EXPECT_EQ(opened.link.State().next, next);
        EXPECT_EQ(opened.link.QueuedReadCount(), reads);
        EXPECT_EQ(opened.BlockBytes(facts::kBlockSize), before);
    }
}

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// A record must fit into 0x7F00 bytes together with the 4-byte terminator. That leaves 0x7F00 - 20
// for a first read and 0x7F00 - 16 for a first write; behind 36 queued bytes a read gets 0x7F00 -
// 56. Negative sizes need a check of their own, as the sum alone would pass: a write of -16 behind
// 20 bytes would end at 16, inside the earlier record. The largest size would overflow a signed
// 32-bit sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapacityRule,
    testing::Values(
        CapacityCase{"ReadFillingExactly", 0, Kind::Read, 0x7F00 - 20, LinkResult::Okay},
        CapacityCase{"ReadOneByteOver", 0, Kind::Read, 0x7F00 - 19, LinkResult::BlockFull},
        CapacityCase{"WriteFillingExactly", 0, Kind::Write, 0x7F00 - 16, LinkResult::Okay},
        CapacityCase{"WriteOneByteOver", 0, Kind::Write, 0x7F00 - 15, LinkResult::BlockFull},
        CapacityCase{"ReadAfterOthersExactly", 36, Kind::Read, 0x7F00 - 56, LinkResult::Okay},
        CapacityCase{"ReadAfterOthersOver", 36, Kind::Read, 0x7F00 - 55, LinkResult::BlockFull},
        CapacityCase{"NegativeReadSize", 0, Kind::Read, -1, LinkResult::BlockFull},
        CapacityCase{"NegativeWriteSize", 20, Kind::Write, -16, LinkResult::BlockFull},
        CapacityCase{"LargestReadSize", 0, Kind::Read, kMax, LinkResult::BlockFull},
        CapacityCase{"LargestWriteSize", 0, Kind::Write, kMax, LinkResult::BlockFull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequestQueue, BuffersTooSmallForTheSizeAreRefused) {
    OpenedLink opened;
    std::array<std::byte, 3> small{};
    LinkResult result;
    // Three bytes cannot take four, and the code is BlockFull although the block is empty. An
    // empty buffer is different for a read: it means that the data is not wanted.
    EXPECT_FALSE(opened.link.AddReadRequest(0x0574, 4, small, result));
    EXPECT_EQ(result, LinkResult::BlockFull);
    EXPECT_FALSE(opened.link.AddWriteRequest(0x0574, 4, small, result));
    EXPECT_EQ(result, LinkResult::BlockFull);
    EXPECT_EQ(opened.link.State().next, 0u);
    EXPECT_EQ(opened.link.QueuedReadCount(), 0u);
}

TEST(RequestQueue, ClosedLinkRefusesBothKindsAndTouchesNothing) {
    ScriptedPort port;
    Fsuipc link(port);
    std::array<std::byte, 4> buffer{};
    LinkResult result = LinkResult::Okay;
    EXPECT_FALSE(link.AddReadRequest(0x0574, 4, buffer, result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    // Set back to success so that the write has to report NotOpen itself instead of passing on the
    // read's code.
    result = LinkResult::Okay;
    EXPECT_FALSE(link.AddWriteRequest(0x0574, 4, buffer, result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    EXPECT_EQ(link.State().next, 0u);
    EXPECT_EQ(link.QueuedReadCount(), 0u);
    EXPECT_TRUE(port.calls.empty());
}

} // namespace
} // namespace tarnwick
