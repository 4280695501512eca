// The shared block's records: writing them, reading them back, and delivering read data.
#pragma once

#include "simlink/link_contract.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarnwick {

using BlockSpan = std::span<std::byte, link::kBlockSize>;
using ConstBlockSpan = std::span<const std::byte, link::kBlockSize>;

inline constexpr std::uint16_t kEndRecordId = 0;
inline constexpr std::uint16_t kReadRecordId = 1;
inline constexpr std::uint16_t kWriteRecordId = 2;
inline constexpr std::size_t kReadHeaderSize = 16;
inline constexpr std::size_t kWriteHeaderSize = 12;
inline constexpr std::size_t kTerminatorSize = 4;

// Whether a record with that header and data size may follow `used` queued bytes and still
// leave room for the terminator below the capacity. Negative sizes never fit.
bool RecordFits(std::size_t used, std::size_t headerSize, std::int32_t size);

// Each writes at `at`, which the caller has checked with RecordFits, and returns where the
// next record goes. A read's data space is zero-filled.
std::size_t PutReadRecord(BlockSpan block, std::size_t at, std::int32_t offset, std::int32_t size,
                          std::uint32_t destination);
std::size_t PutWriteRecord(BlockSpan block, std::size_t at, std::int32_t offset,
                           std::span<const std::byte> data);
void PutTerminator(BlockSpan block, std::size_t at);

struct BlockRecord {
    std::uint16_t id = 0; // the low word of the identifier field
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::uint32_t destination = 0; // read records only
    std::size_t dataAt = 0;        // where the record's data starts in the block
};

struct BlockRecords {
    std::vector<BlockRecord> records;
    bool complete = false; // the terminator was reached
};

// The records from the start of the block up to its terminator. Stops short, incomplete, at an
// unknown identifier or at a record whose size is negative or reaches past the block.
BlockRecords ParseRecords(ConstBlockSpan block);

// One read of the current batch, as the client queued it.
struct QueuedRead {
    std::uint32_t reference = 0; // the record's destination field; 0 for no buffer
    std::int32_t size = 0;
    std::span<std::byte> destination; // holds `size` bytes, or is empty
};

// Copies the data of each read record into its read's buffer, in queue order. Fails at the first
// record that does not name the next queued read with its size, or at a block that ends, or
// breaks off, before every queued read was met; the reads before that point are delivered.
bool DeliverReads(ConstBlockSpan block, std::span<const QueuedRead> reads);

} // namespace tarnwick
