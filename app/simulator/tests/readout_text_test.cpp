// The read buttons' conversions: speeds, altitudes in feet, simulator texts and distances.
#include "app/simulator/readout_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

using namespace std::string_literals;

// The value is in 1/128 knot. 64 over is exactly half and goes to the even neighbour, 250.5 to 250
// and 251.5 to 252, while 65 over is past the half and gives 251. Negative values mirror this, and
// -1 gives "0" without a minus sign.
TEST(ReadoutTextTest, SpeedIsTheWholeKnotsHalvesToEven) {
    const struct {
        std::int32_t value;
        const wchar_t* text;
    } cases[] = {
        {250 * 128, L"250"},        {250 * 128 + 64, L"250"},   {251 * 128 + 64, L"252"},
        {250 * 128 + 65, L"251"},   {250 * 128 + 63, L"250"},   {0, L"0"},
        {-250 * 128 - 64, L"-250"}, {-251 * 128 - 64, L"-252"}, {-1, L"0"},
        {INT32_MAX, L"16777216"},   {INT32_MIN, L"-16777216"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeedText(c.value), c.text) << c.value;
}

// Rounds to the nearest foot, so -10 m, which is -32.8 ft, gives -33. Results beyond 32 bits stop
// at the nearest limit instead of wrapping round.
TEST(ReadoutTextTest, AltitudeIsTheWholeFeetSaturated) {
    const struct {
        std::int32_t metres;
        const wchar_t* text;
    } cases[] = {
        {100, L"328"},
        {200, L"656"},
        {0, L"0"},
        {-10, L"-33"},
        {3048, L"10000"},
        {INT32_MAX, L"2147483647"},
        {INT32_MIN, L"-2147483648"},
        {654553015, L"2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AltitudeFeetText(c.metres), c.text) << c.metres;
}

// Shared by both suites below: the simulator's text, the user's decimal separator and the text
// expected in the box.
struct TextCase {
    std::wstring sim;
    wchar_t separator;
    std::wstring box;
};

class SimTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SimTextTest, IsTrimmedCutAtNulAndInTheUsersFormat) {
    EXPECT_EQ(SimTextForBox(GetParam().sim, GetParam().separator), GetParam().box);
}

// The s suffix keeps the embedded NULs, since a plain literal would end at the first one. The
// point becomes a comma in "245.0" but stays in "---.".
INSTANTIATE_TEST_SUITE_P(
    Cases, SimTextTest,
    testing::Values(TextCase{L"245.0", L'.', L"245.0"}, TextCase{L"245.0", L',', L"245,0"},
                    TextCase{L"  245", L',', L"245"}, TextCase{L"12.3\0"s, L',', L"12,3"},
                    TextCase{L"12 \0 "s, L'.', L"12 "}, // the space before the NUL stays
                    TextCase{L"     ", L'.', L""}, TextCase{L"\0\0\0\0\0"s, L'.', L""},
                    TextCase{L" ---.", L',', L"---."}, TextCase{L"", L'.', L""}));

class DistanceTextTest : public testing::TestWithParam<TextCase> {};

// -12.5 gives -13 and 12.5 gives 13, where the speed rule would give the even 12.
TEST_P(DistanceTextTest, IsRoundedToWholeMilesHalvesAwayFromZero) {
    EXPECT_EQ(DistanceTextForBox(GetParam().sim, GetParam().separator), GetParam().box);
}

// The simulator's text has a point whatever the user's separator is, so "12.5" is read as a number
// with a comma chosen too. Text that can't be read as a number comes back unrounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceTextTest,
    testing::Values(TextCase{L" 12.5", L'.', L"13"}, TextCase{L"  9.4", L'.', L"9"},
                    TextCase{L"     ", L'.', L""}, TextCase{L"13.5 ", L',', L"14"},
                    TextCase{L"-12.5", L'.', L"-13"}, TextCase{L"12.5\0"s, L',', L"13"},
                    TextCase{L"9.4 \0"s, L'.', L"9"}, // surrounding spaces are allowed
                    TextCase{L"12.5", L',', L"13"}, TextCase{L"ab", L'.', L"ab"},
                    TextCase{L"9e999", L'.', L"9e999"})); // no double: never "ERR"

} // namespace
} // namespace tarnwick
