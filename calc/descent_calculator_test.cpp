#include "calc/descent_calculator.h"

#include "testing/map_field_texts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarnwick {
namespace {

using F = Field;

// The inputs are set straight into the map and then announced, as a box's change would be.
struct Calculator {
    explicit Calculator(wchar_t separator = L'.') : calc(texts, separator) {}

    void Change(Field input, const std::wstring& text) {
        texts.SetText(input, text);
        calc.InputChanged(input);
    }
    void Enter(const std::wstring& miles, const std::wstring& speed, const std::wstring& now,
               const std::wstring& target) {
        Change(F::txtMilesRemaining, miles);
        Change(F::txtSpeed, speed);
        Change(F::txtAltitudeNow, now);
        Change(F::txtAltitudeTarget, target);
    }
    std::wstring operator[](Field field) const { return texts.Text(field); }

    MapFieldTexts texts;
    DescentCalculator calc;
};

struct DescentCase {
    const wchar_t* miles;
    const wchar_t* speed;
    const wchar_t* now;
    const wchar_t* target;
    wchar_t separator;
    const wchar_t* remaining;
    const wchar_t* minutes;
    const wchar_t* rate;
};

class DescentTest : public testing::TestWithParam<DescentCase> {};

TEST_P(DescentTest, DerivesTheThreeOutputs) {
    const auto& c = GetParam();
    Calculator calc(c.separator);
    calc.Enter(c.miles, c.speed, c.now, c.target);
    EXPECT_EQ(calc[F::txtAltitudeRemaining], c.remaining);
    EXPECT_EQ(calc[F::txtMinutesRemaining], c.minutes);
    EXPECT_EQ(calc[F::txtReqDescentRate], c.rate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescentTest,
    testing::Values(
        // The rate divides by the whole minutes: 600 / 7, not 600 / 7.2.
        DescentCase{L"30", L"250", L"900", L"300", L'.', L"600", L"7.2", L"85.7"},
        DescentCase{L"25", L"300", L"500", L"0", L'.', L"500", L"5.0", L"100.0"},
        DescentCase{L"25", L"300", L"200", L"500", L'.', L"-300", L"5.0", L"-60.0"},
        DescentCase{L"30", L"250", L"900,6", L"300", L',', L"601", L"7,2", L"85,9"},
        DescentCase{L"30", L"250", L"900.6", L"300", L'.', L"601", L"7.2", L"85.9"},
        // Junk counts as 0; the rate is never computed without whole minutes above 0.
        DescentCase{L"abc", L"250", L"900", L"300", L'.', L"600", L"0.0", L"0"},
        DescentCase{L"30", L"", L"900", L"300", L'.', L"600", L"ERR", L"0"},
        DescentCase{L"30", L"-250", L"900", L"300", L'.', L"600", L"-7.2", L"0"},
        DescentCase{L"1", L"150", L"900", L"300", L'.', L"600", L"0.4", L"0"},
        // 1 / 400 * 60 is a hair below 0.15 as a double: still a half, so 0.2.
        DescentCase{L"1", L"400", L"0", L"0", L'.', L"0", L"0.2", L"0"},
        // Out-of-range texts and differences saturate; nothing fails.
        DescentCase{L"1", L"1", L"2147483647", L"-2147483648", L'.', L"2147483647", L"60.0",
                    L"35791394.1"},
        DescentCase{L"1", L"1", L"-1e12", L"5e12", L'.', L"-2147483648", L"60.0", L"-35791394.1"},
        // Minutes beyond the 32-bit range, read back by the rate, saturate too.
        DescentCase{L"2147483647", L"1", L"2147483647", L"0", L'.', L"2147483647",
                    L"128849018820.0", L"1.0"}));

// After a first full calculation (rate 85.7), a change whose minutes round to no whole minute
// above 0 leaves the rate's text alone, even though the inputs behind it changed.
struct KeptRateCase {
    Field input;
    const wchar_t* text;
    const wchar_t* minutes;
};

class KeptRateTest : public testing::TestWithParam<KeptRateCase> {};

TEST_P(KeptRateTest, RateKeepsItsText) {
    const auto& c = GetParam();
    Calculator calc;
    calc.Enter(L"30", L"250", L"900", L"300");
    ASSERT_EQ(calc[F::txtReqDescentRate], L"85.7");
    calc.Change(c.input, c.text);
    EXPECT_EQ(calc[F::txtMinutesRemaining], c.minutes);
    EXPECT_EQ(calc[F::txtReqDescentRate], L"85.7");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptRateTest,
                         testing::Values(KeptRateCase{F::txtSpeed, L"0", L"ERR"},
                                         KeptRateCase{F::txtSpeed, L"ERR", L"ERR"},
                                         KeptRateCase{F::txtMilesRemaining, L"1", L"0.2"},
                                         KeptRateCase{F::txtSpeed, L"-250", L"-7.2"},
                                         KeptRateCase{F::txtMilesRemaining, L"0", L"0.0"}));

TEST(DescentCalculatorTest, SpeedAndMilesBothZeroGiveErr) {
    Calculator calc;
    calc.Enter(L"0", L"0", L"900", L"300");
    EXPECT_EQ(calc[F::txtMinutesRemaining], L"ERR");
    EXPECT_EQ(calc[F::txtReqDescentRate], L"0");
}

TEST(DescentCalculatorTest, RateUsesTheMinutesTextRoundedHalfToEven) {
    Calculator calc;
    calc.texts.SetText(F::txtAltitudeRemaining, L"500");
    for (auto [minutes, rate] : {std::pair{L"2.5", L"250.0"}, std::pair{L"3.5", L"125.0"},
                                 std::pair{L"7.2", L"71.4"}, std::pair{L"1e10", L"0.0"}}) {
        calc.texts.SetText(F::txtMinutesRemaining, minutes);
        calc.calc.CalcRequiredRate();
        EXPECT_EQ(calc[F::txtReqDescentRate], rate) << "minutes " << minutes;
    }
}

TEST(DescentCalculatorTest, EachInputRunsItsOwnStepsAndOutputsRunNone) {
    const struct {
        Field input;
        std::vector<Field> written;
    } cases[] = {
        {F::txtAltitudeNow, {F::txtAltitudeNow, F::txtAltitudeRemaining, F::txtReqDescentRate}},
        {F::txtAltitudeTarget,
         {F::txtAltitudeTarget, F::txtAltitudeRemaining, F::txtReqDescentRate}},
        {F::txtSpeed, {F::txtSpeed, F::txtMinutesRemaining, F::txtReqDescentRate}},
        {F::txtMilesRemaining,
         {F::txtMilesRemaining, F::txtMinutesRemaining, F::txtReqDescentRate}},
        {F::txtAltitudeRemaining, {F::txtAltitudeRemaining}},
        {F::txtMinutesRemaining, {F::txtMinutesRemaining}},
        {F::txtReqDescentRate, {F::txtReqDescentRate}},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Enter(L"30", L"250", L"900", L"300"); // whole minutes > 0, so the rate is written
        calc.texts.writes.clear();
        calc.Change(c.input, L"12");
        std::vector<Field> written;
        for (const auto& [field, text] : calc.texts.writes)
            written.push_back(field);
        EXPECT_EQ(written, c.written) << "input " << static_cast<int>(c.input);
    }
}

// An input assigned the text it already holds is a change like any other: the outputs are
// derived again, so they never disagree with the inputs (stored "0" and "0" give "ERR").
TEST(DescentCalculatorTest, TheSameTextAgainRecalculates) {
    Calculator calc;
    calc.Change(F::txtSpeed, L"0");
    EXPECT_EQ(calc[F::txtMinutesRemaining], L"ERR");
}

} // namespace
} // namespace tarnwick
