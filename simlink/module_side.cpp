// Carrying out a block's records as the simulator-side module does.
#include "simlink/module_side.h"

namespace tarnwick {

// Parses the whole block before touching memory, so a block that breaks off late changes nothing,
// then copies byte by byte: memory into the block for reads, the block into memory for writes.
bool ServeBlock(BlockSpan block, ModuleMemory& memory) {
    const BlockRecords parsed = ParseRecords(block);
    if (!parsed.complete)
        return false;
    for (const BlockRecord& record : parsed.records) {
        const auto data = block.subspan(record.dataAt, static_cast<std::size_t>(record.size));
        for (std::size_t i = 0; i < data.size(); ++i) {
            // Widened before adding, so offset 0x7FFFFFFF plus 1 gives 0x80000000 instead of
            // overflowing.
            const std::int64_t address = std::int64_t{record.offset} + std::int64_t(i);
            if (record.id == kReadRecordId)
                data[i] = memory.Byte(address);
            else
                memory.SetByte(address, data[i]);
        }
    }
    return true;
}

} // namespace tarnwick
