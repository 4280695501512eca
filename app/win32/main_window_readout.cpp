// frmMain's two read buttons: the options chosen beside them, their texts into the boxes, and
// their message boxes, which wait while another program is in front.
#include "app/win32/main_window.h"

#include <memory>
#include <utility>
#include <vector>

namespace tarnwick {

// The options are read now, on the window's thread; the link's thread gets them as values.
void MainWindow::btnReadFromFS_Click() {
    const SpeedOption option = SelectedSpeedOption();
    const wchar_t separator = decimalSeparator_;
    const Units units = units_;
    StartRead([option, separator, units](FSFunctions& sim, const AssignReading& assign) {
        ReadSpeedAndAltitude(sim, option, separator, assign, units);
    });
}

void MainWindow::btnReadFSDistance_Click() {
    const DistanceOption option = SelectedDistanceOption();
    const wchar_t separator = decimalSeparator_;
    const Units units = units_;
    StartRead([option, separator, units](FSFunctions& sim, const AssignReading& assign) {
        ReadDistance(sim, option, separator, assign, units);
    });
}

void MainWindow::StartRead(
    std::function<void(FSFunctions& sim, const AssignReading& assign)> read) {
    // The buttons are disabled meanwhile, and while following; a press that reaches one all the
    // same starts nothing.
    if (buttonReads_ > 0 || Following())
        return;
    ++buttonReads_;
    std::shared_ptr<std::vector<BoxText>> assigned(new std::vector<BoxText>); // no make_shared
    focusBeforeRead_ = GetFocus();
    Link().Post(
        [read = std::move(read), assigned](FSFunctions& sim) {
            // Noted on the link's thread, put in the boxes on the window's, in the same order.
            read(sim, [assigned](const BoxText& box) { assigned->push_back(box); });
        },
        replies_,
        [this, assigned, units = units_] {
            --buttonReads_;
            // Texts in units no longer chosen would be misread: the pilot reads again.
            if (units == units_)
                for (const BoxText& box : *assigned)
                    AssignFromSimulator(box);
            UpdateReadButtons();
            // The focus the press left goes back where it was, only while Tarnwick is in front
            // and nothing else has it; either way it is forgotten, so that nothing gives it back
            // later, behind another program's window.
            HWND focus = std::exchange(focusBeforeRead_, nullptr);
            if (focus != nullptr && IsWindow(focus) && IsWindowEnabled(focus) && TarnwickActive() &&
                (GetFocus() == nullptr || GetFocus() == window_))
                SetFocus(focus);
        });
    // Only now: greying the buttons costs the window milliseconds under Wine, which the link's
    // thread spends on the read meanwhile. The reply comes as a message, after this returns.
    UpdateReadButtons();
}

// A message box below runs a loop of its own, which may bring more of the link's news: it is
// taken there, and its boxes join the queue that this loop is showing.
void MainWindow::OnReadsDone() {
    for (LinkWorker::Finished& finished : Link().TakeFinished()) {
        finished.Reply();
        boxesWaiting_.Add(finished.boxes);
    }
    ShowWaitingBoxes();
}

void MainWindow::ShowWaitingBoxes() {
    if (window_ != nullptr && boxesWaiting_.ShowWhileActive(&TarnwickActive, messageBox_))
        FlashTaskBarButton(); // they come when the user brings Tarnwick back
}

void MainWindow::UpdateReadButtons() {
    const bool enable = buttonReads_ == 0 && !Following();
    EnableWindow(Control(ControlId::btnReadFromFS), enable);
    EnableWindow(Control(ControlId::btnReadFSDistance), enable);
}

SpeedOption MainWindow::SelectedSpeedOption() const {
    static constexpr std::pair<ControlId, SpeedOption> kOrder[] = {
        {ControlId::optIAS, SpeedOption::optIAS},
        {ControlId::optTAS, SpeedOption::optTAS},
        {ControlId::optDME1, SpeedOption::optDME1},
        {ControlId::optDME2, SpeedOption::optDME2},
    };
    for (const auto& [id, option] : kOrder) {
        if (IsSelected(id))
            return option;
    }
    return SpeedOption::None;
}

DistanceOption MainWindow::SelectedDistanceOption() const {
    if (IsSelected(ControlId::optDistDME1))
        return DistanceOption::optDistDME1;
    if (IsSelected(ControlId::optDistDME2))
        return DistanceOption::optDistDME2;
    return DistanceOption::None;
}

SimSources MainWindow::SelectedSources() const {
    return {SelectedSpeedOption(), SelectedDistanceOption()};
}

} // namespace tarnwick
