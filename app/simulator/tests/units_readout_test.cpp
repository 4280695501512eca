// The readout rules in the chosen units: the simulator's values converted first, then rounded
// by their box's rule; with classic units exactly the texts of before.
#include "app/simulator/sim_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

RawValue Number(SimValue name, std::int32_t number) {
    return {name, RawValue::Kind::Number, number, {}};
}
RawValue Text(SimValue name, const wchar_t* text) {
    return {name, RawValue::Kind::Text, 0, text};
}

TEST(UnitsReadout, BoxTextsInTheChosenUnits) {
    struct Case {
        RawValue value;
        Units units;
        wchar_t separator;
        std::wstring text;
    };
    const Case cases[] = {
        // IAS 250.5 kt: 463.926 km/h; in knots, the half to even.
        {Number(SimValue::Speed, 32064), kMetricUnits, L'.', L"464"},
        {Number(SimValue::Speed, 32064), kClassicUnits, L'.', L"250"},
        // TAS 290 kt: 537.08 km/h.
        {Number(SimValue::Speed, 290 * 128), kMetricUnits, L'.', L"537"},
        // A DME speed text: 245.0 x 1.852 = 453.74 km/h; in knots as it came.
        {Text(SimValue::Speed, L"245.0"), kMetricUnits, L'.', L"454"},
        {Text(SimValue::Speed, L"245.0"), kMetricUnits, L',', L"454"},
        {Text(SimValue::Speed, L"245.0"), kClassicUnits, L',', L"245,0"},
        {Text(SimValue::Speed, L"---"), kMetricUnits, L'.', L"---"},
        // The simulator's own whole metres, or its feet: 3048 m is 10000 ft.
        {Number(SimValue::Altitude, 3048), kMetricUnits, L'.', L"3048"},
        {Number(SimValue::Altitude, 3048), kClassicUnits, L'.', L"10000"},
        // 12.5 NM is 23.15 km, whole as the box takes it; 0.3 NM is 0.556 km.
        {Text(SimValue::Distance, L"12.5"), kMetricUnits, L'.', L"23"},
        {Text(SimValue::Distance, L" 0.3"), kMetricUnits, L'.', L"1"},
        {Text(SimValue::Distance, L"12.5"), kClassicUnits, L'.', L"13"},
        {Text(SimValue::Distance, L"--.-"), kMetricUnits, L'.', L"--.-"},
    };
    for (const Case& c : cases) {
        const auto box = BoxTextOf(c.value, c.separator, c.units);
        ASSERT_TRUE(box) << c.text.c_str();
        EXPECT_EQ(box->text, c.text);
    }
}

TEST(UnitsReadout, TheDistanceKeepsItsExactMiles) {
    const auto box = BoxTextOf(Text(SimValue::Distance, L"12.5"), L'.', kMetricUnits);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->field, Field::txtMilesRemaining);
    EXPECT_EQ(box->exactMiles, 12.5); // NM, as the profile and the plan work in
}

} // namespace
} // namespace tarnwick
