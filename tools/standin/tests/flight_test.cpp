// The stand-in's aircraft, step by step: what it serves at DME 1 and as its altitude after each
// stretch flown, worked out by hand from the speeds held.
#include "tools/standin/flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick::standin {
namespace {

// Speeds as the module holds them, worked out by hand.
constexpr std::int32_t k450Knots = 15171584;   // 231.5 m/s x 65536: 450 kt is 0.125 NM a second
constexpr std::int32_t k3600Knots = 121372672; // 1852 m/s x 65536: 1 NM a second
constexpr std::int32_t k2000FeetPerMinuteDown = -2601; // -10.16 m/s x 256: 1000.0 ft in 30 s

struct Step {
    // Typed into the stand-in's boxes before this step, when not empty.
    const char* typedDistance;
    std::optional<std::int32_t> typedAltitudeMetres;
    double seconds;
    // Served afterwards.
    std::string distance;
    std::string speed;
    std::int32_t altitudeMetres;
};

struct FlightCase {
    const char* name;
    const char* startDistance;
    std::int32_t startAltitudeMetres;
    std::int32_t groundSpeed;
    std::int32_t verticalSpeed;
    std::vector<Step> steps;
};

// A failure names the case rather than dumping its bytes.
void PrintTo(const FlightCase& c, std::ostream* out) {
    *out << c.name;
}

void Put(std::array<char, 5>& field, const char* text) {
    field.fill(0);
    std::memcpy(field.data(), text, std::min(field.size(), std::strlen(text)));
}

std::string Shown(const std::array<char, 5>& field) {
    return std::string(field.data(), strnlen(field.data(), field.size()));
}

class FlightSteps : public testing::TestWithParam<FlightCase> {};

TEST_P(FlightSteps, ServeTheDistanceSpeedAndAltitudeFlown) {
    const FlightCase& c = GetParam();
    ServedValues values;
    Put(values.dme1Distance, c.startDistance);
    values.altitudeMetres = c.startAltitudeMetres;
    values.groundSpeed = c.groundSpeed;
    values.verticalSpeed = c.verticalSpeed;
    Flight flight;

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.typedDistance[0] != '\0')
            Put(values.dme1Distance, step.typedDistance);
        if (step.typedAltitudeMetres)
            values.altitudeMetres = *step.typedAltitudeMetres;

        flight.Advance(values, step.seconds);

        EXPECT_EQ(Shown(values.dme1Distance), step.distance) << "step " << i + 1;
        EXPECT_EQ(Shown(values.dme1Speed), step.speed) << "step " << i + 1;
        EXPECT_EQ(values.altitudeMetres, step.altitudeMetres) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlightSteps,
    testing::Values(
        FlightCase{"LevelAt450Knots",
                   "25.0",
                   3048,
                   k450Knots,
                   0,
                   {{"", {}, 8, "24.0", "450", 3048}, {"", {}, 8, "23.0", "450", 3048}}},
        FlightCase{"At3600KnotsASecondIsOneMile",
                   "25.0",
                   3048,
                   k3600Knots,
                   0,
                   {{"", {}, 1, "24.0", "3600", 3048}, {"", {}, 2.5, "21.5", "3600", 3048}}},
        // 24.875 NM is served as "24.9"; a quarter second on it is 24.84375, served as "24.8"
        // (from the text's 24.9 it would still read "24.9").
        FlightCase{"FliesOnFromItsOwnDistanceNotTheRoundedText",
                   "25.0",
                   3048,
                   k450Knots,
                   0,
                   {{"", {}, 1, "24.9", "450", 3048}, {"", {}, 0.25, "24.8", "450", 3048}}},
        // 10000 ft less 1000 ft is 2743.2 m, less another 1000 ft 2438.4 m.
        FlightCase{"Descending2000FeetAMinute",
                   "25.0",
                   3048,
                   0,
                   k2000FeetPerMinuteDown,
                   {{"", {}, 30, "25.0", "0", 2743}, {"", {}, 30, "25.0", "0", 2438}}},
        // 8 s down is 266.7 ft, 81.3 m: 2966.7 m, then 2885.4 m; 24 s is 800 ft, 243.8 m, from
        // the 1000 m typed. 8 s is 1.0 NM, 24 s 3.0 NM, the second from the 10.0 typed.
        FlightCase{"ADistanceOrAltitudeTypedMeanwhileIsFlownOnFromWhereItWasPut",
                   "25.0",
                   3048,
                   k450Knots,
                   k2000FeetPerMinuteDown,
                   {{"", {}, 8, "24.0", "450", 2967},
                    {"10.0", {}, 8, "9.0", "450", 2885},
                    {"", 1000, 24, "6.0", "450", 756}}},
        FlightCase{"TheDistanceStopsAtZero",
                   "0.5",
                   3048,
                   k3600Knots,
                   0,
                   {{"", {}, 1, "0.0", "3600", 3048},
                    {"", {}, 1, "0.0", "3600", 3048},
                    {"-3.0", {}, 1, "0.0", "3600", 3048}}},
        // The text has room for five characters: 99999 NM is served as "999.9".
        FlightCase{"AFarDistanceIsServedAsTheLargestThatFits",
                   "99999",
                   3048,
                   k450Knots,
                   0,
                   {{"", {}, 8, "999.9", "450", 3048}}}),
    [](const testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick::standin
