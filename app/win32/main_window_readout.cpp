// frmMain's two read buttons: the options chosen beside them, and their texts into the boxes.
#include "app/win32/main_window.h"

#include "app/form/readout_commands.h"

#include <memory>
#include <utility>
#include <vector>

namespace tarnwick {

// The options are read now, on the window's thread; the link's thread gets them as values.
void MainWindow::btnReadFromFS_Click() {
    const SpeedOption option = SelectedSpeedOption();
    const wchar_t separator = decimalSeparator_;
    StartRead([option, separator](FSFunctions& sim, const AssignInput& assign) {
        ReadSpeedAndAltitude(sim, option, separator, assign);
    });
}

void MainWindow::btnReadFSDistance_Click() {
    const DistanceOption option = SelectedDistanceOption();
    const wchar_t separator = decimalSeparator_;
    StartRead([option, separator](FSFunctions& sim, const AssignInput& assign) {
        ReadDistance(sim, option, separator, assign);
    });
}

void MainWindow::StartRead(std::function<void(FSFunctions& sim, const AssignInput& assign)> read) {
    using Assignments = std::vector<std::pair<Field, std::wstring>>;
    // The buttons are disabled meanwhile; a press that reaches one all the same waits for none.
    if (buttonReads_ > 0)
        return;
    ++buttonReads_;
    auto assigned = std::make_shared<Assignments>();
    focusBeforeRead_ = GetFocus();
    EnableReadButtons(false);
    link_->Post(
        [read = std::move(read), assigned](FSFunctions& sim) {
            // Noted on the link's thread, put in the boxes on the window's, in the same order.
            read(sim, [assigned](Field input, const std::wstring& text) {
                assigned->emplace_back(input, text);
            });
        },
        [this, assigned] {
            --buttonReads_;
            for (const auto& [input, text] : *assigned)
                SetInputText(input, text);
        });
}

void MainWindow::OnReadsDone() {
    // A message box below runs a loop of its own, which may bring the next read's news: this
    // loop takes that too once the box is closed, so the boxes keep their order.
    if (takingReads_)
        return;
    takingReads_ = true;
    for (auto finished = link_->TakeFinished(); !finished.empty();
         finished = link_->TakeFinished()) {
        for (LinkWorker::Finished& read : finished) {
            read.then();
            for (const std::wstring& box : read.boxes)
                messageBox_.Show(box);
        }
    }
    takingReads_ = false;
    if (buttonReads_ == 0)
        EnableReadButtons(true);
}

void MainWindow::EnableReadButtons(bool enable) {
    EnableWindow(Control(ControlId::btnReadFromFS), enable);
    EnableWindow(Control(ControlId::btnReadFSDistance), enable);
    // A button that had the focus lost it while disabled: it gets it back.
    if (enable && (GetFocus() == nullptr || GetFocus() == window_) && focusBeforeRead_ != nullptr)
        SetFocus(focusBeforeRead_);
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

} // namespace tarnwick
