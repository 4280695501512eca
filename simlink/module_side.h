// The simulator-side module's half of a batch, for the stand-in module and the tests' scripted
// module: carry out the block's records in order against the simulator's memory.
#pragma once

#include "simlink/request_block.h"

#include <cstddef>
#include <cstdint>

namespace tarnwick {

// The simulator's values as the module sees them: one byte per address.
class ModuleMemory {
public:
    virtual ~ModuleMemory() = default;
    virtual std::byte Byte(std::int64_t address) const = 0;
    virtual void SetByte(std::int64_t address, std::byte value) = 0;
};

// Fills each read record's data space and takes each write record's data, leaving headers and
// terminator as they were. A block that does not parse up to its terminator is left untouched
// and refused (false).
bool ServeBlock(BlockSpan block, ModuleMemory& memory);

} // namespace tarnwick
