// The read buttons over the scripted simulator module: each option, the conversions into the
// boxes, the order of change handling and reads, and what a failed read leaves in the boxes.
#include "app/simulator/readout_commands.h"

#include "app/form/remembered_inputs.h"
#include "testing/map_field_texts.h"
#include "testing/memory_settings_store.h"
#include "testing/recording_message_box.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::wstring>;
using Bytes = std::vector<std::uint8_t>;

// Little-endian bytes, lowest first, as the scripted memory holds a 32-bit value: 3048 is 0x0BE8
// and becomes E8 0B 00 00. The cast to unsigned keeps the bit pattern of a negative number, so -10
// becomes F6 FF FF FF.
std::vector<std::uint8_t> Number(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16),
            std::uint8_t(bits >> 24)};
}

// Makes a fixed five-byte text field. Shorter text is padded with zeros, so "250" ends at a NUL,
// while "245.0" fills all five bytes and has none. Longer text is cut, and each character keeps
// just its low byte.
std::vector<std::uint8_t> Text(const std::wstring& text) {
    std::vector<std::uint8_t> bytes(5, 0);
    for (std::size_t i = 0; i < text.size() && i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

// The window's side: the boxes, their change handling and the store, over the scripted module.
struct Calculator {
    // Defaults a case may override with Put. The two speeds are in 1/128 knot, so 250 * 128 reads
    // as 250 knots IAS and 290 * 128 as 290 knots TAS. The altitude is in metres, and 3048 m is
    // exactly 10000 ft. The texts are the DME 1 and DME 2 speeds, then their distances.
    explicit Calculator(wchar_t separator) : separator(separator) {
        Put(0x02BC, Number(250 * 128));
        Put(0x02B8, Number(290 * 128));
        Put(0x0574, Number(3048));
        Put(0x0C2E, Text(L"250"));
        Put(0x0C38, Text(L"180"));
        Put(0x0C29, Text(L"25.0"));
        Put(0x0C33, Text(L"12.5"));
    }
    void Put(std::int32_t offset, const Bytes& bytes) { port.memory.SetBytes(offset, bytes); }
    // The marker for a missing key keeps "never stored" apart from a stored empty text, which the
    // OnlySpaces distance case expects.
    std::wstring Stored(const wchar_t* key) const {
        const auto found = store.values.find({L"Tarnwick", L"lastsettings", key});
        return found == store.values.end() ? L"<none>" : found->second;
    }

    // Members are initialised in the order declared here, not as the constructor lists them: sim
    // needs port and boxes, and inputs needs texts, store and separator, so those must stay above
    // their users.
    wchar_t separator;
    ScriptedPort port;
    RecordingMessageBox boxes;
    FSFunctions sim{port, boxes, &Latin1Text};
    MapFieldTexts texts;
    MemorySettingsStore store;
    RememberedInputs inputs{texts, store, separator};
    // Acts like typing into a box: the text goes in first, so that the change handling works from
    // the new value. The lambda holds this object's address, so a copied Calculator would still
    // write into the original.
    AssignInput assign = [this](Field input, const std::wstring& text) {
        texts.SetText(input, text);
        inputs.InputChanged(input);
    };
    AssignReading assignRead = [this](const BoxText& box) { assign(box.field, box.text); };
};

struct SpeedCase {
    const char* name;
    SpeedOption option;
    std::vector<std::pair<std::int32_t, Bytes>> simulator; // over the defaults above
    wchar_t separator;
    std::optional<std::wstring> speed; // nothing: left alone
    std::wstring altitude;
};

class SpeedAndAltitude : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedAndAltitude, FillTheBoxesWhichRecalculateAndStore) {
    const SpeedCase& c = GetParam();
    Calculator calc(c.separator);
    for (const auto& [offset, bytes] : c.simulator)
        calc.Put(offset, bytes);
    // A typed speed that no case reads from the simulator, so a speed box left alone can be told
    // from one that was filled. It also puts "123" in the store, which the case without a speed
    // option expects to find there afterwards.
    calc.assign(Field::txtSpeed, L"123");
    calc.assign(Field::txtMilesRemaining, L"30");

    ReadSpeedAndAltitude(calc.sim, c.option, c.separator, calc.assignRead);

    const std::wstring speed = c.speed.value_or(L"123");
    EXPECT_EQ(calc.texts.Text(Field::txtSpeed), speed);
    EXPECT_EQ(calc.Stored(L"speed"), speed);
    EXPECT_EQ(calc.texts.Text(Field::txtAltitudeNow), c.altitude);
    EXPECT_EQ(calc.Stored(L"altitudenow"), c.altitude);
    EXPECT_EQ(calc.texts.Text(Field::txtAltitudeRemaining), c.altitude) << "target is 0";
    EXPECT_EQ(calc.boxes.texts, Texts{});
    EXPECT_EQ(calc.sim.LinkOpen(), true);
}

// IAS 250 * 128 + 64 is 250.5 knots and goes to the even 250, while 251.5 goes to 252. Altitudes
// round to the nearest foot: 100 m is 328.08 ft, and -10 m is -32.8 ft, shown as -33. 700000000 m
// is more feet than 32 bits hold and stops at 2147483647. Spaces are trimmed before the cut at the
// NUL, so in "12 ", NUL, space only the last space is trimmed and the one before the NUL stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedAndAltitude,
    testing::Values(
        SpeedCase{"IAS", SpeedOption::optIAS, {}, L'.', L"250", L"10000"},
        SpeedCase{"IASHalfToEvenDown",
                  SpeedOption::optIAS,
                  {{0x02BC, Number(250 * 128 + 64)}},
                  L'.',
                  L"250",
                  L"10000"},
        SpeedCase{"IASHalfToEvenUp",
                  SpeedOption::optIAS,
                  {{0x02BC, Number(251 * 128 + 64)}, {0x0574, Number(100)}},
                  L'.',
                  L"252",
                  L"328"},
        SpeedCase{"TAS", SpeedOption::optTAS, {{0x0574, Number(200)}}, L',', L"290", L"656"},
        SpeedCase{"DME1", SpeedOption::optDME1, {}, L'.', L"250", L"10000"},
        SpeedCase{"DME2InTheUsersFormat",
                  SpeedOption::optDME2,
                  {{0x0C38, Text(L"245.0")}},
                  L',',
                  L"245,0",
                  L"10000"},
        SpeedCase{"DME2Trimmed",
                  SpeedOption::optDME2,
                  {{0x0C38, Text(L" 180 ")}},
                  L'.',
                  L"180",
                  L"10000"},
        SpeedCase{"DMESpaceBeforeNulStays",
                  SpeedOption::optDME1,
                  {{0x0C2E, {'1', '2', ' ', 0, ' '}}},
                  L'.',
                  L"12 ",
                  L"10000"},
        SpeedCase{
            "NegativeAltitude", SpeedOption::optIAS, {{0x0574, Number(-10)}}, L'.', L"250", L"-33"},
        SpeedCase{"AltitudeBeyondFeet",
                  SpeedOption::optIAS,
                  {{0x0574, Number(700000000)}},
                  L'.',
                  L"250",
                  L"2147483647"},
        SpeedCase{"NoSpeedOption", SpeedOption::None, {}, L'.', std::nullopt, L"10000"}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(SpeedAndAltitude, TheSpeedIsRecalculatedAndStoredBeforeTheAltitudeIsRead) {
    Calculator calc(L'.');
    calc.assign(Field::txtMilesRemaining, L"30");
    std::wstring storedAtAltitudeRead;
    std::wstring minutesAtAltitudeRead;
    // The second read's version exchange is the third send.
    calc.port.answer = [&](int send) {
        // Sends 1 and 2 belong to the speed read, 3 and 4 to the altitude read. Looking at send 3
        // catches the state between them: a speed handled only after both reads would not be
        // stored yet.
        if (send == 3) {
            storedAtAltitudeRead = calc.Stored(L"speed");
            minutesAtAltitudeRead = calc.texts.Text(Field::txtMinutesRemaining);
        }
        return SendOutcome::Answer();
    };

    ReadSpeedAndAltitude(calc.sim, SpeedOption::optIAS, L'.', calc.assignRead);

    EXPECT_EQ(storedAtAltitudeRead, L"250");
    // 30 miles at 250 knots is 0.12 hours, or 7.2 minutes.
    EXPECT_EQ(minutesAtAltitudeRead, L"7.2");
    EXPECT_EQ(calc.port.sends, 4) << "two reads, each with its own connect";
}

// A failed read puts nothing in its box: what the user typed stays, and nothing is stored.
TEST(SpeedAndAltitude, WithNoSimulatorShowFourBoxesAndKeepWhatWasTyped) {
    const std::wstring connect =
        L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
        L"WideClient (make sure FS is running and FSUIPC.dll is installed)";
    const std::wstring reading = L"Reading: Call cannot execute, link not Open";
    for (const SpeedOption option :
         {SpeedOption::optIAS, SpeedOption::optTAS, SpeedOption::optDME1, SpeedOption::optDME2}) {
        // A fresh Calculator for each option, so message boxes and stored values don't carry over
        // from the pass before.
        Calculator calc(L'.');
        calc.port.windows.clear();
        calc.assign(Field::txtSpeed, L"250");
        calc.assign(Field::txtAltitudeNow, L"9000");
        // Taken after the typing, because those assignments write texts and store values too. The
        // store is copied for the same reason: the later comparison needs the old contents.
        const std::size_t writesBefore = calc.texts.writes.size();
        const auto storedBefore = calc.store.values;

        ReadSpeedAndAltitude(calc.sim, option, L'.', calc.assignRead);

        // A failed connect does not end a read: the reading is still tried on the closed link and
        // reports its own error. The failed speed read doesn't stop the altitude read either, so
        // the pair appears twice.
        EXPECT_EQ(calc.boxes.texts, (Texts{connect, reading, connect, reading}));
        EXPECT_EQ(calc.texts.Text(Field::txtSpeed), L"250");
        EXPECT_EQ(calc.texts.Text(Field::txtAltitudeNow), L"9000");
        EXPECT_EQ(calc.texts.writes.size(), writesBefore) << "nothing recalculated";
        EXPECT_EQ(calc.store.values, storedBefore) << "nothing stored";
    }
}

TEST(SpeedAndAltitude, AFailedSpeedReadIsFollowedByTheAltitudeRead) {
    Calculator calc(L'.');
    calc.Put(0x0574, Number(100));
    // Send 1 is the speed read's connect and send 2 its data request, so the 0 there fails the
    // reading and not the connection. That gives one message box instead of two, and sends 3 and 4
    // succeed for the altitude.
    calc.port.answer = [](int send) { return SendOutcome::Answer(send == 2 ? 0 : 1); };

    ReadSpeedAndAltitude(calc.sim, SpeedOption::optDME2, L'.', calc.assignRead);

    EXPECT_EQ(calc.boxes.texts, Texts{L"Processing: IPC request contains bad data"});
    EXPECT_EQ(calc.texts.Text(Field::txtSpeed), L"0") << "as it was";
    EXPECT_EQ(calc.texts.Text(Field::txtAltitudeNow), L"328");
}

struct DistanceCase {
    const char* name;
    DistanceOption option;
    Bytes dme1; // the distance text at 0x0C29; DME 2's stays "12.5"
    wchar_t separator;
    std::wstring miles;
    std::wstring minutes; // at 250 knots
};

class Distance : public testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, FillsTheMilesWhichRecalculateAndStore) {
    const DistanceCase& c = GetParam();
    Calculator calc(c.separator);
    calc.Put(0x0C29, c.dme1);
    // The minutes need a speed, and it must be in place before the read because the miles' change
    // handling works them out.
    calc.assign(Field::txtSpeed, L"250");

    ReadDistance(calc.sim, c.option, c.separator, calc.assignRead);

    EXPECT_EQ(calc.texts.Text(Field::txtMilesRemaining), c.miles);
    EXPECT_EQ(calc.Stored(L"milesremaining"), c.miles);
    // The minutes come from the rounded miles in the box, not from the simulator's text: 13 miles
    // at 250 knots is 3.12 minutes, shown as 3.1, where 12.5 miles would give 3.0.
    EXPECT_EQ(calc.texts.Text(Field::txtMinutesRemaining), c.minutes);
    EXPECT_EQ(calc.boxes.texts, Texts{});
}

// Halves go up here, 12.5 to 13 and 7.5 to 8, unlike the speeds. The '9' after the NUL is ignored.
// Blank text empties the box, and text that is no number is shown as it came; both give zero
// minutes. The DME2 case puts "99" in DME 1's field, so its 13 can only come from DME 2's default
// "12.5".
INSTANTIATE_TEST_SUITE_P(
    Cases, Distance,
    testing::Values(
        DistanceCase{"OneSpaceAndAHalf", DistanceOption::optDistDME1, Text(L" 12.5"), L'.', L"13",
                     L"3.1"},
        DistanceCase{"TwoSpaces", DistanceOption::optDistDME1, Text(L"  9.4"), L'.', L"9", L"2.2"},
        DistanceCase{"OnlySpaces", DistanceOption::optDistDME1, Text(L"     "), L'.', L"", L"0.0"},
        DistanceCase{"CutAtTheNul",
                     DistanceOption::optDistDME1,
                     {'7', '.', '5', 0, '9'},
                     L',',
                     L"8",
                     L"1,9"},
        DistanceCase{"NotANumber", DistanceOption::optDistDME1, Text(L"--.-"), L'.', L"--.-",
                     L"0.0"},
        DistanceCase{"DME2", DistanceOption::optDistDME2, Text(L"99"), L',', L"13", L"3,1"}),
    [](const testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

TEST(Distance, WithoutAChoiceNothingHappens) {
    Calculator calc(L'.');
    calc.assign(Field::txtMilesRemaining, L"42");
    ReadDistance(calc.sim, DistanceOption::None, L'.', calc.assignRead);
    EXPECT_EQ(calc.texts.Text(Field::txtMilesRemaining), L"42");
    // Not even a connect is tried: the choice is checked before the port is touched.
    EXPECT_EQ(calc.port.calls, std::vector<std::string>{});
}

TEST(Distance, WithNoSimulatorShowsTwoBoxesAndKeepsTheMiles) {
    Calculator calc(L'.');
    calc.port.windows.clear();
    calc.assign(Field::txtSpeed, L"250");
    calc.assign(Field::txtMilesRemaining, L"30");
    const std::size_t writesBefore = calc.texts.writes.size();

    ReadDistance(calc.sim, DistanceOption::optDistDME2, L'.', calc.assignRead);

    // One read, so one pair of messages: the failed connect, then the reading tried on the closed
    // link.
    EXPECT_EQ(calc.boxes.texts,
              (Texts{L"Can't connect to Flight Simulator: Cannot link to FSUIPC or WideClient "
                     L"(make sure FS is running and FSUIPC.dll is installed)",
                     L"Reading: Call cannot execute, link not Open"}));
    EXPECT_EQ(calc.texts.Text(Field::txtMilesRemaining), L"30");
    EXPECT_EQ(calc.Stored(L"milesremaining"), L"30");
    // Still the result of the typed values, 30 miles at 250 knots.
    EXPECT_EQ(calc.texts.Text(Field::txtMinutesRemaining), L"7.2");
    EXPECT_EQ(calc.texts.writes.size(), writesBefore);
}

} // namespace
} // namespace tarnwick
