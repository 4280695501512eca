// frmMain and the descent plan window: F3 and the View item, the plan following every change of
// the inputs it shares with the profile, and the start-down point the cues take from it.
#include "app/win32/main_window.h"

namespace tarnwick {

void MainWindow::mnuPlan_Click() {
    plan_.SetShown(!plan_.Shown());
}

// Whoever hid it, F3, the View item or its own close box: the item's check mark says so.
void MainWindow::PlanShownChanged(bool shown) {
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuPlan),
                  MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void MainWindow::PlanInputsChanged() {
    plan_.InputsChanged(panel_.PathAngleText(), aside_);
}

// Worked out here whether its window is shown or not: a pilot who planned a chain and hid the
// window still starts down where the chain says.
MainWindow::StartDownPoint MainWindow::CuePoint(const Profile& profile) {
    const Plan plan = plan_.Update(panel_.PathAngleText(), aside_);
    if (plan.hasFigures)
        return {plan.topOfDescentMiles, plan.secondsToStartDown};
    return {profile.topOfDescentMiles, profile.secondsToStartDown};
}

} // namespace tarnwick
