// Following the simulator over the scripted module and a virtual clock: one batch per period on a
// link that stays open, only changed texts assigned, a retry 5 s after a failure, each cue once
// per start-down point, a status line in plain words, and a controller that drops what it no longer
// wants.
#include "app/simulator/follow.h"

#include "app/simulator/waiting_boxes.h"
#include "testing/map_field_texts.h"
#include "testing/module_facts.h"
#include "testing/recording_message_box.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::wstring>;

// Drives the follow code from a scripted simulator up to the status lines, with times passed in as
// arguments, so nothing sleeps. The first tests read real batches through FSFunctions from bytes
// placed in the port's memory. The schedule and the two cues are then checked alone, as sequences
// in which each step builds on the state left by the one before. The controller tests replace the
// link by a counter and play its answers by calling BatchEnded, which lets a batch stay out as
// long as a test needs. The last test lets a batch end inside an open message box.
std::vector<std::uint8_t> Text(const char* text) {
    // Five zeroed bytes: " 12.5" fills them all and leaves no NUL at the end, while a shorter text
    // is followed by zeros.
    std::vector<std::uint8_t> bytes(5, 0);
    for (std::size_t i = 0; text[i] != '\0' && i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

// Field and text of each input a reading brings, for comparing with literals.
std::vector<std::pair<Field, std::wstring>> Inputs(const std::vector<BoxText>& boxes) {
    std::vector<std::pair<Field, std::wstring>> inputs;
    // The exact miles are dropped here, so a test that cares about them checks them separately.
    for (const BoxText& box : boxes)
        inputs.emplace_back(box.field, box.text);
    return inputs;
}
using InputList = std::vector<std::pair<Field, std::wstring>>;

// One scripted simulator with its own link. The port and the boxes are declared before sim because
// sim is built from them, and members are built in order of declaration.
struct Simulator {
    Simulator() {
        // Airspeed is held as knots times 128, so 250 kt is stored as 32000.
        port.memory.SetU32(facts::kIndicatedAirspeed.offset, 250 * 128);
        // 3048 m times 3.2808399 is just over 10000 ft, which rounds to the 10000 the tests
        // expect.
        port.memory.SetU32(facts::kAltitude.offset, 3048);
        port.memory.SetBytes(facts::kDme1Distance.offset, Text(" 12.5"));
        port.memory.SetBytes(facts::kDme2Speed.offset, Text("245.5"));
        // The stored number is metres per second times 65536: 231.5 x 65536 = 15171584.
        port.memory.SetU32(facts::kGroundSpeed.offset, 15171584); // 231.5 m/s: 450 kt
        // Metres per second times 256, signed: -2601 / 256 is about -10.16. The cast keeps the bit
        // pattern, which the reader takes back as a negative number.
        port.memory.SetU32(facts::kVerticalSpeed.offset,
                           static_cast<std::uint32_t>(-2601)); // -10.16 m/s
    }
    // Calls on the same Simulator share its sim, and so its link, which is what lets the send
    // counts show whether the link was kept.
    FollowReading Batch(SpeedOption speed = SpeedOption::optIAS,
                        DistanceOption distance = DistanceOption::optDistDME1) {
        return FollowBatch(sim, {speed, distance}, L'.');
    }
    ScriptedPort port;
    RecordingMessageBox boxes;
    FSFunctions sim{port, boxes, &Latin1Text};
};

TEST(FollowBatch, ReadsEverythingInOneBatchOnALinkThatStaysOpen) {
    Simulator simulator;
    const FollowReading reading = simulator.Batch();

    EXPECT_TRUE(reading.ok);
    // The miles show 13 because a distance of 12.5 is rounded half away from zero.
    EXPECT_EQ(Inputs(reading.inputs), (InputList{{Field::txtSpeed, L"250"},
                                                 {Field::txtAltitudeNow, L"10000"},
                                                 {Field::txtMilesRemaining, L"13"}}));
    EXPECT_EQ(reading.inputs[2].exactMiles, std::optional(12.5)) << "the DME text's own value";
    EXPECT_EQ(reading.groundSpeed, L"450");
    EXPECT_NEAR(reading.groundSpeedKnots.value_or(0), 450.0, 0.01);
    EXPECT_EQ(reading.verticalSpeed, L"-2000");
    EXPECT_EQ(simulator.port.sends, 2) << "the open's exchange, then the batch";

    simulator.Batch();
    EXPECT_EQ(simulator.port.sends, 3) << "the link stays open: one send per batch";
    EXPECT_EQ(simulator.boxes.texts, Texts{});
}

TEST(FollowBatch, ReadsTheChosenSources) {
    Simulator simulator;
    // With classic units a DME speed text is shown unrounded, so 245.5 stays. A None option gives
    // no entry at all, not an empty text, so there is nothing to put in that box.
    const FollowReading reading = simulator.Batch(SpeedOption::optDME2, DistanceOption::None);
    EXPECT_EQ(Inputs(reading.inputs),
              (InputList{{Field::txtSpeed, L"245.5"}, {Field::txtAltitudeNow, L"10000"}}));
    const FollowReading noSpeed = simulator.Batch(SpeedOption::None, DistanceOption::optDistDME1);
    EXPECT_EQ(Inputs(noSpeed.inputs),
              (InputList{{Field::txtAltitudeNow, L"10000"}, {Field::txtMilesRemaining, L"13"}}));
}

TEST(FollowBatch, SaysWhatFailedWithoutAMessageBoxAndConnectsAgainNextTime) {
    Simulator simulator;
    // With no window to be found the link cannot be opened, so the failure falls in the connecting
    // step and its text starts with that step's words.
    simulator.port.windows.clear();
    FollowReading reading = simulator.Batch();
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.result, LinkResult::NoModule);
    EXPECT_EQ(reading.linkText,
              L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
              L"WideClient (make sure FS is running and FSUIPC.dll is installed)");
    EXPECT_TRUE(reading.inputs.empty());

    Simulator refusing;
    // Send 1 is the exchange that opens the link and send 2 is the first batch, so the refusal
    // hits the batch on a link that opened well. Sends from the third on are accepted again.
    refusing.port.answer = [](int send) { return SendOutcome::Answer(send == 2 ? 0 : 1); };
    reading = refusing.Batch();
    EXPECT_EQ(reading.linkText, L"Processing: IPC request contains bad data");
    EXPECT_TRUE(refusing.port.HoldsNothing()) << "the link is closed, to be opened afresh";
    reading = refusing.Batch();
    EXPECT_TRUE(reading.ok) << "the next batch connects again";
    // Two sends for the refused attempt, then two more, because the closed link needs its opening
    // exchange again before the batch.
    EXPECT_EQ(refusing.port.sends, 4);
    EXPECT_EQ(simulator.boxes.texts, Texts{});
    EXPECT_EQ(refusing.boxes.texts, Texts{});
}

TEST(ChangedInputs, OnlyTheTextsThatWouldChange) {
    MapFieldTexts texts;
    texts.SetText(Field::txtSpeed, L"250");
    texts.SetText(Field::txtAltitudeNow, L"9000");
    const std::vector<BoxText> read{{Field::txtSpeed, L"250", {}},
                                    {Field::txtAltitudeNow, L"8990", {}}};
    // The speed read equals the text in its box and is left out; the altitude differs from 9000
    // and stays.
    EXPECT_EQ(Inputs(ChangedInputs(texts, read)), (InputList{{Field::txtAltitudeNow, L"8990"}}));
    EXPECT_EQ(Inputs(ChangedInputs(texts, {read[0]})), InputList{});
}

TEST(FollowSchedule, OneBatchAPeriodAfterTheLastBeganAndFiveSecondsAfterAFailure) {
    const FollowSchedule::Clock::time_point t0{10s};
    FollowSchedule schedule;
    EXPECT_EQ(schedule.Period(), 1000ms);
    EXPECT_EQ(schedule.Wait(t0), 0ms) << "the first is due at once";
    schedule.Began(t0);
    schedule.Ended(t0 + 300ms, true);
    // The period runs from the start of a batch: begun at 0 and ended at 300 ms, the next is due
    // at 1000 ms, 700 ms away.
    EXPECT_EQ(schedule.Wait(t0 + 300ms), 700ms);
    EXPECT_EQ(schedule.Wait(t0 + 1000ms), 0ms);

    // After a failure the wait runs from the end instead. This batch began at 1000 ms and failed
    // at 3300 ms, so the next is due at 8300 ms; counted from its start it would come too early.
    schedule.Began(t0 + 1000ms);
    schedule.Ended(t0 + 3300ms, false);
    EXPECT_EQ(schedule.Wait(t0 + 3300ms), 5000ms);
    EXPECT_EQ(schedule.Wait(t0 + 8300ms), 0ms);

    // A period outside 500 to 5000 ms is moved to the nearer end, not refused.
    schedule.SetPeriod(100ms);
    EXPECT_EQ(schedule.Period(), 500ms);
    schedule.SetPeriod(9000ms);
    EXPECT_EQ(schedule.Period(), 5000ms);
}

// One batch a second on a virtual clock: the top of descent's distance from the fix, the
// seconds to it, the cue that sounds and the line the status shows after it.
struct CueStep {
    // Nothing here means that there is no start-down point, as when level at the target.
    std::optional<double> miles;
    // Negative once the point is behind; nothing when there is no time to give, which can happen
    // even with a point.
    std::optional<double> seconds;
    // What Update returns, for this batch alone. The line below it may go on showing a cue that
    // sounded several batches ago.
    DescentCue::Cue sounds;
    DescentCue::Cue line;
};

// The virtual clock starts at 100 s in each call, while the cue keeps its state. Calls in a row on
// one cue therefore continue the same flight but begin again at the same time.
void Fly(DescentCue& cue, const std::vector<CueStep>& steps, bool cuesOn = true) {
    const DescentCue::Clock::time_point t0{100s};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CueStep& step = steps[i];
        // Update comes before Line, since the line is the one left by the latest batch.
        EXPECT_EQ(cue.Update(step.miles, step.seconds, cuesOn, t0 + i * 1s), step.sounds)
            << "batch " << i;
        EXPECT_EQ(cue.Line(), step.line) << "batch " << i;
    }
}

