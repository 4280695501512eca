// The descent plan window: a modeless window of its own beside the main one and owned by it,
// made the first time it is shown, with the pilot's constraints, the slow-down, the plan's rows
// and its figures, which follow every change of what the plan is worked out from.
#pragma once

#include "app/form/plan_form.h"
#include "app/form/profile_form.h"
#include "app/picture/win32/profile_view.h"
#include "app/win32/live_region.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class PlanWindow : public WindowBase<PlanWindow> {
public:
    PlanWindow(SettingsStore& store, std::function<bool()> highContrast)
        : store_(store), view_(std::move(highContrast)) {}
    ~PlanWindow();

    // The main window that owns it; `shownChanged` hears of every change of Shown(), whoever
    // made it (the close box too), and `linesChanged` of every change of its lines or option.
    void Attach(HWND owner, HINSTANCE instance, std::function<void(bool shown)> shownChanged,
                std::function<void()> linesChanged);
    // The constraints and the option as they were left: the plan works from them even while its
    // window is not made.
    void Load();
    // At start, after the main window: shown again if it was left shown, without taking the
    // activation from the main window.
    void ShowAsLeft();
    bool Shown() const { return shown_; }
    // The user's own command: shown it comes to the front, with the focus where it was in it.
    // Either way it is remembered.
    void SetShown(bool shown);

    // The plan as worked out for the latest change: its boxes, list and picture show it while
    // shown, and from when it is shown again.
    void Show(Plan plan, wchar_t decimalSeparator);
    // While following: the aircraft is too far off the path, which the picture shows.
    void SetOffPath(bool offPath);
    // Ctrl+Shift+C and the picture's own menu: the picture on the clipboard.
    bool CopyPicture();
    const ProfileView& Picture() const { return view_; }
    // The pilot's lines and option, as typed, or as remembered while the window is not made.
    std::wstring ConstraintsText() const;
    bool SlowDown() const;
    // The lines from outside the box, as a change of units writes them: remembered at once.
    void SetConstraintsText(const std::wstring& text);

    // The main window has grown or moved (at a new DPI): where it now lies under it, beside it.
    void KeepClearOfOwner();
    // The labels and the list's headings name these units from now on.
    void SetUnits(const Units& units);

    // Nothing while it is not made.
    HWND Control(PlanControlId id) const;

    static constexpr const wchar_t* kClassName = L"TarnwickPlan";

private:
    friend WindowBase<PlanWindow>;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool Made() const { return window_ != nullptr && controls_[0] != nullptr; }
    bool Make();
    bool OnCreate();
    // Where it is made: its remembered place while that is on a monitor, else beside the main
    // window.
    PixelRect StartPlace() const;
    void ChangeShown(bool shown, bool activate);
    void OnCommand(int id, int notification);
    static LRESULT CALLBACK ConstraintsBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR id, DWORD_PTR self);
    bool PasteWithinLimit(HWND box);
    void OnActivate(WPARAM wParam);
    void OnNextDialogControl(WPARAM wParam, LPARAM lParam);
    void OnMinMaxInfo(MINMAXINFO& info) const;
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void UseIcons(UINT dpi);
    void Layout();
    // Each column as wide as its longest texts need, and the list's spare room shared out.
    void FitColumns();
    // Every label and heading that names a unit, in the chosen ones.
    void ShowUnitCaptions();
    void SavePlace();
    // The plan's figures and rows (plan_window_plan.cpp).
    void ShowPlan();
    void ShowPicture();
    void ShowRows(const std::vector<PlanRow>& rows);

    SettingsStore& store_;
    Plan shownPlan_; // the latest change's
    wchar_t decimalSeparator_ = L'.';
    bool offPath_ = false;
    std::wstring pictureDescription_; // as a screen reader was last told
    // What the plan works from while its controls are not made.
    PlanSettings settings_;
    HWND owner_ = nullptr;
    HINSTANCE instance_ = nullptr;
    std::function<void(bool shown)> shownChanged_;
    std::function<void()> linesChanged_;
    bool shown_ = false;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::array<HWND, kPlanControlCount> controls_{};
    HWND lastFocus_ = nullptr;
    UniqueFont font_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    std::vector<PlanRow> rows_; // those the list shows
    std::optional<PixelRect> savedPlace_;
    LiveRegions liveRegions_;
    ProfileView view_;
    bool loading_ = false;
    Units units_;
    // The box's text was cut to its limit, and the status says so until the next edit.
    bool cut_ = false;
    bool cutPending_ = false; // the change on its way is such a cut
};

} // namespace tarnwick
