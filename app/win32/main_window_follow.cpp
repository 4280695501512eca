// frmMain following the simulator: a batch per period on the link's thread, the boxes that
// moved, the two speeds and the status line, and the cues at top of descent.
#include "app/win32/main_window.h"

#include <chrono>

namespace tarnwick {
namespace {

FollowSchedule::Clock::time_point Now() {
    return FollowSchedule::Clock::now();
}

} // namespace

void MainWindow::mnuFollow_Click() {
    SetFollowing(!following_);
}

void MainWindow::chkFollow_Click() {
    SetFollowing(SendMessageW(Control(ControlId::chkFollow), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void MainWindow::SetFollowing(bool following) {
    panel_.SetFollowChecked(following);
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuFollow),
                  MF_BYCOMMAND | (following ? MF_CHECKED : MF_UNCHECKED));
    if (following == following_)
        return;
    following_ = following;
    if (following) {
        SetProfileShown(true);
        schedule_.SetPeriod(panel_.FollowPeriod());
        cue_ = DescentCue();
        panel_.ShowStatus(L"Connecting to Flight Simulator");
        OnFollowTimer();
        return;
    }
    KillTimer(window_, kFollowTimer);
    groundSpeed_.reset();
    panel_.Update(texts_);
    panel_.ShowSpeeds(L"", L"");
    panel_.ShowStatus(L"");
    // Off means off: the link is closed, on its own thread, once what runs there has ended.
    link_->Post([](FSFunctions& sim) { sim.CloseLink(); }, [] {});
}

void MainWindow::OnFollowTimer() {
    KillTimer(window_, kFollowTimer);
    if (!following_ || followBatchPending_)
        return;
    const SpeedOption speed = SelectedSpeedOption();
    const DistanceOption distance = SelectedDistanceOption();
    const wchar_t separator = decimalSeparator_;
    auto reading = std::make_shared<FollowReading>();
    followBatchPending_ = true;
    schedule_.Began(Now());
    link_->Post([speed, distance, separator, reading](
                    FSFunctions& sim) { *reading = FollowBatch(sim, speed, distance, separator); },
                [this, reading] { OnFollowReading(*reading); });
}

void MainWindow::OnFollowReading(const FollowReading& reading) {
    followBatchPending_ = false;
    schedule_.Ended(Now(), reading.ok);
    if (!following_)
        return; // turned off meanwhile
    if (!reading.ok) {
        // The boxes keep their last values; the next try comes 5 s on.
        panel_.ShowStatus(reading.status);
        ScheduleFollow();
        return;
    }
    groundSpeed_ = reading.groundSpeedKnots;
    for (const auto& [input, text] : ChangedInputs(texts_, reading.inputs))
        SetInputText(input, text); // recalculated and stored, as a user's change
    panel_.ShowSpeeds(reading.groundSpeed, reading.verticalSpeed);
    const std::optional<double> seconds = panel_.Update(texts_, groundSpeed_);
    DescentCue::Cue shown = DescentCue::Cue::None;
    if (panel_.CuesOn()) {
        GiveCue(cue_.Update(seconds));
        if (seconds && *seconds <= 60)
            shown = *seconds <= 0 ? DescentCue::Cue::Now : DescentCue::Cue::WithinAMinute;
    }
    panel_.ShowStatus(CueStatus(shown));
    ScheduleFollow();
}

void MainWindow::ScheduleFollow() {
    const auto wait = schedule_.Wait(Now());
    SetTimer(window_, kFollowTimer, static_cast<UINT>(std::max<long long>(wait.count(), 1)),
             nullptr);
}

// A short sound, and the task bar button flashing while Tarnwick is not in front.
void MainWindow::GiveCue(DescentCue::Cue cue) {
    if (cue == DescentCue::Cue::None)
        return;
    MessageBeep(MB_ICONASTERISK);
    if (GetForegroundWindow() != window_) {
        FLASHWINFO flash{sizeof flash, window_, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
        FlashWindowEx(&flash);
    }
}

} // namespace tarnwick
