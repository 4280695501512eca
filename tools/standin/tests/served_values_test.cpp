// The stand-in's values at their offsets, and its command line.
#include "tools/standin/served_values.h"
#include "tools/standin/standin_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::standin {
namespace {

std::vector<std::uint8_t> BytesAt(const ServedMemory& memory, std::int64_t offset,
                                  std::size_t count) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(std::to_integer<std::uint8_t>(memory.Byte(offset + std::int64_t(i))));
    return bytes;
}

TEST(ServedMemory, ANumberAtATextsOffsetFillsFourBytesAndZerosTheRest) {
    ServedValues values;
    ServedMemory memory(values);
    // Found by the fuzzer: "--number=0x0C29:100" shifted a 32-bit number by 32 for the fifth byte.
    ASSERT_TRUE(memory.SetNumber(0x0C29, 0x64636261));
    EXPECT_EQ(BytesAt(memory, 0x0C29, 5), (std::vector<std::uint8_t>{0x61, 0x62, 0x63, 0x64, 0}));
    ASSERT_TRUE(memory.SetNumber(0x0574, 0xFFFFFFF6));
    EXPECT_EQ(values.altitudeMetres, -10);
}

struct ServedCase {
    std::int64_t offset;
    std::vector<std::uint8_t> bytes; // little-endian numbers, texts zero-padded
};

// The values a stand-in started without options serves, as its usage describes them.
TEST(ServedMemory, ServesItsDefaultsWhereTheSimulatorHoldsThem) {
    ServedValues values;
    const ServedMemory memory(values);
    const std::vector<ServedCase> cases{
        {0x02B4, {0x00, 0x80, 0xE7, 0x00}}, // 15171584: 231.5 m/s x 65536, 450 kt
        {0x02B8, {0x00, 0x91, 0x00, 0x00}}, // 37120: 290 kt x 128
        {0x02BC, {0x00, 0x7D, 0x00, 0x00}}, // 32000: 250 kt x 128
        {0x02C8, {0x00, 0x00, 0x00, 0x00}}, // level
        {0x0574, {0xE8, 0x0B, 0x00, 0x00}}, // 3048 m
        {0x0C29, {'2', '5', '.', '0', 0}},
        {0x0C2E, {'2', '5', '0', 0, 0}},
        {0x0C33, {'1', '2', '.', '5', 0}},
        {0x0C38, {'1', '8', '0', 0, 0}},
        {0x3304, {0x05, 0x00, 0x98, 0x19}},
        {0x3308, {0x06, 0x00, 0xDE, 0xFA}},
        // Around and between them, nothing is served.
        {0x02B0, {0, 0, 0, 0}},
        {0x02C4, {0, 0, 0, 0}},
        {0x02CC, {0, 0, 0, 0}},
        {0x0570, {0, 0, 0, 0}},
        {0x0C25, {0, 0, 0, 0}},
        {0x0C3D, {0, 0, 0, 0}},
        {0x3300, {0, 0, 0, 0}},
        {0x330C, {0, 0, 0, 0}},
    };
    for (const ServedCase& c : cases)
        EXPECT_EQ(BytesAt(memory, c.offset, c.bytes.size()), c.bytes) << std::hex << c.offset;
}

// As in the real module, the client's version word does not change the simulator version read
// over it.
TEST(ServedMemory, KeepsTheClientsVersionWordApartFromTheSimulatorVersion) {
    ServedValues values;
    ServedMemory memory(values);
    memory.SetByte(0x330A, std::byte{0x34});
    memory.SetByte(0x330B, std::byte{0x12});
    EXPECT_EQ(values.clientVersion, 0x1234);
    EXPECT_EQ(BytesAt(memory, 0x3308, 4), (std::vector<std::uint8_t>{0x06, 0x00, 0xDE, 0xFA}));
    memory.SetByte(0x3304, std::byte{0xFF});
    EXPECT_EQ(values.moduleVersion, 0x19980005u) << "the versions are read-only";
}

TEST(StandinOptions, TakeNumbersTextsAndSpeeds) {
    StandinOptions options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--hidden", "--number=0x0C29:100", "--text=0x0C33:7.5",
                              "--ground-speed=450", "--vertical-speed=-2000", "--fly"},
                             options, error))
        << error;
    EXPECT_TRUE(options.hidden);
    EXPECT_TRUE(options.fly);
    EXPECT_EQ(options.values.dme2Distance, (std::array<char, 5>{'7', '.', '5', 0, 0}));
    EXPECT_EQ(options.values.groundSpeed, 15171584); // 231.5 m/s x 65536
    EXPECT_EQ(options.values.verticalSpeed, -2601);  // -10.16 m/s x 256
    EXPECT_FALSE(ParseOptions({"--te=l"}, options, error));
    EXPECT_EQ(error, "not understood: --te=l");
}

} // namespace
} // namespace tarnwick::standin
