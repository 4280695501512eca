// The descent profile panel on the main window: its controls below the classic ones, shown or
// hidden, and its figures, which follow every change of the classic inputs and its own.
#pragma once

#include "app/form/main_design.h"
#include "app/form/profile_form.h"
#include "app/presenter/descent_presenter.h"
#include "app/simulator/follow.h"
#include "app/win32/live_region.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace tarnwick {

// Whether the user has a high-contrast theme on: the system's own setting.
bool SystemHighContrast();

class ProfilePanel {
public:
    ProfilePanel(SettingsStore& store, wchar_t decimalSeparator,
                 std::function<bool()> highContrast = &SystemHighContrast)
        : store_(store), decimalSeparator_(decimalSeparator),
          highContrastOn_(std::move(highContrast)) {}

    // The window the panel belongs to. Its controls are made there the first time it is shown,
    // after the classic ones (so last in the tab order): a window that never shows it, as a new
    // user's does not, starts without them.
    void Attach(HWND parent, HINSTANCE instance, HFONT boxFont);
    // Every control at its place for `dpi`; the boxes in `boxFont`, the labels in a font of the
    // panel's own, fitted to them (so that they never make the classic labels' font smaller).
    void ApplyDpi(UINT dpi, HFONT boxFont);

    // The remembered settings, and whether it was shown.
    bool Load();
    bool Shown() const { return shown_; }
    // Shows or hides the controls and remembers it; the window makes room itself. Shown, they
    // show the latest change's figures.
    void SetShown(bool shown);

    // The figures as worked out for the latest change: its boxes show them while the panel is
    // shown, and from when it is shown again; the start-down labels say whose they are.
    void Show(ProfileTexts texts, bool planned);
    // While following: the two speeds now.
    void ShowSpeeds(const std::wstring& groundSpeed, const std::wstring& verticalSpeed);
    // What the link is doing, and the notes on the panel's inputs; the second line's whole text
    // is its tooltip, as it may end in an ellipsis.
    void ShowStatus(const StatusLines& status);
    // The planned angle's note for the status line, empty while the angle is usable.
    std::wstring PathAngleNote() const;
    // The planned angle as typed, or as remembered while the panel is not made.
    std::wstring PathAngleText() const;
    void SetFollowChecked(bool following);
    bool CuesOn() const;
    // The follow period as typed, in seconds.
    std::wstring FollowPeriodText() const;
    // A notification of one of its controls; false for any other.
    bool OnCommand(int id, int notification);
    // The start-down figure's colour while the path is too steep; nothing for any other box,
    // and nothing in a high-contrast theme, whose own colours it keeps then.
    std::optional<LRESULT> OnCtlColorStatic(HDC dc, HWND control) const;
    // The system's colours or its high-contrast setting changed.
    void ColoursChanged();
    // The user's decimal separator changed: the defaults nobody typed over take it.
    void SeparatorChanged(wchar_t decimalSeparator);
    // The labels name these units from now on; the figures come in them with the next Show.
    void SetUnits(const Units& units);

    // Nothing while its controls are not made.
    HWND Control(ControlId id) const;

private:
    bool Made() const { return controls_[0] != nullptr; }
    bool MakeControls();
    void MakeStatusTip();
    TTTOOLINFOW StatusTool() const;

    SettingsStore& store_;
    wchar_t decimalSeparator_;
    HWND parent_ = nullptr;
    HINSTANCE instance_ = nullptr;
    HFONT boxFont_ = nullptr; // the window's
    // What the controls start with when they are made, and stand for until then.
    ProfileSettings settings_;
    bool following_ = false;
    std::array<HWND, kPanelControlCount> controls_{};
    UniqueFont labelFont_;
    bool shown_ = false;
    HWND statusTip_ = nullptr; // owned by the window, which destroys it
    LiveRegions liveRegions_;
    std::function<bool()> highContrastOn_;
    bool highContrast_ = false;
    std::wstring statusTipText_;
    void ShowFigures();
    // Every label that names a unit, in the chosen ones; the start-down labels say whose.
    void ShowLabels();
    Units units_;
    ProfileTexts shownTexts_; // the latest change's
    bool planned_ = false;
    bool late_ = false;
    bool loading_ = false;
};

// The start-down figure's colour when the path is too steep to make: a dark red, beside the word.
inline constexpr COLORREF kLateColour = RGB(0xB0, 0x00, 0x00);

} // namespace tarnwick
