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
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;

struct ShiftCase {
    std::int32_t value;
    std::int32_t bits;
    bool left;
    std::optional<std::int32_t> result; // nothing: the error below
    int error = 0;
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.value << (c.left ? " << " : " >> ") << c.bits;
}

class ShiftBitsTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftBitsTest, GivesTheNumberOrReportsTheError) {
    const ShiftCase& c = GetParam();
    if (c.result) {
        EXPECT_EQ(ShiftBits(c.value, c.bits, c.left), *c.result);
        return;
    }
    try {
        const std::int32_t unexpected = ShiftBits(c.value, c.bits, c.left);
        ADD_FAILURE() << "gave " << unexpected;
    } catch (const ShiftError& error) {
        EXPECT_EQ(error.Number(), c.error);
        EXPECT_EQ(error.Source(), L"Shift");
    }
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

TEST(ShiftError, CarriesTheRuntimesNumberDescriptionAndHelpReference) {
    const struct {
        ShiftError error;
        int number;
        const wchar_t* description;
        const char* what;
        std::int32_t helpContext;
    } cases[] = {
        {ShiftError::Overflow(), 6, L"Overflow", "Overflow", 1000006},
        {ShiftError::DivisionByZero(), 11, L"Division by zero", "Division by zero", 1000011},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.Number(), c.number);
        EXPECT_EQ(c.error.Description(), c.description);
        EXPECT_STREQ(c.error.what(), c.what);
        EXPECT_EQ(c.error.HelpContext(), c.helpContext);
        EXPECT_EQ(c.error.Source(), L"Shift");
    }
}

} // namespace
} // namespace tarnwick
