// The cues at top of descent and off the path, and their words.
#include "app/simulator/cues.h"

#include "calc/number_text.h"

#include <cmath>

namespace tarnwick {

// Turns each batch's figures into at most one cue to give now and a line that stays for the
// status. Both cue classes carry state from batch to batch, so their updates must run in time
// order, once a batch. Their line readers only report what the last update left, and CueStatus
// puts a descent cue into words.
DescentCue::Cue DescentCue::Update(std::optional<double> topOfDescentMiles,
                                   std::optional<double> secondsToStartDown, bool cuesOn,
                                   Clock::time_point now) {
    if (topOfDescentMiles && !std::isfinite(*topOfDescentMiles))
        topOfDescentMiles.reset();
    const bool samePoint = topOfDescentMiles && lastMiles_ &&
                           std::abs(*topOfDescentMiles - *lastMiles_) < kNewPointMiles;
    lastMiles_ = topOfDescentMiles;
    // The comparison is with the last batch, not with where the point was first seen, so a slow
    // drift re-arms nothing: 100, 101.5, 103 NM is one point, while 100 to 102 is a new one.
    if (!samePoint) {
        withinAMinuteGiven_ = false;
        nowGivenAt_.reset();
    }
    line_ = Cue::None;
    if (!topOfDescentMiles || !secondsToStartDown || !cuesOn)
        return Cue::None;

    const double seconds = *secondsToStartDown;
    Cue cue = Cue::None;
    if (seconds <= 0 && !nowGivenAt_) {
        nowGivenAt_ = now;
        // Reaching the point uses up the minute's cue too: first seen at -5 s it gives Now alone,
        // and a later jump back to 40 s gives no cue.
        withinAMinuteGiven_ = true;
        cue = Cue::Now;
    } else if (seconds <= 60 && !withinAMinuteGiven_) {
        withinAMinuteGiven_ = true;
        cue = Cue::WithinAMinute;
    }
    if (cue != Cue::None)
        lineCleared_ = false;
    if (lineCleared_)
        return cue;
    if (seconds > 0 && seconds <= 60)
        line_ = Cue::WithinAMinute;
    else if (seconds <= 0 && nowGivenAt_ && now - *nowGivenAt_ < kStartDownLine)
        line_ = Cue::Now;
    return cue;
}

void DescentCue::ClearLine() {
    lineCleared_ = true;
    line_ = Cue::None;
}

bool OffPathCue::Update(std::optional<double> abovePathFeet, bool cuesOn, const Units& units) {
    cuesOn_ = cuesOn;
    units_ = units;
    const bool wasOff = off_;
    if (!abovePathFeet || !std::isfinite(*abovePathFeet)) {
        off_ = false;
        return false;
    }
    feet_ = *abovePathFeet;
    const double by = std::abs(feet_);
    // The limit depends on the state: 501 ft starts an excursion, 300 ft keeps it going, 200 ft
    // ends it.
    off_ = off_ ? by > kBackFeet : by > kOffFeet;
    return off_ && !wasOff && cuesOn;
}

std::optional<std::wstring> OffPathCue::Line() const {
    if (!off_ || !cuesOn_)
        return std::nullopt;
    return L"Following: " + AltitudeText(std::abs(feet_), {L'.', units_}) + L" " +
           AltitudeUnitName(units_) + (feet_ > 0 ? L" above the path" : L" below the path");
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
