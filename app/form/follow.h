// Following the simulator: one batch per period on the link as it stays open, what it puts in
// the boxes (only what changed), when the next batch is due, and the cues at top of descent.
#pragma once

#include "app/form/readout_commands.h"
#include "calc/field_texts.h"
#include "simlink/fs_functions.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

inline constexpr wchar_t kFollowingStatus[] = L"Following";

// What one batch brought: the boxes' texts by the readout rules, the two speeds, and the
// status line's words.
struct FollowReading {
    bool ok = false;
    std::wstring status;
    std::vector<std::pair<Field, std::wstring>> inputs; // speed (if a source), altitude, miles
    double groundSpeedKnots = 0;
    std::wstring groundSpeed;   // whole knots
    std::wstring verticalSpeed; // whole feet per minute
};

// On the link's thread: opens the link when it is closed, then reads the chosen sources, the
// altitude and the two speeds in one batch. No message box: a failure is told in the status, in
// the result texts' own words after the step's prefix, and leaves the link closed.
FollowReading FollowBatch(FSFunctions& sim, SpeedOption speed, DistanceOption distance,
                          wchar_t decimalSeparator);

// The inputs whose text would change: nothing is assigned, recalculated or stored otherwise.
std::vector<std::pair<Field, std::wstring>>
ChangedInputs(const FieldTexts& texts, const std::vector<std::pair<Field, std::wstring>>& inputs);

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

private:
    Duration period_ = kDefault;
    Clock::time_point began_{};
    Clock::time_point next_{};
};

// The period the user typed, in whole milliseconds within 0.5 to 5 s; nothing for a text that
// is no number.
std::optional<FollowSchedule::Duration> FollowPeriod(const std::wstring& seconds,
                                                     wchar_t decimalSeparator);

// The cues at top of descent: once when the start-down point comes within a minute, once when it
// is reached. Both are armed again when it moves back beyond a minute: a new approach.
class DescentCue {
public:
    enum class Cue { None, WithinAMinute, Now };
    // `secondsToStartDown` as the profile works it out; nothing when it cannot.
    Cue Update(std::optional<double> secondsToStartDown);

private:
    bool withinAMinuteGiven_ = false;
    bool nowGiven_ = false;
};

// What the status line says for a cue.
std::wstring CueStatus(DescentCue::Cue cue);

} // namespace tarnwick
