#include "calc/descent_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace tarnwick {
namespace {

// Hand arithmetic below uses 6076.12 × tan 3° = 318.436 ft per NM of a 3° path, and
// 450 kt × 6076.12 ÷ 60 × tan 3° = 5.30726 × 450 for the rate that flies it.

struct Typed {
    const wchar_t* now;
    const wchar_t* target;
    const wchar_t* speed;
    const wchar_t* miles;
    const wchar_t* angle;
    wchar_t separator = L'.';
};

struct Shown {
    const wchar_t* pathAngle;
    const wchar_t* exactRate;
    const wchar_t* plannedRate;
    const wchar_t* topOfDescent;
    const wchar_t* startDownIn;
    const wchar_t* startDownTime;
    bool late = false;
};

struct ProfileCase {
    Typed typed;
    Shown shown;
};

std::ostream& operator<<(std::ostream& out, const ProfileCase& c) {
    const Typed& t = c.typed;
    const auto quoted = [&out](const wchar_t* text) {
        out << '"';
        for (const wchar_t* p = text; *p; ++p)
            out << static_cast<char>(*p < 128 ? *p : '?');
        out << "\" ";
    };
    for (const wchar_t* text : {t.now, t.target, t.speed, t.miles, t.angle})
        quoted(text);
    return out << "separator '" << static_cast<char>(t.separator) << "'";
}

ProfileTexts TextsFor(const Typed& t) {
    const ProfileInputTexts texts{t.now, t.target, t.speed, t.miles, t.angle};
    return FormatProfile(ComputeProfile(ReadProfileInputs(texts, t.separator)), t.separator);
}

void ExpectShown(const ProfileTexts& texts, const Shown& shown) {
    EXPECT_EQ(texts.pathAngle, shown.pathAngle);
    EXPECT_EQ(texts.exactRate, shown.exactRate);
    EXPECT_EQ(texts.plannedRate, shown.plannedRate);
    EXPECT_EQ(texts.topOfDescent, shown.topOfDescent);
    EXPECT_EQ(texts.startDownIn, shown.startDownIn);
    EXPECT_EQ(texts.startDownTime, shown.startDownTime);
    EXPECT_EQ(texts.late, shown.late);
}

class ProfileTextsTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTextsTest, ShowsTheFiguresThePilotReads) {
    ExpectShown(TextsFor(GetParam().typed), GetParam().shown);
}

// 35000 → 3000 ft is 32000 ft to lose: 100.5 NM of 3° path. Over 120 NM at 450 kt (7.5 NM/min)
// that is 16 min, so 2000 ft/min; start down in 120 − 100.49 = 19.51 NM, 156.1 s. Over 90 NM the
// angle is atan(32000 ÷ 546851) = 3.35° and the path begins 10.49 NM behind.
constexpr Shown kReference{L"2.5", L"2000", L"2388", L"100.5", L"19.5", L"2:36"};
constexpr Shown kReferenceLate{L"3.3", L"2667", L"2388", L"100.5", L"late by 10.5 NM", L"", true};

INSTANTIATE_TEST_SUITE_P(
    Reference, ProfileTextsTest,
    testing::Values(ProfileCase{{L"35000", L"3000", L"450", L"120", L"3.0"}, kReference},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"3"}, kReference},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L""}, kReference},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"  "}, kReference},
                    ProfileCase{{L" 35000", L"3e3", L"450.0", L"120", L"3.0"}, kReference},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"3,0", L','},
                                {L"2,5", L"2000", L"2388", L"100,5", L"19,5", L"2:36"}},
                    ProfileCase{{L"35000", L"3000", L"450", L"90", L"3.0"}, kReferenceLate},
                    ProfileCase{
                        {L"35000", L"3000", L"450", L"90", L"", L','},
                        {L"3,3", L"2667", L"2388", L"100,5", L"late by 10,5 NM", L"", true}}));

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ProfileTextsTest,
    testing::Values(
        // 3000 ft over 10 NM at 250 kt: 2.4 min, 1250 ft/min; atan(3000 ÷ 60761) = 2.83°;
        // 3000 ÷ 318.436 = 9.42 NM, so 0.58 NM to go: 0.58 ÷ 250 × 3600 = 8.3 s.
        ProfileCase{{L"6000", L"3000", L"250", L"10", L"3.0"},
                    {L"2.8", L"1250", L"1327", L"9.4", L"0.6", L"0:08"}},
        // 12.5 NM counts in full: 3 min at 250 kt, 5000 ÷ 3 = 1666.7 ft/min; 5000 ÷ 318.436 =
        // 15.70 NM of path, 3.20 NM more than there is; atan(5000 ÷ 75951.5) = 3.77°.
        ProfileCase{{L"8000", L"3000", L"250", L"12,5", L"", L','},
                    {L"3,8", L"1667", L"1327", L"15,7", L"late by 3,2 NM", L"", true}},
        // 180 kt is 3 NM/min: 13000 ÷ 318.436 = 40.825 NM, 9.175 NM to go take 183.51 s;
        // 50 NM take 16.67 min, 13000 ÷ 16.67 = 780 ft/min.
        ProfileCase{{L"16000", L"3000", L"180", L"50", L"3.0"},
                    {L"2.5", L"780", L"955", L"40.8", L"9.2", L"3:04"}},
        // The steepest angle: 6076.12 × tan 10° = 1071.38 ft per NM, 32000 ÷ 1071.38 = 29.87 NM;
        // 90.13 NM at 7.5 NM/min is 721.1 s; 45570.9 ft/min along the path × tan 10° = 8035.4.
        ProfileCase{{L"35000", L"3000", L"450", L"120", L"10"},
                    {L"2.5", L"2000", L"8035", L"29.9", L"90.1", L"12:01"}},
        // The shallowest: 6076.12 × tan 0.1° = 10.605 ft per NM, 1000 ÷ 10.605 = 94.30 NM;
        // 25.70 NM at 2 NM/min is 771.1 s; 120 NM take 60 min, 1000 ÷ 60 = 16.7 ft/min.
        ProfileCase{{L"4000", L"3000", L"120", L"120", L"0.1"},
                    {L"0.1", L"17", L"21", L"94.3", L"25.7", L"12:51"}}));

