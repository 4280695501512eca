// The plan window's list columns and unit captions: each column as wide as its texts need in the
// list's own font, and every label and heading naming the chosen units.
#include "app/win32/plan_window.h"

#include "app/form/units_form.h"
#include "win32/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace tarnwick {

// Measured in the list's own font, which follows the DPI. The room leaves out a vertical scroll
// bar, shown or not, so that the columns stay put when rows come and go.
void PlanWindow::FitColumns() {
    HWND list = Control(PlanControlId::lstPlan);
    const auto measure = [list](const wchar_t* text) {
        return static_cast<int>(
            SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
    };
    std::vector<int> needs;
    for (const PlanColumnDesign& column : PlanColumns()) {
        int widest = measure(UnitCaption(column.caption, units_).c_str());
        for (const wchar_t* text : column.longest)
            if (text != nullptr)
                widest = std::max(widest, measure(text));
        needs.push_back(PlanColumnNeed(column, widest, dpi_));
    }
    RECT inside{};
    GetClientRect(list, &inside);
    int room = inside.right;
    if (!(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL))
        room -= GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
    const std::vector<int> widths = SharePlanColumns(needs, room);
    for (std::size_t i = 0; i < widths.size(); ++i)
        SendMessageW(list, LVM_SETCOLUMNWIDTH, i, widths[i]);
}

void PlanWindow::SetUnits(const Units& units) {
    units_ = units;
    if (!Made())
        return;
    ShowUnitCaptions();
    FitColumns();
}

void PlanWindow::ShowUnitCaptions() {
    for (const ControlDesign& design : PlanControls())
        if (design.kind == ControlKind::Label && design.caption[0] != L'\0')
            SetWindowTextIfChanged(Control(design.id.As<PlanControlId>()),
                                   UnitCaption(design.caption, units_));
    HWND list = Control(PlanControlId::lstPlan);
    const auto columns = PlanColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::wstring caption = UnitCaption(columns[i].caption, units_);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT; // a heading given its text alone loses its alignment
        column.fmt = columns[i].rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = caption.data();
        SendMessageW(list, LVM_SETCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

} // namespace tarnwick
