// The plan window's keyboard and its boxes' changes: Esc, the focus given back on activation,
// the dialog manager's next control, and a text set by a message told as a change.
#include "app/win32/plan_window.h"

#include <commctrl.h>

namespace tarnwick {

// A box of many lines tells of no change when its text is set by a message, as another program
// or a paste helper may set it: the plan must still follow what it holds.
LRESULT CALLBACK PlanWindow::ConstraintsBoxProc(HWND box, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(box, &PlanWindow::ConstraintsBoxProc, 0);
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    if (message == WM_SETTEXT && result)
        reinterpret_cast<PlanWindow*>(self)->OnCommand(int(PlanControlId::txtConstraints),
                                                       EN_CHANGE);
    return result;
}

void PlanWindow::OnCommand(int id, int notification) {
    if (id == IDCANCEL) { // Esc, as in a dialog: its close box
        ChangeShown(false, false);
        return;
    }
    if (loading_ || !Made())
        return;
    if (id == int(PlanControlId::txtConstraints) && notification == EN_CHANGE) {
        SavePlanConstraints(store_, ConstraintsText());
        linesChanged_();
    } else if (id == int(PlanControlId::chkSlowDown) && notification == BN_CLICKED) {
        SavePlanSlowDown(store_, SlowDown());
        linesChanged_();
    }
}

// As in the main window: the focus goes back where it was when the window was last active.
void PlanWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    if (!HIWORD(wParam))
        SetFocus(lastFocus_ != nullptr ? lastFocus_ : Control(PlanControlId::txtConstraints));
}

// The dialog manager asks for this for Tab and a label's access key; a window that is no dialog
// answers it itself.
void PlanWindow::OnNextDialogControl(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (target != nullptr)
        SetFocus(target);
}

} // namespace tarnwick
