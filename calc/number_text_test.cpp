/*
 * Checks the conversions between number texts and values, in both directions. Tables of cases feed
 * one ParseWhole check and one FormatFixed check, while ParseNumber, FormatWhole and
 * FormatWholeHalvesToEven are checked by direct calls. The expected values pin down two different
 * rounding rules: whole numbers round halves to even, but FormatFixed rounds halves away from
 * zero. The cases share no state, so their order does not matter.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

struct WholeCase {
    const wchar_t* text;
    wchar_t separator;
    std::int32_t expected;
};

class ParseWholeTest : public testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTest, GivesTheRoundedValueOrZero) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseWhole(c.text, c.separator), c.expected) << "text: \"" << c.text << '"';
}

// The value comes from the decimal digits: 25e-1 is the digits 25 with exponent -1, so 2 is kept
// and the tie stays on the even 2. For .6 no integer digit is left and the 6 rounds 0 up to 1. A
// zero has no digits left after leading zeros are dropped, so its huge exponent has no effect.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseWholeTest,
    testing::Values(WholeCase{L"", L'.', 0}, WholeCase{L"0", L'.', 0}, WholeCase{L"250", L'.', 250},
                    WholeCase{L"  42 ", L'.', 42}, WholeCase{L"\t42\t", L'.', 42},
                    WholeCase{L"+7", L'.', 7}, WholeCase{L"-7", L'.', -7},
                    WholeCase{L"007", L'.', 7}, WholeCase{L"900.6", L'.', 901},
                    WholeCase{L"7.", L'.', 7}, WholeCase{L".6", L'.', 1},
                    WholeCase{L"1e3", L'.', 1000}, WholeCase{L"2.5E+1", L'.', 25},
                    WholeCase{L"25e-1", L'.', 2}, WholeCase{L"1e-400", L'.', 0},
                    WholeCase{L"0e999999999999999999", L'.', 0}));

// A number followed by anything else is rejected whole, not read up to the bad character: 12abc
// gives 0, not 12. An exponent mark needs at least one digit after it, and only the digits 0 to 9
// count, so the Arabic-Indic digits at the end fail.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ParseWholeTest,
                         testing::Values(WholeCase{L"ERR", L'.', 0}, WholeCase{L"abc", L'.', 0},
                                         WholeCase{L"12abc", L'.', 0}, WholeCase{L"-", L'.', 0},
                                         WholeCase{L".", L'.', 0}, WholeCase{L"+-1", L'.', 0},
                                         WholeCase{L"- 1", L'.', 0}, WholeCase{L"1 2", L'.', 0},
                                         WholeCase{L"1.2.3", L'.', 0}, WholeCase{L"1e", L'.', 0},
                                         WholeCase{L"1e+", L'.', 0}, WholeCase{L"e5", L'.', 0},
                                         WholeCase{L"1,000", L'.', 0}, WholeCase{L"$5", L'.', 0},
                                         WholeCase{L"&H10", L'.', 0}, WholeCase{L"0x10", L'.', 0},
                                         WholeCase{L"\u0661\u0662", L'.', 0}));

// 2.50000000000000000001 needs the exact digits: as a double it would be 2.5 and round to 2, but
// the nonzero digit after the 5 makes it 3.
INSTANTIATE_TEST_SUITE_P(HalvesToEven, ParseWholeTest,
                         testing::Values(WholeCase{L"2.5", L'.', 2}, WholeCase{L"3.5", L'.', 4},
                                         WholeCase{L"-2.5", L'.', -2}, WholeCase{L"-3.5", L'.', -4},
                                         WholeCase{L"0.5", L'.', 0}, WholeCase{L"1.5", L'.', 2},
                                         WholeCase{L"2.50000000000000000001", L'.', 3},
                                         WholeCase{L"2.49999999999999999999", L'.', 2},
                                         WholeCase{L"7.2", L'.', 7}, WholeCase{L"0.4", L'.', 0}));

// With a comma as separator, 1,000 is one with three decimals, and a point makes the text
// non-numeric. The 0 for ,5 is different: the text is accepted as 0.5, and the tie goes to the
// even 0.
INSTANTIATE_TEST_SUITE_P(TheUsersSeparator, ParseWholeTest,
                         testing::Values(WholeCase{L"7,5", L',', 8}, WholeCase{L"6,5", L',', 6},
                                         WholeCase{L"7.5", L',', 0}, WholeCase{L"1e1", L',', 10},
                                         WholeCase{L",5", L',', 0}, WholeCase{L"1,000", L',', 1}));

// 2147483647.5 is a tie on an odd number, so it rounds up past the limit and is then clamped. More
// than ten integer digits saturate without being summed. The lowest value is written as a
// subtraction because 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(SaturatesToThe32BitRange, ParseWholeTest,
                         testing::Values(WholeCase{L"2147483647", L'.', 2147483647},
                                         WholeCase{L"2147483647.4", L'.', 2147483647},
                                         WholeCase{L"2147483647.5", L'.', 2147483647},
                                         WholeCase{L"2147483648", L'.', 2147483647},
                                         WholeCase{L"99999999999999999999", L'.', 2147483647},
                                         WholeCase{L"1e10", L'.', 2147483647},
                                         WholeCase{L"1e999999999999999999", L'.', 2147483647},
                                         WholeCase{L"-2147483648", L'.', -2147483647 - 1},
                                         WholeCase{L"-2147483649", L'.', -2147483647 - 1},
                                         WholeCase{L"-1e300", L'.', -2147483647 - 1}));

TEST(ParseNumberTest, GivesTheNearestDoubleOfANumericText) {
    EXPECT_EQ(ParseNumber(L" 12.5", L'.'), 12.5);
    EXPECT_EQ(ParseNumber(L"12,5", L','), 12.5);
    EXPECT_EQ(ParseNumber(L"-0", L'.'), 0.0);
    EXPECT_EQ(ParseNumber(L"1e-999", L'.'), 0.0);
    EXPECT_EQ(ParseNumber(L"1e999", L'.'), std::numeric_limits<double>::infinity());
    // Here a non-numeric text gives no value at all, so a caller can tell it from a typed zero,
    // which ParseWhole cannot show.
    EXPECT_FALSE(ParseNumber(L"", L'.'));
    EXPECT_FALSE(ParseNumber(L"12.5", L','));
}

// Past the doubles' range a number is infinitely large or 0 by where its digits stand, whatever
// the exponent's sign.
TEST(ParseNumberTest, ANumberPastTheDoublesRangeIsInfiniteWhenLargeAndZeroWhenSmall) {
    const double infinity = std::numeric_limits<double>::infinity();
    const std::wstring hundreds(400, L'0');
    EXPECT_EQ(ParseNumber(L"1" + hundreds, L'.'), infinity);
    // The digits hold the .5 too, so the exponent is -1 although the number is huge; its sign
    // alone must not decide between infinity and 0.
    EXPECT_EQ(ParseNumber(L"-1" + hundreds + L".5", L'.'), -infinity);
    EXPECT_EQ(ParseNumber(L"1" + hundreds + L",5", L','), infinity);
    EXPECT_EQ(ParseNumber(L"1" + hundreds + L"e-100", L'.'), 1e300);
    EXPECT_EQ(ParseNumber(L"1" + hundreds + L"e-400", L'.'), 1.0);
    EXPECT_EQ(ParseNumber(L"0." + hundreds + L"1", L'.'), 0.0);
    // The 1 is the 401st decimal, and 100 - 401 leaves an exponent of -301, still within a
    // double's range.
    EXPECT_EQ(ParseNumber(L"0." + hundreds + L"1e100", L'.'), 1e-301);
    EXPECT_EQ(ParseNumber(L"0.001e-400", L'.'), 0.0);
    EXPECT_EQ(ParseNumber(L"1000e305", L'.'), 1e308);
    EXPECT_EQ(ParseNumber(L"1000e306", L'.'), infinity);
}

struct FixedCase {
    double value;
    int decimals;
    wchar_t separator;
    const wchar_t* expected;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, RoundsHalvesAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), c.expected)
        << "value: " << c.value << ", decimals: " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    OneDecimal, FormatFixedTest,
    testing::Values(FixedCase{0, 1, L'.', L"0.0"}, FixedCase{7.2, 1, L'.', L"7.2"},
                    FixedCase{600.0 / 7, 1, L'.', L"85.7"}, FixedCase{5, 1, L'.', L"5.0"},
                    FixedCase{0.25, 1, L'.', L"0.3"}, FixedCase{-0.25, 1, L'.', L"-0.3"},
                    FixedCase{0.35, 1, L'.', L"0.4"}, // 0.34999999999999997779...
                    FixedCase{1.0 / 400 * 60, 1, L'.', L"0.2"}, FixedCase{0.05, 1, L'.', L"0.1"},
                    FixedCase{0.049, 1, L'.', L"0.0"}, FixedCase{-0.04, 1, L'.', L"0.0"},
                    FixedCase{-0.0, 1, L'.', L"0.0"}, FixedCase{9.96, 1, L'.', L"10.0"},
                    FixedCase{99.95, 1, L'.', L"100.0"}, FixedCase{-50, 1, L'.', L"-50.0"},
                    FixedCase{1e-300, 1, L'.', L"0.0"}, FixedCase{7.25, 1, L',', L"7,3"},
                    FixedCase{128849018820.0, 1, L'.', L"128849018820.0"},
                    FixedCase{2147483647.0 * 60, 1, L',', L"128849018820,0"}));

// 12.5 gives 13 here, where ParseWhole would give 12. 1e20 has 21 integer digits, so six zeros are
// added to the 15 significant ones.
INSTANTIATE_TEST_SUITE_P(
    NoDecimals, FormatFixedTest,
    testing::Values(FixedCase{12.5, 0, L'.', L"13"}, FixedCase{13.5, 0, L'.', L"14"},
                    FixedCase{9.4, 0, L'.', L"9"}, FixedCase{-12.5, 0, L'.', L"-13"},
                    FixedCase{0.5, 0, L'.', L"1"}, FixedCase{0.49, 0, L'.', L"0"},
                    FixedCase{-0.4, 0, L'.', L"0"}, FixedCase{999.5, 0, L'.', L"1000"},
                    FixedCase{1e20, 0, L'.', L"100000000000000000000"}));

TEST(FormatFixedTest, NeverPrintsANonFiniteValueAsANumber) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 1, L'.'), L"ERR");
    EXPECT_EQ(FormatFixed(std::nan(""), 1, L'.'), L"ERR");
}

TEST(FormatWholeTest, HasNoGroupingAndASignWhenNegative) {
    EXPECT_EQ(FormatWhole(0), L"0");
    EXPECT_EQ(FormatWhole(1234567), L"1234567");
    EXPECT_EQ(FormatWhole(-300), L"-300");
    EXPECT_EQ(FormatWhole(-2147483647 - 1), L"-2147483648");
}

// The range is tested after rounding, and NaN fails that comparison too, so it yields nothing
// instead of reaching the integer cast.
TEST(FormatWholeTest, HalvesToEvenAndNothingBeyondTheRange) {
    EXPECT_EQ(FormatWholeHalvesToEven(2.5), L"2");
    EXPECT_EQ(FormatWholeHalvesToEven(3.5), L"4");
    EXPECT_EQ(FormatWholeHalvesToEven(-2.5), L"-2");
    EXPECT_EQ(FormatWholeHalvesToEven(10667.6), L"10668");
    EXPECT_EQ(FormatWholeHalvesToEven(2147483647), L"2147483647");
    EXPECT_EQ(FormatWholeHalvesToEven(-2147483647), L"-2147483647");
    EXPECT_EQ(FormatWholeHalvesToEven(2147483648.0), std::nullopt);
    EXPECT_EQ(FormatWholeHalvesToEven(3e9), std::nullopt);
    EXPECT_EQ(FormatWholeHalvesToEven(std::nan("")), std::nullopt);
}

} // namespace
} // namespace tarnwick
