// Whatever a module leaves in the block, the walk stays inside the block and the callers' buffers.
#include "simlink/tests/link_fixture.h"

#include "simlink/block_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarnwick {
namespace {

// Gives the block walk damaged input in two ways and checks that no byte lands outside the read
// buffers. One test runs ParseRecords and DeliverReads directly over blocks made by RandomBlock;
// the other queues a batch through an open link and has the port's tamper hook alter the block
// while ProcessRequests runs. Both hand over FencedBuffers and ask GuardsIntact afterwards.
// RandomBlock and ReadsInto must be given the same size list, or the generated records stop
// matching the queued reads.
constexpr std::byte kGuard{0x5A};
constexpr std::size_t kGuardSize = 64;

// Buffers for a batch of reads inside one allocation, each fenced by guard bytes.
struct FencedBuffers {
    // Neighbouring buffers share one guard run, so sizes 4, 1, 0, 5, 2, 11, 3 take 26 + 8 x 64 =
    // 538 bytes. The storage gets its full length before a span is taken, as growing it later
    // would leave the spans dangling.
    explicit FencedBuffers(const std::vector<std::int32_t>& sizes) {
        std::size_t total = kGuardSize;
        for (auto size : sizes)
            total += std::size_t(size) + kGuardSize;
        storage.assign(total, kGuard);
        std::size_t at = kGuardSize;
        for (auto size : sizes) {
            std::fill_n(storage.begin() + std::ptrdiff_t(at), size, std::byte{0});
            buffers.push_back(std::span(storage).subspan(at, std::size_t(size)));
            at += std::size_t(size) + kGuardSize;
        }
    }
    // Checks the gap before each buffer, then the tail after the last. Bytes inside a buffer are
    // skipped, since a delivery may change them.
    bool GuardsIntact() const {
        std::size_t at = 0;
        for (const auto& buffer : buffers) {
            const auto start = std::size_t(buffer.data() - storage.data());
            if (!std::all_of(storage.begin() + std::ptrdiff_t(at),
                             storage.begin() + std::ptrdiff_t(start),
                             [](std::byte b) { return b == kGuard; }))
                return false;
            at = start + buffer.size();
        }
        return std::all_of(storage.begin() + std::ptrdiff_t(at), storage.end(),
                           [](std::byte b) { return b == kGuard; });
    }
    std::vector<std::byte> storage;
    std::vector<std::span<std::byte>> buffers;
};

// Numbers the reads from 1, as Fill numbers its references. The spans point into the fenced
// storage, which must outlive the reads.
std::vector<QueuedRead> ReadsInto(FencedBuffers& fenced, const std::vector<std::int32_t>& sizes) {
    std::vector<QueuedRead> reads;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        reads.push_back({std::uint32_t(i + 1), sizes[i], fenced.buffers[i]});
    return reads;
}

// A block of noise with runs of records in it: reads that mostly match the queued ones, writes,
// sizes that end just inside, at or past the block's end, negative or huge sizes, and now and
// then a stray identifier or an early terminator.
class RandomBlock {
public:
    RandomBlock(std::mt19937_64& random, const std::vector<std::int32_t>& sizes)
        : random_(random), sizes_(sizes) {}

