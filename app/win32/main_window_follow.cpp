// frmMain following the simulator: the controller's timer, its batches posted to the link's
// thread, the boxes that moved, the two speeds, the status line and the cues.
#include "app/win32/main_window.h"

#include <algorithm>
#include <memory>

namespace tarnwick {
namespace {

FollowController::Clock::time_point Now() {
    return FollowController::Clock::now();
}

} // namespace

void MainWindow::mnuFollow_Click() {
    SetFollowing(!Following());
}

void MainWindow::chkFollow_Click() {
    SetFollowing(SendMessageW(Control(ControlId::chkFollow), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

// Always the user's own command: the one place where following may move the focus, off a read
// button that it disables.
void MainWindow::SetFollowing(bool following) {
    panel_.SetFollowChecked(following);
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuFollow),
                  MF_BYCOMMAND | (following ? MF_CHECKED : MF_UNCHECKED));
    if (following == Following())
        return;
    if (following)
        SetProfileShown(true);
    follow_.SetPeriod(panel_.FollowPeriodText(), decimalSeparator_);
    HWND focus = GetFocus();
    follow_.SetFollowing(following, Now());
    SetFollowedBoxesReadOnly(following);
    UpdateReadButtons();
    if (following && (focus == Control(ControlId::btnReadFromFS) ||
                      focus == Control(ControlId::btnReadFSDistance)))
        SetFocus(Control(ControlId::txtAltitudeTarget));
    if (!following) {
        KillTimer(window_, kFollowTimer);
        plan_.SetOffPath(false);
        aside_.groundSpeed.reset();
        FiguresChanged();
        panel_.ShowSpeeds(L"", L"");
    }
    ShowFollowStatus();
    ScheduleFollow();
}

void MainWindow::OnFollowTimer() {
    KillTimer(window_, kFollowTimer);
    follow_.Tick(Now());
    ScheduleFollow();
}

// The options are read now, on the window's thread; the link's thread gets them as values.
void MainWindow::RequestBatch() {
    const SimSources sources = SelectedSources();
    const wchar_t separator = decimalSeparator_;
    const Units units = units_;
    std::shared_ptr<FollowReading> reading(new FollowReading); // as ReplyToken's, no make_shared
    Link().Post([sources, separator, units, reading](
                    FSFunctions& sim) { *reading = FollowBatch(sim, sources, separator, units); },
                replies_, [this, reading, units] { OnFollowReading(*reading, units); });
}

void MainWindow::CloseLink() {
    if (link_)
        link_->Post([](FSFunctions& sim) { sim.CloseLink(); }, replies_, [] {});
}

void MainWindow::OnFollowReading(const FollowReading& reading, const Units& units) {
    const FollowController::Clock::time_point now = Now();
    if (follow_.BatchEnded(reading, now)) {
        // A batch read in units no longer chosen fills nothing: the next comes in the new ones.
        if (reading.ok && units == units_) {
            // The boxes keep their last values when it fails; the next try comes 5 s on. Every
            // box that moved is recalculated and stored as a user's change, and the figures are
            // worked out once for the whole batch.
            BeginChange();
            FiguresChanged();
            aside_.groundSpeed = reading.groundSpeedKnots;
            for (const BoxText& box : reading.inputs) {
                if (box.field == Field::txtMilesRemaining)
                    aside_.miles = box.exactMiles; // a tenth may move while the box's mile holds
            }
            for (const BoxText& box : ChangedInputs(texts_, reading.inputs))
                AssignFromSimulator(box); // recalculated and stored, as a user's change
            panel_.ShowSpeeds(reading.groundSpeed, reading.verticalSpeed);
            EndChange();
            const bool startDown = follow_.Cue(startDown_.topOfDescentMiles, startDown_.seconds,
                                               panel_.CuesOn(), now) != DescentCue::Cue::None;
            const bool offPath =
                follow_.OffPathCueDue(startDown_.abovePathFeet, panel_.CuesOn(), units_);
            if (startDown || offPath)
                GiveCue();
            plan_.SetOffPath(follow_.OffPath());
        }
        ShowFollowStatus();
    }
    ScheduleFollow();
}

void MainWindow::ScheduleFollow() {
    KillTimer(window_, kFollowTimer);
    if (const auto wait = follow_.Wait(Now()))
        SetTimer(window_, kFollowTimer, static_cast<UINT>(std::max<long long>(wait->count(), 1)),
                 nullptr);
}

void MainWindow::FollowPeriodChanged() {
    follow_.SetPeriod(panel_.FollowPeriodText(), decimalSeparator_);
    ShowFollowStatus();
    ScheduleFollow();
}

void MainWindow::ShowFollowStatus() {
    follow_.SetAngleNote(panel_.PathAngleNote());
    StatusLines status = follow_.Status();
    // The link's state, the cues and the notes first: the page only when nothing else is said.
    if (status.first.empty())
        status.first = pageService_.Serving() ? L"Page served" : pageProblem_;
    panel_.ShowStatus(status);
    PublishPage();
}

void MainWindow::GiveCue() {
    MessageBeep(MB_ICONASTERISK);
    FlashTaskBarButton();
}

// Only while Tarnwick is not in front, and it stops when the user brings it there.
void MainWindow::FlashTaskBarButton() {
    if (TarnwickActive())
        return;
    FLASHWINFO flash{sizeof flash, window_, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

} // namespace tarnwick
