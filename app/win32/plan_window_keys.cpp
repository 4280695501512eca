// The plan window's keyboard and its boxes' changes: Esc, the focus given back on activation,
// the dialog manager's next control, and a text set by a message told as a change.
#include "app/win32/plan_window.h"

#include "win32/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <utility>

namespace tarnwick {

// A box of many lines tells of no change when its text is set by a message, as another program
// or a paste helper may set it: the plan must still follow what it holds. Its limit binds only
// the keyboard: a text set by a message, or a paste, that would be longer is cut here at the end
// of its last whole line, and the status says so.
LRESULT CALLBACK PlanWindow::ConstraintsBoxProc(HWND box, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* window = reinterpret_cast<PlanWindow*>(self);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(box, &PlanWindow::ConstraintsBoxProc, 0);
    if (message == WM_PASTE && window->PasteWithinLimit(box))
        return 0;
    KeptConstraints kept;
    if (message == WM_SETTEXT && lParam != 0) {
        kept = KeepWithinLimit(reinterpret_cast<const wchar_t*>(lParam));
        if (kept.cut) {
            lParam = reinterpret_cast<LPARAM>(kept.text.c_str());
            window->cutPending_ = true;
        }
    }
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    if (message == WM_SETTEXT && result)
        window->OnCommand(int(PlanControlId::txtConstraints), EN_CHANGE);
    return result;
}

// A paste that would take the box past its limit: the box's text with the paste in place of the
// selection, cut as a text set from outside is. False when the paste fits, and is the box's own.
bool PlanWindow::PasteWithinLimit(HWND box) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(box))
        return false;
    std::wstring pasted;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            pasted.assign(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::wstring text = WindowText(box);
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
    text.replace(start, end - start, pasted);
    if (text.size() <= static_cast<std::size_t>(kPlanConstraintsLimit))
        return false;
    SetWindowTextW(box, text.c_str()); // cut, and told, as a text set from outside
    const auto length = static_cast<WPARAM>(GetWindowTextLengthW(box));
    SendMessageW(box, EM_SETSEL, length, static_cast<LPARAM>(length));
    return true;
}

void PlanWindow::OnCommand(int id, int notification) {
    if (id == IDCANCEL) { // Esc, as in a dialog: its close box
        ChangeShown(false, false);
        return;
    }
    if (loading_ || !Made())
        return;
    if (id == int(PlanControlId::txtConstraints) && notification == EN_CHANGE) {
        cut_ = std::exchange(cutPending_, false); // the note stands until the next edit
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
