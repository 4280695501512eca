// Writing, parsing and delivering the shared block's records, never outside the block.
#include "simlink/request_block.h"

#include "simlink/block_bytes.h"

#include <algorithm>

namespace tarnwick {

// Lays records end to end, each a header followed by its data, and reads them back by the same
// layout. The Put functions return the position for the next record and leave the capacity check
// to RecordFits, which has to come first. ParseRecords walks the block and notes where each
// record's data starts; DeliverReads pairs that list with the queued reads by order, reference and
// size before it copies.
bool RecordFits(std::size_t used, std::size_t headerSize, std::int32_t size) {
    if (size < 0)
        return false;
    // Summed in 64 bits so that a size near the 32-bit limit cannot wrap. In an empty block a read
    // can ask for at most 32492 bytes: 16 + 32492 + 4 = 32512, which is 0x7F00.
    const auto end = static_cast<std::int64_t>(used) + static_cast<std::int64_t>(headerSize) +
                     static_cast<std::int64_t>(size) + static_cast<std::int64_t>(kTerminatorSize);
    return end <= link::kBlockCapacity;
}

std::size_t PutReadRecord(BlockSpan block, std::size_t at, std::int32_t offset, std::int32_t size,
                          std::uint32_t destination) {
    ByteWriter writer(block, at);
    writer.PutU32(kReadRecordId);
    writer.PutI32(offset);
    writer.PutI32(size);
    writer.PutU32(destination);
    // A negative size would turn into a huge count in the cast, so it is raised to 0 first.
    writer.PutZeros(static_cast<std::size_t>(std::max(size, 0)));
    return writer.Position();
}

std::size_t PutWriteRecord(BlockSpan block, std::size_t at, std::int32_t offset,
                           std::span<const std::byte> data) {
    ByteWriter writer(block, at);
    writer.PutU32(kWriteRecordId);
    writer.PutI32(offset);
    writer.PutI32(static_cast<std::int32_t>(data.size()));
    writer.PutBytes(data);
    return writer.Position();
}

void PutTerminator(BlockSpan block, std::size_t at) {
    ByteWriter writer(block, at);
    writer.PutU32(kEndRecordId);
}

namespace {

// Reads one record's header and steps over its data; false when it cannot be a whole record.
bool ReadRecord(ByteReader& reader, std::uint16_t id, BlockRecord& record) {
    record.id = id;
    record.offset = reader.I32();
    record.size = reader.I32();
    // Only read headers carry this field, which makes them 16 bytes long against 12 for writes;
    // reading it for a write would swallow the first four bytes of its data.
    if (id == kReadRecordId)
        record.destination = reader.U32();
    // The sign is checked before the size is cast for the skip below.
    if (!reader.Ok() || record.size < 0)
        return false;
    record.dataAt = reader.Position();
    reader.Skip(static_cast<std::size_t>(record.size));
    return reader.Ok();
}

} // namespace

BlockRecords ParseRecords(ConstBlockSpan block) {
    BlockRecords parsed;
    ByteReader reader(block);
    for (;;) {
        // The high word is ignored: 0x00050001 still counts as a read record.
        const auto id = static_cast<std::uint16_t>(reader.U32() & 0xFFFF);
        if (!reader.Ok())
            return parsed;
        if (id == kEndRecordId) {
            parsed.complete = true;
            return parsed;
        }
        BlockRecord record;
        if ((id != kReadRecordId && id != kWriteRecordId) || !ReadRecord(reader, id, record))
            return parsed;
        parsed.records.push_back(record);
    }
}

bool DeliverReads(ConstBlockSpan block, std::span<const QueuedRead> reads) {
    const BlockRecords parsed = ParseRecords(block);
    std::size_t nextRead = 0;
    for (const BlockRecord& record : parsed.records) {
        if (record.id != kReadRecordId)
            continue;
        if (nextRead == reads.size())
            return false;
        const QueuedRead& read = reads[nextRead++];
        if (record.destination != read.reference || record.size != read.size)
            return false;
        // ParseRecords has checked that the data lies inside the block; the buffer was checked
        // against the size when the read was queued, and is clipped again here all the same.
        const auto count = std::min(read.destination.size(), static_cast<std::size_t>(read.size));
        // A read queued without a buffer has reference 0; it is matched and counted like the
        // others, but nothing is copied.
        if (read.reference != 0 && count != 0)
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(record.dataAt), count,
                        read.destination.begin());
    }
    return parsed.complete && nextRead == reads.size();
}

} // namespace tarnwick
