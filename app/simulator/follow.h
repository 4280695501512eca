// Following the simulator: one batch per period on the link as it stays open, what it puts in
// the boxes (only what changed), and the controller that decides when the next batch is due,
// when a cue sounds and what the status line says. The window only wires it to a timer.
#pragma once

#include "app/simulator/sim_reading.h"
#include "calc/field_texts.h"
#include "calc/units.h"
#include "simlink/fs_functions.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

inline constexpr wchar_t kFollowingStatus[] = L"Following";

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

// The cues at top of descent, each once per start-down point: once when the point comes within
// a minute, once when it is reached. From one batch to the next a point is the same while its top
// of descent moves less than 2 NM, however its seconds jump (a held level passed, a new speed);
// one that moves farther, or comes back after there was none, is a new point and arms both cues
// again. Each cue's line stays on the status while it holds: the minute's while the point is
// within it and ahead, the start-down's for 30 s from the batch that first gave it.
class DescentCue {
public:
    using Clock = std::chrono::steady_clock;
    enum class Cue { None, WithinAMinute, Now };
    static constexpr double kNewPointMiles = 2;
    static constexpr std::chrono::seconds kStartDownLine{30};

    // Once a batch, at its time: the top of descent in NM from the fix and the seconds to it,
    // negative once past it, both as the plan or the profile works them out (nothing when there
    // is none). The cue to give now; with cues off none is given and the line is empty, while
    // the point is still followed.
    Cue Update(std::optional<double> topOfDescentMiles, std::optional<double> secondsToStartDown,
               bool cuesOn, Clock::time_point now);
    // The cue whose line the status shows, as the last batch left it.
    Cue Line() const { return line_; }
    // A link failure's words take the line's place: a cue line comes back with the next cue
    // given, not with the link.
    void ClearLine();

private:
    std::optional<double> lastMiles_; // the last batch's top of descent
    bool withinAMinuteGiven_ = false;
    std::optional<Clock::time_point> nowGivenAt_;
    bool lineCleared_ = false;
    Cue line_ = Cue::None;
};

// Past the top of descent, a cue when the aircraft is more than 500 ft above or below the path,
// once for each time it strays: it is armed again once the aircraft is back within 200 ft. The
// excursion lasts until then, and its line with it, while cues are on.
class OffPathCue {
public:
    static constexpr double kOffFeet = 500;
    static constexpr double kBackFeet = 200;

    // Once a batch: the feet above the path (negative below), nothing before the top of descent
    // or without a path. True when the cue is to be given now. Its words name the height in the
    // chosen altitude unit; the limits stay 500 and 200 ft.
    bool Update(std::optional<double> abovePathFeet, bool cuesOn,
                const Units& units = kClassicUnits);
    bool Off() const { return off_; }
    // The status's words while it lasts with cues on: "Following: 600 ft above the path".
    std::optional<std::wstring> Line() const;

private:
    bool off_ = false;
    bool cuesOn_ = false;
    double feet_ = 0;
    Units units_;
};

// What the status line's first line says for a cue while following.
std::wstring CueStatus(DescentCue::Cue cue);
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
