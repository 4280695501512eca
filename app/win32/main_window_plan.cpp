// frmMain and the descent plan window: F3 and the View item, and the figures of both windows
// worked out once for each change of what they come from.
#include "app/win32/main_window.h"

#include "app/presenter/page_snapshot_of.h"

namespace tarnwick {

void MainWindow::mnuPlan_Click() {
    plan_.SetShown(!plan_.Shown());
}

// The shortcut counts only in the plan window: elsewhere Ctrl+Shift+C is no command of ours.
void MainWindow::mnuCopyPicture_Click() {
    if (plan_.Shown() && GetActiveWindow() == plan_.Handle() && !plan_.CopyPicture())
        MessageBeep(MB_ICONWARNING);
}

// Whoever hid it, F3, the View item or its own close box: the item's check mark says so.
void MainWindow::PlanShownChanged(bool shown) {
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(MenuId::mnuPlan),
                  MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void MainWindow::FiguresChanged() {
    if (changeDepth_ > 0)
        figuresStale_ = true;
    else
        Present();
}

void MainWindow::EndChange() {
    if (--changeDepth_ == 0 && figuresStale_)
        Present();
}

// Worked out whether the plan's window is shown or not: a pilot who planned a chain and hid the
// window still starts down where the chain says.
void MainWindow::Present() {
    figuresStale_ = false;
    ++figuresWorkedOut_;
    std::wstring lines = plan_.ConstraintsText();
    UnitsInUse units;
    units.units = units_;
    DescentFigures figures = PresentDescent(
        texts_,
        {panel_.PathAngleText(), aside_, std::move(lines), plan_.SlowDown(), decimalSeparator_},
        units);
    startDown_ = figures.startDown;
    if (pageService_.Serving())
        PublishPage(PageSnapshotOf(figures, texts_, decimalSeparator_, follow_.OffPath()));
    panel_.Show(std::move(figures.profile), figures.planned);
    plan_.Show(std::move(figures.plan), decimalSeparator_);
}

} // namespace tarnwick
