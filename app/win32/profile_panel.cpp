// The profile panel's controls, their places and fonts, and the figures they show.
#include "app/win32/profile_panel.h"

#include "app/form/main_layout.h"
#include "app/form/units_form.h"
#include "app/simulator/follow.h"
#include "app/win32/window_building.h"
#include "win32/dpi.h"
#include "win32/window_text.h"

#include <commctrl.h>

#include <utility>

namespace tarnwick {
namespace {

// Each label's caption, in the chosen units, shows whole within its designed width: the panel's
// frame is to its left.
bool PanelLabelsFit(HFONT font, UINT dpi, const Units& units) {
    return LabelsFit(
        PanelControls(),
        [font, &units](const wchar_t* caption) {
            return CaptionWidth(font, UnitCaption(caption, units).c_str());
        },
        dpi, LabelRoom::DesignedWidth);
}

UniqueFont PanelLabelFont(UINT dpi, const Units& units) {
    return CreateFittingFont(
        dpi, [dpi, &units](HFONT font) { return PanelLabelsFit(font, dpi, units); });
}

} // namespace

void ProfilePanel::Attach(HWND parent, HINSTANCE instance, HFONT boxFont) {
    parent_ = parent;
    instance_ = instance;
    boxFont_ = boxFont;
}

// Hidden, at their places for the window's DPI, with the settings as they stand.
bool ProfilePanel::MakeControls() {
    const UINT dpi = GetDpiForWindow(parent_);
    UniqueFont labelFont = PanelLabelFont(dpi, units_);
    const auto designs = PanelControls();
    std::array<HWND, kPanelControlCount> made{};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        HFONT font = designs[i].kind == ControlKind::Label ? labelFont.Get() : boxFont_;
        made[i] = CreateDesignedControl(designs[i], PlacedRectInFont(designs[i], dpi, font), true,
                                        parent_, instance_, font, false);
        if (made[i] == nullptr) {
            for (HWND control : made)
                DestroyWindow(control); // none, or all: the panel stays as it was
            return false;
        }
    }
    controls_ = made;
    labelFont_ = std::move(labelFont);
    ShowLabels();
    loading_ = true; // the settings go in as they are, not stored again
    SetWindowTextW(Control(ControlId::txtPathAngle), settings_.pathAngle.c_str());
    SetWindowTextW(Control(ControlId::txtFollowPeriod), settings_.followPeriod.c_str());
    SendMessageW(Control(ControlId::chkCues), BM_SETCHECK, settings_.cues ? BST_CHECKED : 0, 0);
    SetFollowChecked(following_);
    loading_ = false;
    MakeStatusTip();
    // Made now, not at start-up: a window that never shows the panel pays nothing for them.
    liveRegions_.Mark(Control(ControlId::lblStatus));
    liveRegions_.Mark(Control(ControlId::lblStatusDetail));
    ColoursChanged();
    return true;
}

// The tooltip class is the common controls' own, registered when the panel is first made.
// Without it the line just has no tip.
void ProfilePanel::MakeStatusTip() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    statusTip_ = CreateWindowExW(
        0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent_, nullptr, instance_, nullptr);
    if (statusTip_ == nullptr)
        return;
    TTTOOLINFOW tool = StatusTool();
    SendMessageW(statusTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The size of the tool's description that every version of the common controls takes.
TTTOOLINFOW ProfilePanel::StatusTool() const {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent_;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(ControlId::lblStatusDetail));
    tool.lpszText = const_cast<wchar_t*>(statusTipText_.c_str());
    return tool;
}

void ProfilePanel::ApplyDpi(UINT dpi, HFONT boxFont) {
    boxFont_ = boxFont;
    if (!Made())
        return;
    UniqueFont labelFont = PanelLabelFont(dpi, units_);
    const auto designs = PanelControls();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        HFONT font = designs[i].kind == ControlKind::Label ? labelFont.Get() : boxFont;
        PlaceWindow(controls_[i], PlacedRectInFont(designs[i], dpi, font));
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    labelFont_ = std::move(labelFont); // only now that no label uses the old one
}

bool ProfilePanel::Load() {
    settings_ = LoadProfileSettings(store_, decimalSeparator_);
    return settings_.shown;
}

void ProfilePanel::SetShown(bool shown) {
    if (shown && !Made() && !MakeControls())
        return;
    shown_ = shown;
    if (shown)
        ShowFigures();
    for (HWND control : controls_)
        ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
    SaveProfileShown(store_, shown);
}

std::wstring ProfilePanel::PathAngleText() const {
    return Made() ? WindowText(Control(ControlId::txtPathAngle)) : settings_.pathAngle;
}

void ProfilePanel::Show(ProfileTexts texts, bool planned) {
    shownTexts_ = std::move(texts);
    planned_ = planned;
    if (shown_)
        ShowFigures(); // else brought up to date when shown
}

void ProfilePanel::ShowFigures() {
    for (const ProfileOutput& output : ProfileOutputs())
        SetWindowTextIfChanged(Control(output.box), shownTexts_.*output.text);
    ShowLabels();
    if (late_ != shownTexts_.late) {
        late_ = shownTexts_.late;
        InvalidateRect(Control(ControlId::txtStartDownIn), nullptr, TRUE);
    }
}

