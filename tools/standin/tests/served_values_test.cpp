// The stand-in's values at their offsets, and its command line.
#include "tools/standin/served_values.h"
#include "tools/standin/standin_options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarnwick::standin {
namespace {

std::array<std::uint8_t, 5> BytesAt(const ServedMemory& memory, std::int64_t offset) {
    std::array<std::uint8_t, 5> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::to_integer<std::uint8_t>(memory.Byte(offset + std::int64_t(i)));
    return bytes;
}

TEST(ServedMemory, ANumberAtATextsOffsetFillsFourBytesAndZerosTheRest) {
    ServedValues values;
    ServedMemory memory(values);
    // Found by the fuzzer: "--number=0x0C29:100" shifted a 32-bit number by 32 for the fifth byte.
    ASSERT_TRUE(memory.SetNumber(0x0C29, 0x64636261));
    EXPECT_EQ(BytesAt(memory, 0x0C29), (std::array<std::uint8_t, 5>{0x61, 0x62, 0x63, 0x64, 0}));
    ASSERT_TRUE(memory.SetNumber(0x0574, 0xFFFFFFF6));
    EXPECT_EQ(values.altitudeMetres, -10);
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
