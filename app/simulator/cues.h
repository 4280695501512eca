// The cues while following: at the top of descent, and when the aircraft strays from the path,
// each decided on the batches' times alone, and the words the status line says of them.
#pragma once

#include "calc/units.h"

#include <chrono>
#include <optional>
#include <string>

namespace tarnwick {

inline constexpr wchar_t kFollowingStatus[] = L"Following";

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
} // namespace tarnwick
