// Following the simulator over the scripted module and a virtual clock: one batch per period on a
// link that stays open, only changed texts assigned, a
// retry 5 s after a failure, and each cue once per approach.
#include "app/form/follow.h"

#include "simlink/link_contract.h"
#include "testing/map_field_texts.h"
#include "testing/recording_message_box.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Inputs = std::vector<std::pair<Field, std::wstring>>;

// Builds a field of exactly five bytes, padded with zeros. A longer text is cut, and one of five
// characters, such as " 25.0" or "245.5", fills the field and leaves no terminating zero, so the
// reader has to stop at the field's size.
std::vector<std::uint8_t> Text(const char* text) {
    std::vector<std::uint8_t> bytes(5, 0);
    for (std::size_t i = 0; text[i] != '\0' && i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

struct Simulator {
    Simulator() {
        // Knots x 128: 32000 is stored, and the batch must show 250.
        port.memory.SetU32(link::kIndicatedAirspeed.offset, 250 * 128);
        port.memory.SetU32(link::kAltitude.offset, 3048);
        port.memory.SetBytes(link::kDme1Distance.offset, Text(" 25.0"));
        port.memory.SetBytes(link::kDme2Speed.offset, Text("245.5"));
        // The stored number is metres per second x 65536: 15171584 / 65536 = 231.5, and 231.5 x
        // 3600 / 1852 = 450 knots.
        port.memory.SetU32(link::kGroundSpeed.offset, 15171584); // 231.5 m/s: 450 kt
        // The cast keeps the two's complement bits, so the reader must take the 32 bits as signed
        // to arrive at a descent of -2000 rather than a huge climb.
        port.memory.SetU32(link::kVerticalSpeed.offset, static_cast<std::uint32_t>(-2601));
    }
    FollowReading Batch(SpeedOption speed = SpeedOption::optIAS,
                        DistanceOption distance = DistanceOption::optDistDME1) {
        return FollowBatch(sim, speed, distance, L'.');
    }
    ScriptedPort port;
    RecordingMessageBox boxes;
    // Declared after port and boxes because it is constructed from them: members are built in
    // order of declaration and destroyed in reverse, so both are there for as long as sim is.
    FSFunctions sim{port, boxes, &Latin1Text};
};

TEST(FollowBatch, ReadsEverythingInOneBatchOnALinkThatStaysOpen) {
    Simulator simulator;
    const FollowReading reading = simulator.Batch();

    EXPECT_TRUE(reading.ok);
    EXPECT_EQ(reading.status, L"Following");
    EXPECT_EQ(reading.inputs, (Inputs{{Field::txtSpeed, L"250"},
                                      {Field::txtAltitudeNow, L"10000"},
                                      {Field::txtMilesRemaining, L"25"}}));
    EXPECT_EQ(reading.groundSpeed, L"450");
    EXPECT_EQ(reading.verticalSpeed, L"-2000");
    EXPECT_EQ(simulator.port.sends, 2) << "the open's exchange, then the batch";

    simulator.Batch();
    EXPECT_EQ(simulator.port.sends, 3) << "the link stays open: one send per batch";
    EXPECT_EQ(simulator.boxes.texts, std::vector<std::wstring>{});
}

// The DME speed keeps its decimals as text, while the distance " 25.0" is cut to whole miles. An
// option of None leaves its field out of the list altogether, which differs from listing it with
// an empty text.
TEST(FollowBatch, ReadsTheChosenSources) {
    Simulator simulator;
    const FollowReading reading = simulator.Batch(SpeedOption::optDME2, DistanceOption::None);
    EXPECT_EQ(reading.inputs,
              (Inputs{{Field::txtSpeed, L"245.5"}, {Field::txtAltitudeNow, L"10000"}}));
    const FollowReading noSpeed = simulator.Batch(SpeedOption::None, DistanceOption::optDistDME1);
    EXPECT_EQ(noSpeed.inputs,
              (Inputs{{Field::txtAltitudeNow, L"10000"}, {Field::txtMilesRemaining, L"25"}}));
}

TEST(FollowBatch, SaysWhatFailedInTheStatusWithoutAMessageBox) {
    Simulator simulator;
    // With no window to find, the connection itself fails, and the reading carries the reason in
    // its status with no inputs.
    simulator.port.windows.clear();
    FollowReading reading = simulator.Batch();
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.status, L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
                              L"WideClient (make sure FS is running and FSUIPC.dll is installed)");
    EXPECT_EQ(reading.inputs, Inputs{});

    Simulator refusing;
    // Sends are counted from 1 over the life of the port: 1 opens the link, 2 is the batch,
    // refused here with a 0, then 3 opens it again and 4 is the batch that succeeds.
    refusing.port.answer = [](int send) { return SendOutcome::Answer(send == 2 ? 0 : 1); };
    reading = refusing.Batch();
    EXPECT_EQ(reading.status, L"Processing: IPC request contains bad data");
    EXPECT_TRUE(refusing.port.HoldsNothing()) << "the link is closed, to be opened afresh";
    reading = refusing.Batch();
    EXPECT_TRUE(reading.ok) << "the next batch connects again";
    EXPECT_EQ(refusing.port.sends, 4);
    EXPECT_EQ(simulator.boxes.texts, std::vector<std::wstring>{});
    EXPECT_EQ(refusing.boxes.texts, std::vector<std::wstring>{});
}

TEST(ChangedInputs, OnlyTheTextsThatWouldChange) {
    MapFieldTexts texts;
    texts.SetText(Field::txtSpeed, L"250");
    texts.SetText(Field::txtAltitudeNow, L"9000");
    // The speed equals the box's text and drops out; only the altitude, 9000 against 8990, is left
    // to assign.
    EXPECT_EQ(ChangedInputs(texts, {{Field::txtSpeed, L"250"}, {Field::txtAltitudeNow, L"8990"}}),
              (Inputs{{Field::txtAltitudeNow, L"8990"}}));
    EXPECT_EQ(ChangedInputs(texts, {{Field::txtSpeed, L"250"}}), Inputs{});
}

TEST(FollowSchedule, OneBatchAPeriodAfterTheLastBeganAndFiveSecondsAfterAFailure) {
    const FollowSchedule::Clock::time_point t0{10s};
    FollowSchedule schedule;
    EXPECT_EQ(schedule.Period(), 1000ms);
    EXPECT_EQ(schedule.Wait(t0), 0ms) << "the first is due at once";
    schedule.Began(t0);
    schedule.Ended(t0 + 300ms, true);
    // The period runs from the beginning of the batch, not its end: 1000 - 300 = 700 ms are left.
    EXPECT_EQ(schedule.Wait(t0 + 300ms), 700ms);
    EXPECT_EQ(schedule.Wait(t0 + 1000ms), 0ms);

    schedule.Began(t0 + 1000ms);
    schedule.Ended(t0 + 3300ms, false);
    // After a failure the wait runs from the end instead: 3300 + 5000 = 8300 ms. Counted from the
    // beginning at 1000 it would be only 2700 ms here.
    EXPECT_EQ(schedule.Wait(t0 + 3300ms), 5000ms);
    EXPECT_EQ(schedule.Wait(t0 + 8300ms), 0ms);

    // SetPeriod holds the period within 500 to 5000 ms, so 100 becomes 500 and 9000 becomes 5000.
    schedule.SetPeriod(100ms);
    EXPECT_EQ(schedule.Period(), 500ms);
    schedule.SetPeriod(9000ms);
    EXPECT_EQ(schedule.Period(), 5000ms);
}

TEST(FollowPeriod, IsTypedInSecondsFromHalfASecondToFive) {
    EXPECT_EQ(FollowPeriod(L"1.5", L'.'), std::optional(1500ms));
    EXPECT_EQ(FollowPeriod(L"0,5", L','), std::optional(500ms));
    // A number outside the range is moved to the nearer limit, whereas a text that is no number,
    // or an empty one, gives no period at all.
    EXPECT_EQ(FollowPeriod(L"0.1", L'.'), std::optional(500ms));
    EXPECT_EQ(FollowPeriod(L"10", L'.'), std::optional(5000ms));
    EXPECT_EQ(FollowPeriod(L"soon", L'.'), std::nullopt);
    EXPECT_EQ(FollowPeriod(L"", L'.'), std::nullopt);
}

TEST(DescentCue, GivesEachCueOncePerApproach) {
    using Cue = DescentCue::Cue;
    DescentCue cue;
    const std::vector<std::pair<std::optional<double>, Cue>> steps{
        {120, Cue::None},
        {61, Cue::None},
        {60, Cue::WithinAMinute},
        {30, Cue::None},
        {std::nullopt, Cue::None},
        {0.4, Cue::None},
        {0, Cue::Now},
        {-5, Cue::None},
        {75, Cue::None}, // wavering: no new cue
        {59, Cue::None},
        {120, Cue::None}, // beyond a minute and a half: a new approach
        {45, Cue::WithinAMinute},
        {-1, Cue::Now},
    };
    // One cue object takes all the steps, so each result depends on those before it. The limits
    // are inclusive: 60 gives the first cue and 0 the second, while 0.4 is still too early. A
    // missing time neither cues nor starts a new approach. Going back to 75 s stays within the
    // minute and a half, so 59 is silent; 120 goes beyond it, and both cues can come again.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(cue.Update(steps[i].first), steps[i].second) << "step " << i;
}

TEST(DescentCue, APathAlreadyLateCuesStartDownAtOnce) {
    DescentCue cue;
    // A first time already below zero goes straight to Now, skipping the one-minute cue, and the
    // next late time stays silent.
    EXPECT_EQ(cue.Update(-30), DescentCue::Cue::Now);
    EXPECT_EQ(cue.Update(-20), DescentCue::Cue::None);
    EXPECT_EQ(CueStatus(DescentCue::Cue::Now), L"Following: top of descent, start down now");
    EXPECT_EQ(CueStatus(DescentCue::Cue::WithinAMinute),
              L"Following: top of descent in one minute");
}

} // namespace
} // namespace tarnwick
