// The descent profile panel on the main window: its controls below the classic ones, shown or
// hidden, and its figures, which follow every change of the classic inputs and its own.
#pragma once

#include "app/form/main_design.h"
#include "app/form/profile_form.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <optional>

namespace tarnwick {

class ProfilePanel {
public:
    ProfilePanel(SettingsStore& store, wchar_t decimalSeparator)
        : store_(store), decimalSeparator_(decimalSeparator) {}

    // Its controls, hidden, in `parent` after the classic ones (last in the tab order), at their
    // places for `dpi`: the boxes in `boxFont`, the labels in the panel's own font.
    bool Create(HWND parent, HINSTANCE instance, UINT dpi, HFONT boxFont);
    // Every control at its place for `dpi`; the boxes in `boxFont`, the labels in a font of the
    // panel's own, fitted to them (so that they never make the classic labels' font smaller).
    void ApplyDpi(UINT dpi, HFONT boxFont);

    // The remembered angle into its box (a change like any other), and whether it was shown.
    bool Load(const FieldTexts& classic);
    bool Shown() const { return shown_; }
    // Shows or hides the controls and remembers it; the window makes room itself.
    void SetShown(bool shown);

    // The figures for the classic boxes' texts as they stand, with the simulator's ground speed
    // for the typed speed while following; the seconds to the start-down point, if any.
    std::optional<double> Update(const FieldTexts& classic,
                                 std::optional<double> groundSpeed = std::nullopt);
    // While following: the two speeds now and what the link is doing.
    void ShowSpeeds(const std::wstring& groundSpeed, const std::wstring& verticalSpeed);
    void ShowStatus(const std::wstring& status);
    void SetFollowChecked(bool following);
    bool CuesOn() const;
    // The period typed, 1 s while it is no number.
    std::chrono::milliseconds FollowPeriod() const;
    // A notification of one of its controls; false for any other.
    bool OnCommand(int id, int notification, const FieldTexts& classic);
    // The start-down figure's colour while the path is too steep; nothing for any other box.
    std::optional<LRESULT> OnCtlColorStatic(HDC dc, HWND control) const;

    HWND Control(ControlId id) const;

private:
    SettingsStore& store_;
    wchar_t decimalSeparator_;
    std::array<HWND, kPanelControlCount> controls_{};
    UniqueFont labelFont_;
    bool shown_ = false;
    std::optional<double> groundSpeed_; // the last Update's
    bool late_ = false;
    bool loading_ = false;
};

// The start-down figure's colour when the path is too steep to make: a dark red, beside the word.
inline constexpr COLORREF kLateColour = RGB(0xB0, 0x00, 0x00);

} // namespace tarnwick
