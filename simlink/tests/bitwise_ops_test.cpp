// ShiftBits both ways, with its rounding, truncation and the errors it reports.
#include "simlink/bitwise_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tarnwick {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// The runtime's own errors, as a person reads them in its documentation.
constexpr ShiftError kOverflow{6, L"Overflow", 1000006, L"Shift"};
constexpr ShiftError kDivisionByZero{11, L"Division by zero", 1000011, L"Shift"};

struct ShiftCase {
    std::int32_t value;
    std::int32_t bits;
    bool left;
    std::optional<std::int32_t> result; // nothing: the error below
    std::optional<ShiftError> error = std::nullopt;
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.value << (c.left ? " << " : " >> ") << c.bits;
}

class ShiftBitsTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftBitsTest, GivesTheNumberOrReportsTheError) {
    const ShiftCase& c = GetParam();
    const ShiftResult shifted = ShiftBits(c.value, c.bits, c.left);
    if (c.result) {
        EXPECT_TRUE(shifted.Ok());
        EXPECT_EQ(shifted.value, *c.result);
        return;
    }
    ASSERT_FALSE(shifted.Ok()) << "gave " << shifted.value;
    EXPECT_EQ(shifted.error->number, c.error->number);
    EXPECT_EQ(shifted.error->description, c.error->description);
    EXPECT_EQ(shifted.error->helpContext, c.error->helpContext);
    EXPECT_EQ(shifted.error->source, c.error->source);
}

INSTANTIATE_TEST_SUITE_P(
    Left, ShiftBitsTest,
    testing::Values(ShiftCase{0x02, 8, true, 512}, ShiftCase{0x10, 0, true, 16},
                    ShiftCase{0x7F, 24, true, 0x7F000000}, ShiftCase{-128, 24, true, kMin},
                    ShiftCase{-1, 31, true, kMin}, ShiftCase{kMax, 0, true, kMax},
                    ShiftCase{0, 1000, true, 0},
                    // a negative count halves, and the result is rounded half to even
                    ShiftCase{3, -1, true, 2}, ShiftCase{5, -1, true, 2}, ShiftCase{7, -1, true, 4},
                    ShiftCase{-3, -1, true, -2}, ShiftCase{1, -2000, true, 0},
                    // the top byte of a negative four-byte value, and its neighbours
                    ShiftCase{0x80, 24, true, {}, kOverflow},
                    ShiftCase{0xFF, 24, true, {}, kOverflow},
                    ShiftCase{-129, 24, true, {}, kOverflow}, ShiftCase{1, 31, true, {}, kOverflow},
                    ShiftCase{0, 2000, true, {}, kOverflow}));

INSTANTIATE_TEST_SUITE_P(
    Right, ShiftBitsTest,
    testing::Values(ShiftCase{528, 8, false, 2}, ShiftCase{7, 1, false, 3},
                    ShiftCase{-7, 1, false, -3}, // toward zero, not down
                    ShiftCase{kMin, 0, false, kMin}, ShiftCase{kMin, 30, false, -2},
                    ShiftCase{kMax, 30, false, 1}, ShiftCase{1, 30, false, 0},
                    ShiftCase{1, 31, false, {}, kOverflow},
                    ShiftCase{5, 2000, false, {}, kOverflow},
                    // 2^-1 rounds to 0 (half to even), and so does every smaller power
                    ShiftCase{5, -1, false, {}, kDivisionByZero},
                    ShiftCase{0, -1, false, {}, kDivisionByZero},
                    ShiftCase{5, -40, false, {}, kDivisionByZero}));

} // namespace
} // namespace tarnwick
