// The follow mode's batch, its schedule and its controller with its status words.
#include "app/simulator/follow.h"

#include "calc/number_text.h"
#include "calc/units.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// Runs following from the request to the words on the status. FollowBatch reads these values in
// one request and turns them into texts, while FollowController decides when to ask for a batch
// through its link and takes the outcome in BatchEnded. No more than one batch is out at a time,
// and a session number tells a late reading from a current one. The cues are updated after that,
// and Status and ShownElsewhere choose their words from the state left behind.
constexpr SimValue kFollowed[] = {SimValue::Speed, SimValue::Altitude, SimValue::Distance,
                                  SimValue::GroundSpeed, SimValue::VerticalSpeed};

} // namespace

FollowReading FollowBatch(FSFunctions& sim, const SimSources& sources, wchar_t decimalSeparator,
                          const Units& units) {
    const Notation notation{decimalSeparator, units};
    FollowReading reading;
    const BatchReading batch = ReadInOneBatch(sim, kFollowed, sources);
    reading.ok = batch.ok;
    reading.result = batch.result;
    if (!batch.ok) {
        reading.linkText = FailureText(batch.failedStep, batch.result);
        return reading;
    }
    for (const RawValue& value : batch.values) {
        if (auto box = BoxTextOf(value, decimalSeparator, units))
            reading.inputs.push_back(std::move(*box));
        if (const auto knots = GroundSpeedKnotsOf(value)) {
            reading.groundSpeedKnots = knots;
            reading.groundSpeed = SpeedFigureText(*knots, notation);
        }
        if (const auto feetPerMinute = VerticalSpeedOf(value))
            reading.verticalSpeed = VerticalText(*feetPerMinute, notation);
    }
    return reading;
}

// The comparison is of exact text, so 250 and 250.0 count as different; the order of the inputs is
// kept.
std::vector<BoxText> ChangedInputs(const FieldTexts& texts, const std::vector<BoxText>& inputs) {
    std::vector<BoxText> changed;
    for (const BoxText& input : inputs) {
        if (texts.Text(input.field) != input.text)
            changed.push_back(input);
    }
    return changed;
}

void FollowSchedule::SetPeriod(Duration period) {
    period_ = std::clamp(period, kShortest, kLongest);
}

FollowSchedule::Duration FollowSchedule::Wait(Clock::time_point now) const {
    if (next_ <= now)
        return Duration::zero();
    // Rounded up so that a remainder of 0.2 ms gives 1 ms: rounded down it would be zero, which
    // Tick takes as due.
    return std::chrono::ceil<Duration>(next_ - now);
}

