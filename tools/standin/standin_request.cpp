// Serving a client's request block, and spoiling it when asked to.
#include "tools/standin/standin_request.h"

#include "simlink/block_bytes.h"
#include "simlink/module_side.h"
#include "tools/standin/module_facts.h"
#include "win32/unique_handle.h"

#include <array>

namespace tarnwick::standin {

namespace {

// The block format walked here takes a block of exactly the module's size.
static_assert(BlockSpan::extent == kBlockSize);

constexpr std::uint32_t kUnknownIdentifier = 0x7777;
constexpr std::uint32_t kSizePastTheBlock = 0x7FFFFFF0;

// Rewrites one field of the read record for `offset`, if the batch has one.
void Corrupt(BlockSpan block, std::int32_t offset, std::size_t field, std::uint32_t value) {
    for (const BlockRecord& record : ParseRecords(block).records) {
        if (record.id != kReadRecordId || record.offset != offset)
            continue;
        const std::size_t header = record.dataAt - kReadHeaderSize;
        StoreU32(value, block.subspan(header + field).first<4>());
        return;
    }
}

} // namespace

LRESULT ServeRequest(WPARAM atom, StandinOptions& options) {
    const bool stalled = options.stallFirst == 0 || options.requestsSeen < options.stallFirst;
    ++options.requestsSeen;
    if (options.stallMs != 0 && stalled)
        Sleep(options.stallMs);
    std::array<char, 64> name{};
    if (GlobalGetAtomNameA(LOWORD(atom), name.data(), int(name.size())) == 0)
        return 0;
    const UniqueKernelHandle mapping(OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.data()));
    if (!mapping)
        return 0;
    // Mapping exactly the block's size fails for a smaller mapping, so the span below is sound.
    const UniqueMappedView view(MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, kBlockSize));
    if (!view)
        return 0;
    const BlockSpan block(static_cast<std::byte*>(view.Get()), kBlockSize);
    ServedMemory memory(options.values);
    if (!ServeBlock(block, memory))
        return 0;
    if (options.corruptIdentifierAt)
        Corrupt(block, *options.corruptIdentifierAt, 0, kUnknownIdentifier);
    if (options.corruptSizeAt)
        Corrupt(block, *options.corruptSizeAt, 8, kSizePastTheBlock);
    return static_cast<LRESULT>(options.reply);
}

} // namespace tarnwick::standin
