// Following the simulator: one batch per period on the link as it stays open, what it puts in
// the boxes (only what changed), and the controller that decides when the next batch is due,
// when a cue sounds and what the status line says. The window only wires it to a timer.
#pragma once

#include "app/simulator/cues.h"
#include "app/simulator/sim_reading.h"
#include "calc/field_texts.h"
#include "calc/units.h"
#include "simlink/fs_functions.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// What one batch brought: the boxes' texts by the readout rules and the two speeds, or why not.
struct FollowReading {
    bool ok = false;
    LinkResult result = LinkResult::Okay;
    std::wstring linkText;       // the failed step's prefix and the result's text
    std::vector<BoxText> inputs; // speed (if a source), altitude, miles (if a source)
    std::optional<double> groundSpeedKnots;
    std::wstring groundSpeed;   // whole knots or km/h
    std::wstring verticalSpeed; // whole feet per minute, or metres per second to a tenth
};

// On the link's thread: the chosen sources, the altitude and the two speeds in one request, the
// texts in the chosen units.
FollowReading FollowBatch(FSFunctions& sim, const SimSources& sources, wchar_t decimalSeparator,
                          const Units& units = kClassicUnits);

// The inputs whose text would change: nothing is assigned, recalculated or stored otherwise.
std::vector<BoxText> ChangedInputs(const FieldTexts& texts, const std::vector<BoxText>& inputs);

// When the next batch is due: a period after the last began, or 5 s after a failure.
class FollowSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kRetry{5000};
    static constexpr Duration kShortest{500};
    static constexpr Duration kLongest{5000};
    static constexpr Duration kDefault{1000};

    void SetPeriod(Duration period);
    Duration Period() const { return period_; }
    // How long from `now` until the next batch; zero when it is due.
    Duration Wait(Clock::time_point now) const;
    void Began(Clock::time_point now) { began_ = now; }
    void Ended(Clock::time_point now, bool ok) { next_ = ok ? began_ + period_ : now + kRetry; }
    void DueNow(Clock::time_point now) { next_ = now; }

private:
    Duration period_ = kDefault;
    Clock::time_point began_{};
    Clock::time_point next_{};
};

// The period the user typed, in seconds as typed; nothing for a text that is no number.
std::optional<double> FollowPeriodSeconds(const std::wstring& seconds, wchar_t decimalSeparator);

// What it says while the link fails, by the failure's result: plain words and the retry.
std::wstring FailureStatus(LinkResult result);
// The note for a period outside its range, in the user's notation.
std::wstring PeriodRangeNote(wchar_t decimalSeparator);

// The status line: the first line in plain words, the second the link's own text or a note.
struct StatusLines {
    std::wstring first;
    std::wstring second;
    bool operator==(const StatusLines&) const = default;
};

// The link's thread as follow mode sees it: the window posts the job and hands back its reading.
class FollowLink {
public:
    virtual ~FollowLink() = default;
    // One batch of the chosen sources; its reading comes back through BatchEnded.
    virtual void RequestBatch() = 0;
    // Off means off: the link is closed once what runs there has ended.
    virtual void CloseLink() = 0;
};

class FollowController {
public:
    using Clock = FollowSchedule::Clock;
    using Duration = FollowSchedule::Duration;

    explicit FollowController(FollowLink& link) : link_(link) {}

    bool Following() const { return following_; }
    // On asks for the first batch at once; off closes the link.
    void SetFollowing(bool following, Clock::time_point now);
    // The period as typed: held within 0.5 to 5 s (1 s while it is no number), with a note on the
    // status line while it is outside.
    void SetPeriod(const std::wstring& seconds, wchar_t decimalSeparator);
    Duration Period() const { return schedule_.Period(); }
    // The planned angle's note, which the window works out beside the profile; empty for none.
    void SetAngleNote(std::wstring note) { angleNote_ = std::move(note); }

    // The timer: a batch when one is due and none is out.
    void Tick(Clock::time_point now);
    // How long until Tick has work; nothing while not following or while a batch is out.
    std::optional<Duration> Wait(Clock::time_point now) const;
    // A batch has ended. True when its reading is to be shown; false when following was turned
    // off since it was asked for, or off and on again (the new session's first batch is then due).
    bool BatchEnded(const FollowReading& reading, Clock::time_point now);
    // After the window has shown a reading, at the time the batch ended: the cue that the
    // start-down point brings, its top of descent in NM from the fix and the seconds to it.
    DescentCue::Cue Cue(std::optional<double> topOfDescentMiles,
                        std::optional<double> secondsToStartDown, bool cuesOn,
                        Clock::time_point now);
    // Likewise, the height above the path: true when the aircraft has just strayed from it.
    bool OffPathCueDue(std::optional<double> abovePathFeet, bool cuesOn,
                       const Units& units = kClassicUnits) {
        return offPath_.Update(abovePathFeet, cuesOn, units);
    }
    // While following: the aircraft is too far off the path, until it is back within 200 ft.
    bool OffPath() const { return following_ && offPath_.Off(); }

    StatusLines Status() const;
    // What a second screen shows of following: the link's state, its own words, and the cue's
    // words while the status line holds a cue.
    struct Shown {
        bool following = false;
        std::wstring link;
        std::wstring detail;
        std::wstring cue;
    };
    Shown ShownElsewhere() const;

private:
    FollowLink& link_;
    FollowSchedule schedule_;
    DescentCue cue_;
    OffPathCue offPath_;
    bool following_ = false;
    int session_ = 0;      // one more each time following is turned on
    int batchSession_ = 0; // the session of the batch that is out
    bool batchOut_ = false;
    bool connected_ = false;               // a batch of this session has succeeded
    std::optional<FollowReading> failure_; // the last batch's, while it failed
    std::wstring angleNote_;
    std::wstring periodNote_;
};

} // namespace tarnwick