void ProfilePanel::ShowLabels() {
    for (const ControlDesign& design : PanelControls())
        if (design.kind == ControlKind::Label && design.caption[0] != L'\0')
            SetWindowTextIfChanged(Control(design.id.As<ControlId>()),
                                   UnitCaption(design.caption, units_));
    const StartDownLabels labels = StartDownLabelsFor(planned_);
    SetWindowTextIfChanged(Control(ControlId::lblTopOfDescent),
                           UnitCaption(labels.topOfDescent, units_));
    SetWindowTextIfChanged(Control(ControlId::lblStartDownIn),
                           UnitCaption(labels.startDownIn, units_));
    SetWindowTextIfChanged(Control(ControlId::lblStartDownTime), labels.startDownTime);
}

void ProfilePanel::SetUnits(const Units& units) {
    units_ = units;
    if (!Made())
        return;
    ApplyDpi(GetDpiForWindow(parent_), boxFont_); // the labels' font fitted to their new texts
    ShowLabels();
}

void ProfilePanel::ShowSpeeds(const std::wstring& groundSpeed, const std::wstring& verticalSpeed) {
    if (!Made())
        return;
    SetWindowTextIfChanged(Control(ControlId::txtGroundSpeed), groundSpeed);
    SetWindowTextIfChanged(Control(ControlId::txtVerticalSpeed), verticalSpeed);
}

void ProfilePanel::ShowStatus(const StatusLines& status) {
    if (!Made())
        return;
    for (const auto& [line, text] : {std::pair(ControlId::lblStatus, &status.first),
                                     std::pair(ControlId::lblStatusDetail, &status.second)}) {
        if (SetWindowTextIfChanged(Control(line), *text))
            LiveRegions::Changed(Control(line));
    }
    if (statusTip_ != nullptr && statusTipText_ != status.second) {
        statusTipText_ = status.second;
        TTTOOLINFOW tool = StatusTool();
        SendMessageW(statusTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::wstring ProfilePanel::PathAngleNote() const {
    return tarnwick::PathAngleNote(PathAngleText(), decimalSeparator_);
}

void ProfilePanel::SetFollowChecked(bool following) {
    following_ = following;
    if (Made())
        SendMessageW(Control(ControlId::chkFollow), BM_SETCHECK, following ? BST_CHECKED : 0, 0);
}

bool ProfilePanel::CuesOn() const {
    if (!Made())
        return settings_.cues;
    return SendMessageW(Control(ControlId::chkCues), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::wstring ProfilePanel::FollowPeriodText() const {
    return Made() ? WindowText(Control(ControlId::txtFollowPeriod)) : settings_.followPeriod;
}

bool ProfilePanel::OnCommand(int id, int notification) {
    if (!InPanel(static_cast<ControlId>(id)) || !Made())
        return false;
    const auto control = static_cast<ControlId>(id);
    if (control == ControlId::txtPathAngle && notification == EN_CHANGE) {
        if (!loading_)
            SavePathAngle(store_, WindowText(Control(ControlId::txtPathAngle)));
    } else if (control == ControlId::txtFollowPeriod && notification == EN_CHANGE && !loading_) {
        SaveFollowPeriod(store_, WindowText(Control(ControlId::txtFollowPeriod)));
    } else if (control == ControlId::chkCues && notification == BN_CLICKED) {
        SaveCues(store_, CuesOn());
    }
    return true;
}

bool SystemHighContrast() {
    HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void ProfilePanel::ColoursChanged() {
    highContrast_ = highContrastOn_();
    if (Made())
        InvalidateRect(Control(ControlId::txtStartDownIn), nullptr, TRUE);
}

// What the user typed stays exactly as typed; a default nobody typed over is the default in the
// new notation, as a fresh start would show it.
void ProfilePanel::SeparatorChanged(wchar_t decimalSeparator) {
    decimalSeparator_ = decimalSeparator;
    const ProfileSettings defaults = LoadProfileSettings(store_, decimalSeparator);
    loading_ = true;
    if (defaults.pathAngleDefault) {
        settings_.pathAngle = defaults.pathAngle;
        if (Made())
            SetWindowTextW(Control(ControlId::txtPathAngle), settings_.pathAngle.c_str());
    }
    if (defaults.followPeriodDefault) {
        settings_.followPeriod = defaults.followPeriod;
        if (Made())
            SetWindowTextW(Control(ControlId::txtFollowPeriod), settings_.followPeriod.c_str());
    }
    loading_ = false;
}

// The words say "late by" whatever the colour, so high contrast loses nothing by its own.
std::optional<LRESULT> ProfilePanel::OnCtlColorStatic(HDC dc, HWND control) const {
    if (!late_ || highContrast_ || control != Control(ControlId::txtStartDownIn))
        return std::nullopt;
    SetTextColor(dc, kLateColour);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

HWND ProfilePanel::Control(ControlId id) const {
    const auto designs = PanelControls();
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].id == id)
            return controls_[i];
    return nullptr;
}

} // namespace tarnwick
