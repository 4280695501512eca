// frmMain's two read buttons: the options chosen beside them, and their texts into the boxes.
#include "app/win32/main_window.h"

#include "app/form/readout_commands.h"

#include <utility>

namespace tarnwick {

void MainWindow::btnReadFromFS_Click() {
    ReadSpeedAndAltitude(sim_, SelectedSpeedOption(), decimalSeparator_, assignInput_);
}

void MainWindow::btnReadFSDistance_Click() {
    ReadDistance(sim_, SelectedDistanceOption(), decimalSeparator_, assignInput_);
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