// The start-down point behind by less than 0.05 NM reads as "now"; from 0.05 NM on it is late.
// 3000 ft need 9.421 NM: 9.4 NM leave it 0.021 NM behind, 9.35 NM leave it 0.071 NM behind.
INSTANTIATE_TEST_SUITE_P(
    LateFromATenth, ProfileTextsTest,
    testing::Values(ProfileCase{{L"6000", L"3000", L"250", L"9.4", L"3.0"},
                                {L"3.0", L"1330", L"1327", L"9.4", L"0.0", L"0:00"}},
                    ProfileCase{{L"6000", L"3000", L"250", L"9.35", L"3.0"},
                                {L"3.0", L"1337", L"1327", L"9.4", L"late by 0.1 NM", L"", true}}));

// Speed, miles and altitudes each blank exactly the figures that use them.
constexpr Shown kNoSpeed{L"2.5", L"", L"", L"100.5", L"19.5", L""};
constexpr Shown kNoMiles{L"", L"", L"2388", L"100.5", L"", L""};
constexpr Shown kNoHeight{L"", L"", L"2388", L"", L"", L""};

INSTANTIATE_TEST_SUITE_P(
    MissingInputs, ProfileTextsTest,
    testing::Values(ProfileCase{{L"35000", L"3000", L"", L"120", L"3.0"}, kNoSpeed},
                    ProfileCase{{L"35000", L"3000", L"0", L"120", L"3.0"}, kNoSpeed},
                    ProfileCase{{L"35000", L"3000", L"-450", L"120", L"3.0"}, kNoSpeed},
                    ProfileCase{{L"35000", L"3000", L"ERR", L"120", L"3.0"}, kNoSpeed},
                    ProfileCase{{L"35000", L"3000", L"450", L"", L"3.0"}, kNoMiles},
                    ProfileCase{{L"35000", L"3000", L"450", L"0", L"3.0"}, kNoMiles},
                    ProfileCase{{L"35000", L"3000", L"450", L"-10", L"3.0"}, kNoMiles},
                    ProfileCase{{L"35000", L"3000", L"450", L"12 NM", L"3.0"}, kNoMiles},
                    ProfileCase{{L"35000", L"3000", L"450", L"1e-999", L"3.0"}, kNoMiles},
                    ProfileCase{{L"35000", L"3000", L"450", L"120.0", L"", L','},
                                {L"", L"", L"2388", L"100,5", L"", L""}},
                    ProfileCase{{L"", L"3000", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"35000", L"", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"35000", L"abc", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"", L"", L"", L"", L"3.0"}, {L"", L"", L"", L"", L"", L""}}));

// Outside 0.1° to 10° the planned angle is no angle: only the angle and rate needed remain.
constexpr Shown kNoPlannedAngle{L"2.5", L"2000", L"", L"", L"", L""};

INSTANTIATE_TEST_SUITE_P(
    PlannedAngleOutOfRange, ProfileTextsTest,
    testing::Values(ProfileCase{{L"35000", L"3000", L"450", L"120", L"0"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"0.09"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"10.01"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"30"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"90"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"-3"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"three"}, kNoPlannedAngle},
                    ProfileCase{{L"35000", L"3000", L"450", L"120", L"3,0"}, kNoPlannedAngle}));