using Cue = DescentCue::Cue;

TEST(DescentCue, GivesEachCueOncePerStartDownPoint) {
    struct Case {
        const char* name;
        std::vector<CueStep> steps;
    };
    const std::optional<double> none;
    // The rows fix the edges: 61 s gives nothing and 60 s gives the minute's cue, 0.4 s is still
    // within the minute and 0 s is start down. A point that moves 1.9 NM in a batch keeps the cues
    // already given, and 2 NM arms them again. In the held level the line goes out at 200 s and
    // returns at 59 s without a sound, because the line follows the seconds while the sound
    // follows what was already given.
    const Case cases[] = {
        {"an approach at a mile a second",
         {{100.5, 120, Cue::None, Cue::None},
          {100.5, 61, Cue::None, Cue::None},
          {100.5, 60, Cue::WithinAMinute, Cue::WithinAMinute},
          {100.5, 30, Cue::None, Cue::WithinAMinute},
          {100.5, 0.4, Cue::None, Cue::WithinAMinute},
          {100.5, 0, Cue::Now, Cue::Now},
          {100.5, -5, Cue::None, Cue::Now}}},
        // Levelled off at a held level past the point: its seconds jump back beyond the minute,
        // the point hardly moves, and no cue comes a second time.
        {"a held level passed",
         {{60.0, 50, Cue::WithinAMinute, Cue::WithinAMinute},
          {59.9, -1, Cue::Now, Cue::Now},
          {59.2, 200, Cue::None, Cue::None},
          {58.4, 59, Cue::None, Cue::WithinAMinute},
          {58.2, -2, Cue::None, Cue::Now}}},
        {"a point moving 1.9 NM a batch stays the same point",
         {{40.0, 50, Cue::WithinAMinute, Cue::WithinAMinute},
          {38.1, 45, Cue::None, Cue::WithinAMinute},
          {40.0, -3, Cue::Now, Cue::Now},
          {38.1, -4, Cue::None, Cue::Now}}},
        {"a point moving 2 NM in a batch is a new one",
         {{40.0, 50, Cue::WithinAMinute, Cue::WithinAMinute},
          {38.0, 45, Cue::WithinAMinute, Cue::WithinAMinute},
          {38.0, -1, Cue::Now, Cue::Now},
          {40.0, -2, Cue::Now, Cue::Now},
          {42.0, 30, Cue::WithinAMinute, Cue::WithinAMinute}}},
        {"a point gone and back is a new one",
         {{30.0, 50, Cue::WithinAMinute, Cue::WithinAMinute},
          {none, none, Cue::None, Cue::None},
          {30.0, 48, Cue::WithinAMinute, Cue::WithinAMinute},
          {30.0, -1, Cue::Now, Cue::Now},
          {none, none, Cue::None, Cue::None},
          {30.0, -2, Cue::Now, Cue::Now}}},
        {"a path already late cues start down at once",
         {{100.5, -30, Cue::Now, Cue::Now}, {100.5, -20, Cue::None, Cue::Now}}},
        // Level at the target: no top of descent, no seconds, no cue.
        {"level at the target",
         {{none, none, Cue::None, Cue::None}, {none, none, Cue::None, Cue::None}}},
        // The speed missing: a point, but no time to it.
        {"no seconds",
         {{20.0, none, Cue::None, Cue::None}, {20.0, 30, Cue::WithinAMinute, Cue::WithinAMinute}}},
        {"seconds without a point",
         {{none, 30, Cue::None, Cue::None}, {none, -1, Cue::None, Cue::None}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh cue for each case, so that no point or given cue is carried from one row to the
        // next.
        DescentCue cue;
        Fly(cue, c.steps);
    }
}

// Given at 100 s: the line holds through the batch at 129.9 s and is gone at 130 s.
TEST(DescentCue, TheStartDownLineHoldsThirtySecondsFromTheBatchThatGaveIt) {
    const DescentCue::Clock::time_point t0{100s};
    DescentCue cue;
    EXPECT_EQ(cue.Update(12.0, -0.5, true, t0), Cue::Now);
    EXPECT_EQ(cue.Line(), Cue::Now);
    EXPECT_EQ(cue.Update(11.9, -20, true, t0 + 20s), Cue::None);
    EXPECT_EQ(cue.Line(), Cue::Now);
    // The hold is measured on the clock from the batch that gave the cue, here 100 s, and ends
    // exactly at 130 s: 29.9 s still shows the line and 30 s does not.
    EXPECT_EQ(cue.Update(11.8, -29.8, true, t0 + 29900ms), Cue::None);
    EXPECT_EQ(cue.Line(), Cue::Now);
    EXPECT_EQ(cue.Update(11.7, -30, true, t0 + 30s), Cue::None);
    EXPECT_EQ(cue.Line(), Cue::None);
    EXPECT_EQ(cue.Update(11.6, -200, true, t0 + 200s), Cue::None);
    EXPECT_EQ(cue.Line(), Cue::None) << "minutes behind the point";
}

// Unticked, nothing sounds or shows, but the point is followed: ticked again, a cue not given
// for it comes, one given before does not.
TEST(DescentCue, CuesOffAreSilentAndFollowThePoint) {
    // One cue goes through all five calls, and the point moves from 50.0 to 48.3 in steps of at
    // most 1 NM, so it remains the same point. The seconds fall below 60 while cues are off, yet
    // the minute's cue still comes at 48.5, since a silenced cue does not count as given. In the
    // last call the start-down line is hidden although its 30 s have not passed.
    DescentCue cue;
    Fly(cue, {{50.0, 55, Cue::None, Cue::None}, {49.0, 40, Cue::None, Cue::None}}, false);
    Fly(cue, {{48.5, 30, Cue::WithinAMinute, Cue::WithinAMinute}});
    Fly(cue, {{48.5, -1, Cue::None, Cue::None}}, false);
    Fly(cue, {{48.4, -2, Cue::Now, Cue::Now}});
    Fly(cue, {{48.3, -3, Cue::None, Cue::None}}, false);
}

// One batch after another: the feet above the path (nothing before the top of descent), whether
// the cue sounds, whether the excursion lasts, and the status's words for it.
TEST(OffPathCue, CuesOncePerExcursionAndArmsAgainWithin200Feet) {
    // Sounding, being off the path and having words to show are separate answers: in one excursion
    // the first is true once at most, and the words are missing while cues are off.
    struct Step {
        std::optional<double> abovePath;
        bool cuesOn;
        bool sounds;
        bool off;
        std::optional<std::wstring> line;
    };
    const std::optional<double> none;
    const std::optional<std::wstring> noLine;
    // The rows share one cue, so their order matters. An excursion begins above 500 ft either way
    // and ends at 200 ft or less, which leaves 201 ft still off the path. The excursion that
    // begins at 650 ft with cues off stays silent at 700 ft when they are on: unlike the descent
    // cue, it counts as begun although nothing was heard.
    const Step steps[] = {
        {none, true, false, false, noLine},
        {500, true, false, false, noLine}, // 500 is not more than 500
        {501, true, true, true, L"Following: 501 ft above the path"},
        {894, true, false, true, L"Following: 894 ft above the path"}, // the same excursion
        {201, true, false, true, L"Following: 201 ft above the path"}, // not yet back
        {200, true, false, false, noLine},                             // back within 200
        {-550, true, true, true, L"Following: 550 ft below the path"},
        {none, true, false, false, noLine}, // no path: whatever comes next is new
        {-600, true, true, true, L"Following: 600 ft below the path"},
        {-100, true, false, false, noLine},
        {650, false, false, true, noLine}, // cues off: silent, and no line
        {700, true, false, true, L"Following: 700 ft above the path"}, // the excursion begun
    };
    OffPathCue cue;
    // The metric check uses the same cue first. It ends at 150 ft below, within the 200 ft, so
    // that the steps start with the cue armed.
    EXPECT_TRUE(cue.Update(-600, true, kMetricUnits));
    EXPECT_EQ(cue.Line(), L"Following: 183 m below the path") << "600 ft is 182.88 m";
    EXPECT_FALSE(cue.Update(-150, true, kMetricUnits)) << "back within 200 ft";
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        // Without a units argument the words are in feet, as the lines in the table expect.
        EXPECT_EQ(cue.Update(step.abovePath, step.cuesOn), step.sounds) << "batch " << i;
        EXPECT_EQ(cue.Off(), step.off) << "batch " << i;
        EXPECT_EQ(cue.Line(), step.line) << "batch " << i;
    }
}

TEST(FailureStatus, SaysInPlainWordsWhatIsHappening) {
    // A timeout and a failed send share one line, and the last three results share the general
    // one. The 5 s in the words is the wait the schedule keeps after a failure, so the two must
    // change together.
    const std::vector<std::pair<LinkResult, std::wstring>> cases{
        {LinkResult::NoModule, L"Simulator not found: trying again every 5 s"},
        {LinkResult::TimedOut, L"Simulator not answering: trying again every 5 s"},
        {LinkResult::SendFailed, L"Simulator not answering: trying again every 5 s"},
        {LinkResult::BadData, L"Link problem: trying again every 5 s"},
        {LinkResult::WrongModule, L"Link problem: trying again every 5 s"},
        {LinkResult::MappingFailed, L"Link problem: trying again every 5 s"},
    };
    // A scoped enum has no stream output of its own, so the result is cast for the message.
    for (const auto& [result, text] : cases)
        EXPECT_EQ(FailureStatus(result), text) << int(result);
}

// The link's thread as the controller sees it: each request noted, answered by the test.
struct RecordingLink : FollowLink {
    // Requests are counted and not answered. The batch stays out until the test calls BatchEnded,
    // so the test decides when and how it ends.
    void RequestBatch() override { ++requests; }
    void CloseLink() override { ++closes; }
    int requests = 0;
    int closes = 0;
};

// The least a successful reading needs here: ok and one input. The controller tests check what is
// done with a reading, not its values.
FollowReading Good() {
    FollowReading reading;
    reading.ok = true;
    reading.inputs = {{Field::txtAltitudeNow, L"10000", {}}};
    return reading;
}

// Leaves ok at its default, so it relies on that default meaning failure.
FollowReading Failed(LinkResult result, std::wstring text) {
    FollowReading reading;
    reading.result = result;
    reading.linkText = std::move(text);
    return reading;
}

// The link is declared before the controller, which is built on it. The test framework makes a new
// fixture for each test, so the counts start at 0 and no session is carried over.
class Controller : public testing::Test {
protected:
    FollowController::Clock::time_point At(std::chrono::milliseconds ms) const { return t0 + ms; }
    const FollowController::Clock::time_point t0{100s};
    RecordingLink link;
    FollowController follow{link};
};

TEST_F(Controller, AsksForABatchAtOnceThenOneAPeriodAfterTheLastBegan) {
    follow.SetPeriod(L"1.5", L'.');
    follow.SetFollowing(true, At(0ms));
    EXPECT_EQ(link.requests, 1);
    EXPECT_EQ(follow.Status(), (StatusLines{L"Connecting to Flight Simulator", L""}));
    // Nothing to wait for is different from a wait of 0: the first means that no tick is needed,
    // the second that a batch is due now.
    EXPECT_EQ(follow.Wait(At(0ms)), std::nullopt) << "none while a batch is out";
    // This tick is past the 1.5 s period, but the batch is still out. It leaves no trace, so the
    // test can go on with the earlier time of 200 ms.
    follow.Tick(At(2000ms));
    EXPECT_EQ(link.requests, 1) << "never two batches at once";

    EXPECT_TRUE(follow.BatchEnded(Good(), At(200ms)));
    EXPECT_EQ(follow.Status(), (StatusLines{L"Following", L""}));
    // Asked for at 0 with a period of 1500 ms, so at 200 ms there are 1300 ms left.
    EXPECT_EQ(follow.Wait(At(200ms)), std::optional(1300ms));
    follow.Tick(At(1000ms));
    EXPECT_EQ(link.requests, 1) << "not due yet";
    follow.Tick(At(1500ms));
    EXPECT_EQ(link.requests, 2);
}

TEST_F(Controller, TriesAgainFiveSecondsAfterAFailureAndSaysWhy) {
    follow.SetFollowing(true, At(0ms));
    const std::wstring connect =
        L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
        L"WideClient (make sure FS is running and FSUIPC.dll is installed)";
    EXPECT_TRUE(follow.BatchEnded(Failed(LinkResult::NoModule, connect), At(100ms)));
    EXPECT_EQ(follow.Status(),
              (StatusLines{L"Simulator not found: trying again every 5 s", connect}));
    // The failure came at 100 ms, so the retry is due at 5100 ms, whatever the period of 1 s would
    // give.
    EXPECT_EQ(follow.Wait(At(100ms)), std::optional(5000ms));
    follow.Tick(At(5100ms));
    EXPECT_EQ(link.requests, 2);
    EXPECT_TRUE(follow.BatchEnded(Good(), At(5200ms)));
    EXPECT_EQ(follow.Status(), (StatusLines{L"Following", L""})) << "back: the old words go";
}

TEST_F(Controller, OffWhileABatchIsOutDropsItsReadingAndClosesTheLink) {
    follow.SetFollowing(true, At(0ms));
    follow.SetFollowing(false, At(50ms));
    // The link is told to close at once, even though its batch has not come back yet.
    EXPECT_EQ(link.closes, 1);
    // False tells the caller that the reading is not to be used.
    EXPECT_FALSE(follow.BatchEnded(Good(), At(100ms))) << "off means off";
    EXPECT_EQ(follow.Wait(At(100ms)), std::nullopt);
    follow.Tick(At(5000ms));
    EXPECT_EQ(link.requests, 1);
    EXPECT_EQ(follow.Status(), (StatusLines{L"", L""}));
}

// The batch that was out belongs to the old session: dropped, and the new one's first batch is
// asked for as soon as it has ended, never two at once.
TEST_F(Controller, OffAndOnAgainWhileABatchIsOutWaitsForItThenAsksAfresh) {
    follow.SetFollowing(true, At(0ms));
    follow.SetFollowing(false, At(50ms));
    follow.SetFollowing(true, At(60ms));
    EXPECT_EQ(link.requests, 1) << "the old batch is still out";
    // Following is on again, but this batch was asked for before it was turned off. Being on is
    // therefore not enough for a reading to be taken; it must belong to the present session.
    EXPECT_FALSE(follow.BatchEnded(Good(), At(100ms)));
    EXPECT_EQ(follow.Status().first, L"Connecting to Flight Simulator");
    // Due at once, although the last request was only 100 ms ago: the new session does not inherit
    // the old one's period.
    EXPECT_EQ(follow.Wait(At(100ms)), std::optional(0ms));
    follow.Tick(At(100ms));
    EXPECT_EQ(link.requests, 2);
    EXPECT_TRUE(follow.BatchEnded(Good(), At(150ms)));
}

TEST_F(Controller, APeriodChangedWhileFollowingCountsFromTheLastBatch) {
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    // The default period of 1000 ms less the 100 ms the batch took.
    EXPECT_EQ(follow.Wait(At(100ms)), std::optional(900ms));
    follow.SetPeriod(L"3", L'.');
    EXPECT_EQ(follow.Period(), 3000ms);
    // The time of the next batch was settled under the old period, so the new one takes effect
    // with the batch that begins at 1000 ms. That puts the following one at 4000 ms, 2900 ms after
    // 1100 ms.
    EXPECT_EQ(follow.Wait(At(100ms)), std::optional(900ms)) << "this batch's time stands";
    follow.Tick(At(1000ms));
    follow.BatchEnded(Good(), At(1100ms));
    EXPECT_EQ(follow.Wait(At(1100ms)), std::optional(2900ms));
}

TEST_F(Controller, APeriodOutOfRangeIsHeldWithinItAndSaysSo) {
    struct Case {
        const wchar_t* typed;
        wchar_t separator;
        std::chrono::milliseconds period;
        const wchar_t* note;
    };
    // One controller takes the rows in turn, so the empty note for 2.5 also shows that the note
    // left by -2 is gone. Text that is no number gives the default 1000 ms, not the last good
    // period: "soon" follows "5" and still gives 1000. The lower limit in the note is written with
    // the user's own separator.
    const Case cases[] = {
        {L"10", L'.', 5000ms, L"Period: 0.5 to 5 s"},
        {L"0.05", L'.', 500ms, L"Period: 0.5 to 5 s"},
        {L"0,1", L',', 500ms, L"Period: 0,5 to 5 s"},
        {L"-2", L'.', 500ms, L"Period: 0.5 to 5 s"},
        {L"2.5", L'.', 2500ms, L""},
        {L"0.5", L'.', 500ms, L""},
        {L"5", L'.', 5000ms, L""},
        {L"soon", L'.', 1000ms, L""},
        {L"", L'.', 1000ms, L""},
    };
    for (const Case& c : cases) {
        follow.SetPeriod(c.typed, c.separator);
        EXPECT_EQ(follow.Period(), c.period) << c.typed;
        EXPECT_EQ(follow.Status(), (StatusLines{c.note, L""})) << c.typed;
    }
}

TEST_F(Controller, NotesShareTheLinesWithWhatTheLinkIsDoing) {
    follow.SetPeriod(L"10", L'.');
    follow.SetAngleNote(L"Planned angle: 0.1 to 10\u00B0");
    // There are two lines and up to four things to say. With following off the angle's note comes
    // before the period's; once the link has something to say it takes the first line and pushes
    // the period's note out.
    EXPECT_EQ(follow.Status(),
              (StatusLines{L"Planned angle: 0.1 to 10\u00B0", L"Period: 0.5 to 5 s"}));
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    EXPECT_EQ(follow.Status(), (StatusLines{L"Following", L"Planned angle: 0.1 to 10\u00B0"}));
    // The typed 10 s is held to 5 s, so a batch begun at 0 is due at exactly 5000 ms.
    follow.Tick(At(5000ms));
    follow.BatchEnded(Failed(LinkResult::TimedOut, L"Processing: IPC timed out all retries"),
                      At(5100ms));
    // A failure needs both lines, its plain words and the link's own text, so neither note is
    // shown.
    EXPECT_EQ(follow.Status(), (StatusLines{L"Simulator not answering: trying again every 5 s",
                                            L"Processing: IPC timed out all retries"}));
}

TEST_F(Controller, CuesEachOnceAndSaysSoButNotWhenTheyAreOff) {
    using Cue = DescentCue::Cue;
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    // The cue is called after a reading was taken and is given its own time, so these steps need
    // no new batch between them.
    EXPECT_EQ(follow.Cue(100.5, 120, true, At(100ms)), Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following");
    EXPECT_EQ(follow.Cue(100.5, 55, true, At(1100ms)), Cue::WithinAMinute);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent in one minute");
    EXPECT_EQ(follow.Cue(100.5, 50, true, At(2100ms)), Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent in one minute") << "still";
    EXPECT_EQ(follow.Cue(100.5, -1, true, At(3100ms)), Cue::Now);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent, start down now");
    // The start-down cue came at 3100 ms, so its line lasts until 33100 ms; this call is 100 ms
    // short of that.
    EXPECT_EQ(follow.Cue(100.4, -30, true, At(33000ms)), Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent, start down now") << "29.9 s";
    EXPECT_EQ(follow.Cue(100.4, -31, true, At(33100ms)), Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following") << "30 s on";

    // A new session would sound start down for a point already passed, so the silence below is due
    // to the false argument and not to the cue having been given before.
    follow.SetFollowing(false, At(34000ms));
    follow.SetFollowing(true, At(35000ms));
    follow.BatchEnded(Good(), At(35100ms));
    EXPECT_EQ(follow.Cue(100.4, -32, false, At(35100ms)), Cue::None) << "cues off: silence";
    EXPECT_EQ(follow.Status().first, L"Following");
}

// Off the path, its words stand in the cue's; a new session arms it again.
TEST_F(Controller, SaysWhenTheAircraftIsOffThePath) {
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    EXPECT_FALSE(follow.OffPath());
    // 600 ft is beyond the 500 ft that begins an excursion; the status takes up the words in the
    // same step.
    EXPECT_TRUE(follow.OffPathCueDue(600, true));
    EXPECT_TRUE(follow.OffPath());
    EXPECT_EQ(follow.Status().first, L"Following: 600 ft above the path");
    EXPECT_FALSE(follow.OffPathCueDue(640, true)) << "once per excursion";
    follow.SetFollowing(false, At(2000ms));
    EXPECT_FALSE(follow.OffPath()) << "not following: no warning";
    follow.SetFollowing(true, At(3000ms));
    follow.BatchEnded(Good(), At(3100ms));
    // The excursion of the last session is forgotten, so no warning shows until the first height
    // of the new one arrives.
    EXPECT_EQ(follow.Status().first, L"Following");
    EXPECT_TRUE(follow.OffPathCueDue(640, true)) << "armed again";

    // Past the top of descent, its line stands while the start-down line holds.
    EXPECT_EQ(follow.Cue(100.5, -1, true, At(3100ms)), DescentCue::Cue::Now);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent, start down now");
    EXPECT_EQ(follow.Cue(100.5, -31, true, At(33200ms)), DescentCue::Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following: 640 ft above the path") << "30 s on";
}

// The same point as before following was turned off: on again, both cues are armed again.
TEST_F(Controller, OffAndOnAgainArmsTheCuesAgain) {
    using Cue = DescentCue::Cue;
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    // The point stays at 20.0 NM through the whole test, so a moving point cannot be what arms the
    // cues; the second round comes from the restart alone.
    EXPECT_EQ(follow.Cue(20.0, 50, true, At(100ms)), Cue::WithinAMinute);
    EXPECT_EQ(follow.Cue(20.0, -1, true, At(1100ms)), Cue::Now);
    follow.SetFollowing(false, At(2000ms));
    follow.SetFollowing(true, At(3000ms));
    // The start-down line is less than 30 s old here, yet it does not show, as a restart drops it
    // at once.
    EXPECT_EQ(follow.Status().first, L"Connecting to Flight Simulator");
    follow.BatchEnded(Good(), At(3100ms));
    EXPECT_EQ(follow.Status().first, L"Following") << "no line from the last session";
    EXPECT_EQ(follow.Cue(20.0, 40, true, At(3100ms)), Cue::WithinAMinute);
    EXPECT_EQ(follow.Cue(20.0, -2, true, At(4100ms)), Cue::Now);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent, start down now");
}

// The failure's words take the cue's place, and once the link is back the line is "Following"
// until a cue comes again: the minute's line does not come back for the cue given before it.
TEST_F(Controller, ALinkFailureClearsTheCueLine) {
    using Cue = DescentCue::Cue;
    const std::wstring timedOut = L"Processing: IPC timed out all retries";
    follow.SetFollowing(true, At(0ms));
    follow.BatchEnded(Good(), At(100ms));
    EXPECT_EQ(follow.Cue(30.0, 50, true, At(100ms)), Cue::WithinAMinute);
    // The default period makes the next batch due at 1000 ms; it fails at 1100 ms, which puts the
    // retry at 6100 ms.
    follow.Tick(At(1000ms));
    follow.BatchEnded(Failed(LinkResult::TimedOut, timedOut), At(1100ms));
    EXPECT_EQ(follow.Status(),
              (StatusLines{L"Simulator not answering: trying again every 5 s", timedOut}));
    follow.Tick(At(6100ms));
    EXPECT_TRUE(follow.BatchEnded(Good(), At(6200ms)));
    // No sound and no line, though 44 s is within the minute and the point is the same. The
    // failure clears what is shown but keeps the memory of what was given, so the minute's cue
    // does not repeat while start down can still come.
    EXPECT_EQ(follow.Cue(30.0, 44, true, At(6200ms)), Cue::None);
    EXPECT_EQ(follow.Status(), (StatusLines{L"Following", L""}));
    EXPECT_EQ(follow.Cue(30.0, -1, true, At(7200ms)), Cue::Now);
    EXPECT_EQ(follow.Status().first, L"Following: top of descent, start down now");

    follow.Tick(At(8200ms));
    follow.BatchEnded(Failed(LinkResult::TimedOut, timedOut), At(8300ms));
    // 5 s after the failure at 8300 ms.
    follow.Tick(At(13300ms));
    follow.BatchEnded(Good(), At(13400ms));
    // Start down was given at 7200 ms, only 6.2 s earlier, so without the failure its line would
    // still be showing.
    EXPECT_EQ(follow.Cue(29.9, -7, true, At(13400ms)), Cue::None);
    EXPECT_EQ(follow.Status().first, L"Following") << "within the 30 s, but cleared";
}

// A message box runs its own loop: a follow batch that ends meanwhile is taken and shown, and a
// read's boxes that come meanwhile wait their turn after it.
TEST(WaitingBoxes, FollowGoesOnWhileABoxIsOpenAndBoxesKeepTheirOrder) {
    // Stands in for a real message box: whatever is to happen while the box is open runs inside
    // Show, as the box's own message loop would let it.
    struct Boxes : MessageBoxPort {
        void Show(const std::wstring& text) override {
            shown.push_back(text);
            // The hook is emptied before it runs, so the boxes shown later do not run it again.
            if (whileOpen)
                std::exchange(whileOpen, nullptr)();
        }
        std::vector<std::wstring> shown;
        std::function<void()> whileOpen;
    } boxes;
    RecordingLink link;
    FollowController follow(link);
    const FollowController::Clock::time_point t0{100s};
    follow.SetFollowing(true, t0);
    WaitingBoxes waiting;
    bool active = true;
    const auto tarnwickActive = [&] { return active; };
    const std::wstring first[] = {L"Can't connect", L"Reading"};
    waiting.Add(first);
    bool followShown = false;
    // Runs while the first box is open and "Reading" still waits. The batch that ends here must be
    // taken at once, and the new box must go behind the one already waiting.
    boxes.whileOpen = [&] {
        followShown = follow.BatchEnded(Good(), t0 + 100ms);
        const std::wstring second[] = {L"Processing"};
        waiting.Add(second);
        // A nested call shows nothing itself. The outer call is still going through the list, and
        // opening a second box here would break the order.
        EXPECT_FALSE(waiting.ShowWhileActive(tarnwickActive, boxes)) << "the open box's loop";
    };
    EXPECT_FALSE(waiting.ShowWhileActive(tarnwickActive, boxes));
    EXPECT_TRUE(followShown);
    EXPECT_EQ(follow.Status().first, L"Following");
    // The outer call goes on until the list is empty, so it also shows the box that was added
    // while it was running.
    EXPECT_EQ(boxes.shown, (Texts{L"Can't connect", L"Reading", L"Processing"}));

    // While another program is in front, they wait, and come once Tarnwick is active again.
    active = false;
    waiting.Add(first);
    // True says that boxes are held back until the program is active again. False does not prove
    // that the list is empty, as the nested call above gave it with boxes still waiting.
    EXPECT_TRUE(waiting.ShowWhileActive(tarnwickActive, boxes));
    EXPECT_EQ(boxes.shown.size(), 3u);
    active = true;
    // The boxes kept their order while they waited and come out in one call, after the three shown
    // before.
    EXPECT_FALSE(waiting.ShowWhileActive(tarnwickActive, boxes));
    EXPECT_EQ(boxes.shown,
              (Texts{L"Can't connect", L"Reading", L"Processing", L"Can't connect", L"Reading"}));
}

} // namespace
} // namespace tarnwick
