// The block walk and the delivery into queued reads over any 32 KB block a module could leave:
// nothing is read or written outside the block or a read's own buffer (the sanitizers watch),
// and a read gets data only of its own size.
#include "fuzz/fuzz_input.h"
#include "simlink/request_block.h"

#include <array>
#include <memory>
#include <vector>

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    // The reads the client queued: their references and sizes, each into a buffer of its own.
    const int count = input.Byte() % 9;
    std::vector<std::unique_ptr<std::byte[]>> buffers;
    std::vector<QueuedRead> reads;
    for (int i = 0; i < count; ++i) {
        const std::int32_t readSize = static_cast<std::int32_t>(input.Byte() % 40);
        const std::uint32_t reference = input.Byte() % 4 == 0 ? 0 : std::uint32_t(i + 1);
        buffers.push_back(std::make_unique<std::byte[]>(std::size_t(readSize) + 1));
        buffers.back()[std::size_t(readSize)] = std::byte{0xA5}; // a fence past the buffer
        reads.push_back({reference, readSize,
                         std::span(buffers.back().get(), reference ? std::size_t(readSize) : 0)});
    }
    // The block as the module left it: the rest of the input, then zeros.
    static std::array<std::byte, link::kBlockSize> block;
    block.fill(std::byte{0});
    const std::size_t bytes = std::min(input.Left(), block.size());
    for (std::size_t i = 0; i < bytes; ++i)
        block[i] = static_cast<std::byte>(input.Rest()[i]);

    const BlockRecords parsed = ParseRecords(block);
    for (const BlockRecord& record : parsed.records) {
        Check(record.size >= 0);
        Check(record.dataAt <= block.size());
        Check(std::size_t(record.size) <= block.size() - record.dataAt);
    }
    DeliverReads(block, reads);
    for (int i = 0; i < count; ++i)
        Check(buffers[std::size_t(i)][std::size_t(reads[std::size_t(i)].size)] == std::byte{0xA5});
    return 0;
}