// A climb puts the word once where each figure using the altitudes would stand; the rate for the
// planned angle needs no altitudes. Level at the target there is no descent left to start.
INSTANTIATE_TEST_SUITE_P(
    ClimbAndLevel, ProfileTextsTest,
    testing::Values(ProfileCase{{L"3000", L"35000", L"450", L"120", L"3.0"},
                                {L"climb", L"climb", L"2388", L"climb", L"climb", L""}},
                    ProfileCase{{L"3000", L"35000", L"", L"120", L"3.0"},
                                {L"climb", L"", L"", L"climb", L"climb", L""}},
                    ProfileCase{{L"3000", L"35000", L"450", L"", L"3.0"},
                                {L"", L"", L"2388", L"climb", L"", L""}},
                    ProfileCase{{L"3000", L"3000.5", L"450", L"120", L"3.0"},
                                {L"climb", L"climb", L"2388", L"climb", L"climb", L""}},
                    ProfileCase{{L"5000", L"5000", L"450", L"120", L"3.0"},
                                {L"0.0", L"0", L"2388", L"0.0", L"", L""}},
                    ProfileCase{{L"5000", L"5e3", L"", L"120", L"3.0"},
                                {L"0.0", L"", L"", L"0.0", L"", L""}}));

// Nothing prints "inf" or a row of digits: a sum past the double range is no height, and a
// figure of 1e15 or more is blank while the figures beside it stay.
INSTANTIATE_TEST_SUITE_P(
    HugeTexts, ProfileTextsTest,
    testing::Values(ProfileCase{{L"1e308", L"-1e308", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"1e999", L"3000", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"1e999", L"1e999", L"450", L"120", L"3.0"}, kNoHeight},
                    ProfileCase{{L"35000", L"-1e999", L"450", L"120", L"3.0"}, kNoHeight},
                    // 1e20 ft over 120 NM stand nearly upright; the rest is out of range.
                    ProfileCase{{L"100000000000000000000", L"0", L"450", L"120", L"3.0"},
                                {L"90.0", L"", L"2388", L"", L"", L""}},
                    ProfileCase{{L"35000", L"3000", L"450", L"1e300", L"3.0"},
                                {L"0.0", L"0", L"2388", L"100.5", L"", L""}},
                    ProfileCase{{L"35000", L"3000", L"1e300", L"120", L"3.0"},
                                {L"2.5", L"", L"", L"100.5", L"19.5", L"0:00"}},
                    ProfileCase{{L"35000", L"3000", L"1e999", L"120", L"3.0"}, kNoSpeed}));

// The follow mode hands in a ground speed in place of the typed one.
TEST(ComputeProfileTest, UsesTheSpeedItIsGiven) {
    const ProfileInputTexts typed{L"35000", L"3000", L"250", L"120", L"3.0"};
    ProfileInputs inputs = ReadProfileInputs(typed, L'.');

    inputs.speed = 450.0;
    ExpectShown(FormatProfile(ComputeProfile(inputs), L'.'), kReference);
    for (const double groundSpeed : {0.0, -450.0, std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity()}) {
        inputs.speed = groundSpeed;
        ExpectShown(FormatProfile(ComputeProfile(inputs), L'.'), kNoSpeed);
    }
    inputs.speed.reset();
    ExpectShown(FormatProfile(ComputeProfile(inputs), L'.'), kNoSpeed);
}

// The values are left unrounded for whatever shows them; only the texts round.
TEST(ComputeProfileTest, FiguresKeepTheirUnroundedValues) {
    const ProfileInputTexts typed{L"35000", L"3000", L"450", L"90", L"3.0"};
    const ProfileFigures figures = ComputeProfile(ReadProfileInputs(typed, L'.'));
    EXPECT_NEAR(figures.pathAngle.value, 3.349, 0.001);
    EXPECT_NEAR(figures.exactRate.value, 2666.667, 0.001);
    EXPECT_NEAR(figures.plannedRate.value, 2388.270, 0.001);
    EXPECT_NEAR(figures.topOfDescent.value, 100.491, 0.001);
    EXPECT_NEAR(figures.startDownMiles.value, -10.491, 0.001);
    EXPECT_NEAR(figures.startDownSeconds.value, -83.93, 0.01); // -10.491 NM at 7.5 NM/min
}

struct ClockCase {
    double seconds;
    const wchar_t* text;
};

std::ostream& operator<<(std::ostream& out, const ClockCase& c) {
    return out << c.seconds << " s";
}

class MinutesSecondsTest : public testing::TestWithParam<ClockCase> {};

TEST_P(MinutesSecondsTest, RoundsToTheWholeSecond) {
    EXPECT_EQ(FormatMinutesSeconds(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinutesSecondsTest,
    testing::Values(ClockCase{0, L"0:00"}, ClockCase{-0.0, L"0:00"}, ClockCase{0.49, L"0:00"},
                    ClockCase{0.5, L"0:01"}, ClockCase{2.5, L"0:03"}, ClockCase{9.4, L"0:09"},
                    ClockCase{59.4, L"0:59"}, ClockCase{59.5, L"1:00"}, ClockCase{156.07, L"2:36"},
                    ClockCase{3599.5, L"60:00"}, ClockCase{3665, L"61:05"},
                    ClockCase{1e14, L"1666666666666:40"}, ClockCase{-0.4, L""}, ClockCase{-60, L""},
                    ClockCase{1e15, L""}, ClockCase{std::numeric_limits<double>::infinity(), L""},
                    ClockCase{std::numeric_limits<double>::quiet_NaN(), L""}));

} // namespace
} // namespace tarnwick
