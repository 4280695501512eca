// The simulator values the stand-in module serves, and the table that lays them out at their
// offsets for the module's reads and writes.
#pragma once

#include "simlink/module_side.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarnwick::standin {

// Everything the stand-in serves, in one place, so that a window can show and edit it.
struct ServedValues {
    std::int32_t trueAirspeed = 290 * 128;      // knots x 128
    std::int32_t indicatedAirspeed = 250 * 128; // knots x 128
    std::int32_t altitudeMetres = 3048;
    std::array<char, 5> dme1Distance{'2', '5', '.', '0', 0};
    std::array<char, 5> dme1Speed{'2', '5', '0', 0, 0};
    std::array<char, 5> dme2Distance{'1', '2', '.', '5', 0};
    std::array<char, 5> dme2Speed{'1', '8', '0', 0, 0};
    std::uint32_t moduleVersion = 0x19980005;
    std::uint32_t simVersion = 0xFADE0006; // simulator kind 6
    std::uint16_t clientVersion = 0;       // the word the last client wrote
    std::int32_t groundSpeed = 15171584;   // metres per second x 65536: 450 kt
    std::int32_t verticalSpeed = 0;        // metres per second x 256
};

// The values as the module's memory. As in the real module, the client's version word written
// at 0x330A is kept apart: reads there still return the simulator version's high word. Writes
// elsewhere change what later reads return; addresses outside the table read as zero.
class ServedMemory : public ModuleMemory {
public:
    explicit ServedMemory(ServedValues& values) : values_(values) {}
    std::byte Byte(std::int64_t address) const override;
    void SetByte(std::int64_t address, std::byte value) override;

    // The whole number at `offset`, little-endian over the width of the value found there;
    // false when no value starts at `offset`.
    bool SetNumber(std::int32_t offset, std::uint32_t number);
    // The text, zero-padded and cut to the width of the value at `offset`.
    bool SetText(std::int32_t offset, std::string_view text);

private:
    ServedValues& values_;
};

} // namespace tarnwick::standin