    void Fill(std::span<std::byte> block) {
        for (std::size_t i = 0; i < block.size(); i += 4)
            StoreU32(static_cast<std::uint32_t>(random_()), block.subspan(i).first<4>());
        std::size_t at = 0;
        std::size_t nextRead = 0;
        // Sixteen bytes left means the longer header fits, so remaining is never negative.
        while (at + 16 <= block.size()) {
            const int kind = Pick();
            const std::uint32_t id = kind < 45 ? 1 : kind < 90 ? 2 : kind < 95 ? 0 : kind;
            const std::size_t header = id == 1 ? 16 : 12;
            const auto remaining = static_cast<std::int64_t>(block.size() - at - header);
            std::int64_t size = Size(kind, remaining);
            std::uint32_t reference = static_cast<std::uint32_t>(Pick() % 9);
            // Four in five of these take the next queued size. The increment comes first, so the
            // first match has size 4 and reference 1.
            if (id == 1 && nextRead < sizes_.size() && Pick() < 80) {
                size = sizes_[nextRead++];
                reference = static_cast<std::uint32_t>(nextRead);
            }
            // Kinds 0, 31, 62 and 93 also set a bit above the low 16, so 93 stores 0x10000 rather
            // than a zero terminator.
            StoreU32(id | (kind % 31 == 0 ? 0x10000u : 0u), block.subspan(at).first<4>());
            StoreU32(static_cast<std::uint32_t>(size), block.subspan(at + 8).first<4>());
            StoreU32(reference, block.subspan(at + 12).first<4>());
            // Such a record cannot be stepped over, so what follows its header stays noise.
            if (id == 0 || size < 0 || size > remaining)
                return;
            at += header + std::size_t(size);
        }
    }

private:
    int Pick() { return std::uniform_int_distribution<int>(0, 99)(random_); }
    // The order matters: kind 0 divides by all three and takes the first case. With nothing
    // remaining, that case can give -1.
    std::int64_t Size(int kind, std::int64_t remaining) {
        if (kind % 10 == 0)
            return remaining - 1 + Pick() % 3; // just inside, exactly at, one past the end
        if (kind % 17 == 0)
            return -std::int64_t(Pick()) - 1;
        if (kind % 23 == 0)
            return 0x7FFFFFFF - Pick();
        return Pick() % 12;
    }

    std::mt19937_64& random_;
    const std::vector<std::int32_t>& sizes_;
};

TEST(WalkProperty, RandomBlocksNeverLeadOutsideTheBlockOrTheBuffers) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937_64 random(20240611);
    std::vector<std::byte> block(facts::kBlockSize);
    const std::vector<std::int32_t> sizes{4, 1, 0, 5, 2, 11, 3};
    RandomBlock randomBlock(random, sizes);
    for (int round = 0; round < 2000; ++round) {
        randomBlock.Fill(block);
        FencedBuffers fenced(sizes);

        const ConstBlockSpan view(block.data(), facts::kBlockSize);
        const BlockRecords parsed = ParseRecords(view);
        // The outcome is ignored, because either one is acceptable for noise; only stray writes
        // count.
        DeliverReads(view, ReadsInto(fenced, sizes));

        ASSERT_TRUE(fenced.GuardsIntact()) << "round " << round;
        for (const auto& record : parsed.records)
            ASSERT_LE(record.dataAt + std::size_t(record.size), facts::kBlockSize);
    }
}

// Round 5, for example, queues six reads with a write after every second one, then overwrites two
// bytes.
TEST(WalkProperty, ModuleScribblingOverAGoodBatchFailsCleanlyOrDelivers) {
    std::mt19937 random(1998);
    for (int round = 0; round < 1500; ++round) {
        OpenedLink opened;
        std::uniform_int_distribution<int> sizeOf(0, 8);
        std::vector<std::int32_t> sizes;
        for (int i = 0, n = 1 + round % 6; i < n; ++i)
            sizes.push_back(sizeOf(random));
        FencedBuffers fenced(sizes);
        LinkResult result;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            ASSERT_TRUE(opened.link.AddReadRequest(0x0C29, sizes[i], fenced.buffers[i], result));
            if (i % 2 == 1) {
                ASSERT_TRUE(opened.link.AddWriteRequest(0x0574, 2, Bytes({1, 2}), result));
            }
        }
        // Taken before ProcessRequests, which sets next back to 0. The extra 4 lets the damage
        // reach just past the queued records.
        const std::size_t used = opened.link.State().next + 4;
        opened.port.tamper = [&](BlockSpan block) {
            std::uniform_int_distribution<std::size_t> at(0, used - 1);
            std::uniform_int_distribution<int> value(0, 255);
            for (int i = 0, n = 1 + round % 4; i < n; ++i)
                block[at(random)] = static_cast<std::byte>(value(random));
        };

        const bool processed = opened.link.ProcessRequests(result);

        ASSERT_TRUE(fenced.GuardsIntact()) << "round " << round;
        ASSERT_EQ(processed, result == LinkResult::Okay);
        ASSERT_TRUE(result == LinkResult::Okay || result == LinkResult::BadData)
            << "round " << round;
        // Success or failure, the batch is gone and the queue is empty.
        ASSERT_EQ(opened.link.State().next, 0u);
        ASSERT_EQ(opened.link.QueuedReadCount(), 0u);
    }
}

} // namespace
} // namespace tarnwick