std::optional<double> FollowPeriodSeconds(const std::wstring& seconds, wchar_t decimalSeparator) {
    const auto value = ParseNumber(seconds, decimalSeparator);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::wstring FailureStatus(LinkResult result) {
    switch (result) {
    case LinkResult::NoModule:
        return L"Simulator not found: trying again every 5 s";
    case LinkResult::TimedOut:
    case LinkResult::SendFailed:
        return L"Simulator not answering: trying again every 5 s";
    default:
        return L"Link problem: trying again every 5 s";
    }
}

std::wstring PeriodRangeNote(wchar_t decimalSeparator) {
    const auto seconds = [](FollowSchedule::Duration d) { return d.count() / 1000.0; };
    return L"Period: " + FormatFixed(seconds(FollowSchedule::kShortest), 1, decimalSeparator) +
           L" to " + FormatFixed(seconds(FollowSchedule::kLongest), 0, decimalSeparator) + L" s";
}

void FollowController::SetFollowing(bool following, Clock::time_point now) {
    if (following == following_)
        return;
    following_ = following;
    if (!following) {
        link_.CloseLink();
        return;
    }
    ++session_;
    cue_ = DescentCue(); // a new session arms every cue again
    offPath_ = OffPathCue();
    connected_ = false;
    failure_.reset();
    schedule_.DueNow(now);
    // A batch from before following was turned off may still be out. Tick then asks for nothing,
    // and the first batch of this session waits until BatchEnded has dropped the old one.
    Tick(now);
}

void FollowController::SetPeriod(const std::wstring& seconds, wchar_t decimalSeparator) {
    const auto typed = FollowPeriodSeconds(seconds, decimalSeparator);
    // The wide clamp keeps the product within what llround can return; the schedule then applies
    // its own range. Typed 12 becomes 12000 ms, is held at 5000, and the difference brings the
    // note.
    const auto period = typed ? Duration(std::llround(std::clamp(*typed, 0.0, 3600.0) * 1000))
                              : FollowSchedule::kDefault;
    // A due time already set does not move: the new period counts from the next batch that ends
    // well.
    schedule_.SetPeriod(period);
    const bool outside = typed && schedule_.Period() != period;
    periodNote_ = outside ? PeriodRangeNote(decimalSeparator) : std::wstring();
}

void FollowController::Tick(Clock::time_point now) {
    if (!following_ || batchOut_ || schedule_.Wait(now) > Duration::zero())
        return;
    // The state is complete before the request goes out, so a link that called BatchEnded from
    // within RequestBatch would find it right.
    batchOut_ = true;
    batchSession_ = session_;
    schedule_.Began(now);
    link_.RequestBatch();
}

std::optional<FollowController::Duration> FollowController::Wait(Clock::time_point now) const {
    if (!following_ || batchOut_)
        return std::nullopt;
    return schedule_.Wait(now);
}

bool FollowController::BatchEnded(const FollowReading& reading, Clock::time_point now) {
    // Cleared before either early return, for a dropped batch too; left set, it would stop every
    // later Tick from asking.
    batchOut_ = false;
    if (!following_)
        return false;
    if (batchSession_ != session_) {
        schedule_.DueNow(now); // asked for before following was last turned on
        return false;
    }
    // A good batch counts the period from its start: with 1 s and a batch that took 300 ms, the
    // next is due in 700 ms. One that outlasts the period makes the next due at once.
    schedule_.Ended(now, reading.ok);
    if (reading.ok) {
        connected_ = true;
        failure_.reset();
    } else {
        failure_ = reading;
        cue_.ClearLine();
    }
    return true;
}

DescentCue::Cue FollowController::Cue(std::optional<double> topOfDescentMiles,
                                      std::optional<double> secondsToStartDown, bool cuesOn,
                                      Clock::time_point now) {
    return cue_.Update(topOfDescentMiles, secondsToStartDown, cuesOn, now);
}

StatusLines FollowController::Status() const {
    std::vector<std::wstring> lines;
    if (following_) {
        // The failure is tested first because connected_ stays true after a later batch fails.
        if (failure_) {
            lines.push_back(FailureStatus(failure_->result));
            lines.push_back(failure_->linkText);
        } else if (connected_) {
            // The start-down line first, for as long as it holds: it says what to do.
            const DescentCue::Cue cue = cue_.Line();
            lines.push_back(cue != DescentCue::Cue::None
                                ? CueStatus(cue)
                                : offPath_.Line().value_or(CueStatus(cue)));
        } else {
            lines.push_back(L"Connecting to Flight Simulator");
        }
    }
    // The notes take only the room left: both lines while not following, one while connected or
    // connecting, none during a failure. The angle's note comes before the period's.
    for (const std::wstring& note : {angleNote_, periodNote_}) {
        if (!note.empty())
            lines.push_back(note);
    }
    // Pads with empty lines or cuts to exactly two, so both indexes below are valid.
    lines.resize(std::max<std::size_t>(lines.size(), 2));
    return {lines[0], lines[1]};
}

FollowController::Shown FollowController::ShownElsewhere() const {
    if (!following_)
        return {false, L"Not following", {}, {}};
    if (failure_)
        return {true, FailureStatus(failure_->result), failure_->linkText, {}};
    if (!connected_)
        return {true, L"Connecting to Flight Simulator", {}, {}};
    const DescentCue::Cue cue = cue_.Line();
    // Here the cue has a field of its own, so it stays empty without one instead of falling back
    // to the plain following words.
    return {true,
            kFollowingStatus,
            {},
            cue != DescentCue::Cue::None ? CueStatus(cue) : offPath_.Line().value_or(L"")};
}

} // namespace tarnwick
