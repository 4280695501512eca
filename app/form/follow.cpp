// The follow mode's batch, its schedule and its cues.
#include "app/form/follow.h"

#include "app/form/readout_text.h"
#include "calc/number_text.h"
#include "simlink/block_bytes.h"
#include "simlink/fsuipc_connect.h"
#include "simlink/link_contract.h"
#include "simlink/sim_units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnwick {
namespace {

// Past this the cues are armed again: a little beyond the minute, so that a figure wavering
// about it does not cue twice.
constexpr double kRearmSeconds = 90;

// One queued read and the bytes it will receive.
struct Read {
    link::SimOffset where;
    // Starts as zeros, and no source may be larger than these five bytes, since Buffer takes its
    // length from the source.
    std::array<std::byte, 5> bytes{};
    std::span<std::byte> Buffer() { return std::span(bytes).first(std::size_t(where.size)); }
    std::uint32_t U32() const { return LoadU32(std::span(bytes).first<4>()); }
};

} // namespace

FollowReading FollowBatch(FSFunctions& sim, SpeedOption speed, DistanceOption distance,
                          wchar_t decimalSeparator) {
    FollowReading reading;
    Fsuipc& link = sim.Link();
    LinkResult result = LinkResult::Okay;
    if (!link.State().IsOpen() && !link.OpenLink(0, result)) {
        reading.status = FailureText(kConnectFailedPrefix, result);
        return reading;
    }
    // Only the speed and the distance can be left out; the altitude and the two speeds for the
    // panel are read in every batch.
    const bool withSpeed = speed != SpeedOption::None;
    const bool withDistance = distance != DistanceOption::None;
    // The positions are fixed, and the decoding below relies on them: 0 speed, 1 altitude, 2
    // distance, 3 ground speed, 4 vertical speed. The array must stay in place until
    // ProcessRequests has run, because the requests hold spans into it.
    Read reads[] = {{SpeedSource(speed)},
                    {link::kAltitude},
                    {DistanceSource(distance)},
                    {link::kGroundSpeed},
                    {link::kVerticalSpeed}};
    for (std::size_t i = 0; i < std::size(reads); ++i) {
        // The slot stays in the array with nothing queued for it, so the later positions do not
        // shift.
        if (reads[i].where.size == 0)
            continue; // no source chosen
        if (!link.AddReadRequest(reads[i].where.offset, reads[i].where.size, reads[i].Buffer(),
                                 result)) {
            // Reads queued before the failing one are given up with the link; the next batch opens
            // it again.
            link.CloseLink();
            reading.status = FailureText(kReadingFailedPrefix, result);
            return reading;
        }
    }
    if (!link.ProcessRequests(result)) {
        link.CloseLink(); // tried afresh next time, as a module that went away needs
        reading.status = FailureText(kProcessingFailedPrefix, result);
        return reading;
    }
    if (withSpeed) {
        reading.inputs.emplace_back(
            Field::txtSpeed, SpeedIsNumber(speed)
                                 ? SpeedText(static_cast<std::int32_t>(reads[0].U32()))
                                 : SimTextForBox(sim.Decode(reads[0].Buffer()), decimalSeparator));
    }
    reading.inputs.emplace_back(Field::txtAltitudeNow,
                                AltitudeFeetText(static_cast<std::int32_t>(reads[1].U32())));
    if (withDistance)
        reading.inputs.emplace_back(
            Field::txtMilesRemaining,
            DistanceTextForBox(sim.Decode(reads[2].Buffer()), decimalSeparator));
    // The number is kept unrounded beside its text, which shows whole knots.
    reading.groundSpeedKnots = GroundSpeedKnots(reads[3].U32());
    reading.groundSpeed = FormatFixed(reading.groundSpeedKnots, 0, decimalSeparator);
    reading.verticalSpeed = FormatFixed(
        VerticalSpeedFeetPerMinute(static_cast<std::int32_t>(reads[4].U32())), 0, decimalSeparator);
    reading.ok = true;
    reading.status = kFollowingStatus;
    return reading;
}

std::vector<std::pair<Field, std::wstring>>
ChangedInputs(const FieldTexts& texts, const std::vector<std::pair<Field, std::wstring>>& inputs) {
    std::vector<std::pair<Field, std::wstring>> changed;
    for (const auto& [field, text] : inputs) {
        // Texts are compared exactly, so "250" and "250.0" count as a change though the number is
        // the same.
        if (texts.Text(field) != text)
            changed.emplace_back(field, text);
    }
    return changed;
}

// Takes effect when the next batch ends: a due time already worked out does not move.
void FollowSchedule::SetPeriod(Duration period) {
    period_ = std::clamp(period, kShortest, kLongest);
}

// A batch that outlasts its period is followed at once: begun at 0 ms with a period of 1000 and
// ended at 1300, the next was due at 1000, so the wait is zero.
FollowSchedule::Duration FollowSchedule::Wait(Clock::time_point now) const {
    if (next_ <= now)
        return Duration::zero();
    // Rounded up, because 0.4 ms cut down to 0 would report the batch as due too early.
    return std::chrono::ceil<Duration>(next_ - now);
}

std::optional<FollowSchedule::Duration> FollowPeriod(const std::wstring& seconds,
                                                     wchar_t decimalSeparator) {
    const auto value = ParseNumber(seconds, decimalSeparator);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // A typed 0.2 becomes 0.5 and gives 500 ms; 12 becomes 5 and gives 5000 ms.
    const double clamped = std::clamp(*value, 0.5, 5.0);
    return FollowSchedule::Duration(static_cast<long long>(std::lround(clamped * 1000)));
}

// For 100, 59, 58, 0 and -3 seconds in turn the answers are None, WithinAMinute, None, Now and
// None.
DescentCue::Cue DescentCue::Update(std::optional<double> secondsToStartDown) {
    // A gap in the figures leaves both flags alone, so a cue already given is not repeated after
    // it.
    if (!secondsToStartDown)
        return Cue::None;
    const double seconds = *secondsToStartDown;
    // Between 60 and 90 nothing is armed again: 59, 70, 59 gives a single cue.
    if (seconds > kRearmSeconds) {
        withinAMinuteGiven_ = nowGiven_ = false;
        return Cue::None;
    }
    // Tested before the minute and marks both as given, so a jump from 100 to -5 gives Now alone
    // and a later 30 stays silent.
    if (seconds <= 0 && !nowGiven_) {
        nowGiven_ = withinAMinuteGiven_ = true;
        return Cue::Now;
    }
    if (seconds <= 60 && !withinAMinuteGiven_) {
        withinAMinuteGiven_ = true;
        return Cue::WithinAMinute;
    }
    return Cue::None;
}

std::wstring CueStatus(DescentCue::Cue cue) {
    switch (cue) {
    case DescentCue::Cue::WithinAMinute:
        return L"Following: top of descent in one minute";
    case DescentCue::Cue::Now:
        return L"Following: top of descent, start down now";
    case DescentCue::Cue::None:
        break;
    }
    return kFollowingStatus;
}

} // namespace tarnwick
