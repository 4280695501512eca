// The plan window's plan, as the main window works it out for each change, shown in its figures
// and its list; and the pilot's lines and option it is worked out from.
#include "app/win32/plan_window.h"

#include "app/presenter/descent_presenter.h"

#include "win32/window_text.h"

#include <commctrl.h>

#include <utility>

namespace tarnwick {
void PlanWindow::Load() {
    settings_ = LoadPlanSettings(store_);
    cut_ = settings_.constraintsCut; // read so from the store: said until the next edit
}

void PlanWindow::Show(Plan plan, wchar_t decimalSeparator) {
    shownPlan_ = std::move(plan);
    decimalSeparator_ = decimalSeparator;
    if (shown_)
        ShowPlan();
}

void PlanWindow::SetOffPath(bool offPath) {
    if (offPath == offPath_)
        return;
    offPath_ = offPath;
    if (shown_)
        ShowPicture();
}

void PlanWindow::ShowPlan() {
    const PlanTexts& texts = shownPlan_.texts;
    for (const PlanOutput& output : PlanOutputs())
        SetWindowTextIfChanged(Control(output.box), texts.*output.text);
    HWND status = Control(PlanControlId::lblStatus);
    if (SetWindowTextIfChanged(status, PlanStatusLine(texts.status, cut_)))
        LiveRegions::Changed(status);
    ShowRows(texts.rows);
    ShowPicture();
}

// Its scene for the plan, and a screen reader told what it now shows.
void PlanWindow::ShowPicture() {
    view_.Show(shownPlan_, decimalSeparator_, offPath_, ScaleOf(units_));
    const std::wstring& description = view_.Scene().description;
    if (description == pictureDescription_)
        return;
    pictureDescription_ = description;
    liveRegions_.Describe(view_.Handle(), ProfileView::kName, description);
}

bool PlanWindow::CopyPicture() {
    return shown_ && view_.Copy();
}

// Only when a row has changed: a follow batch that moves nothing in them leaves the list alone.
void PlanWindow::ShowRows(const std::vector<PlanRow>& rows) {
    if (rows == rows_)
        return;
    HWND list = Control(PlanControlId::lstPlan);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    const auto columns = PlanColumns();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<wchar_t*>((rows[i].*columns[0].text).c_str());
        const auto index = SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        for (std::size_t column = 1; column < columns.size(); ++column) {
            LVITEMW cell{};
            cell.iSubItem = static_cast<int>(column);
            cell.pszText = const_cast<wchar_t*>((rows[i].*columns[column].text).c_str());
            SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(&cell));
        }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    rows_ = rows;
}

std::wstring PlanWindow::ConstraintsText() const {
    return Made() ? WindowText(Control(PlanControlId::txtConstraints)) : settings_.constraints;
}

void PlanWindow::SetConstraintsText(const std::wstring& text) {
    if (Made()) { // its change is told as any text set by a message is, and is no edit
        cutPending_ = cut_;
        SetWindowTextW(Control(PlanControlId::txtConstraints), text.c_str());
        return;
    }
    settings_.constraints = text;
    SavePlanConstraints(store_, text);
}

bool PlanWindow::SlowDown() const {
    if (!Made())
        return settings_.slowDown;
    return SendMessageW(Control(PlanControlId::chkSlowDown), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace tarnwick
