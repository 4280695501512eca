// frmMain: the calculator window, its controls and menu, and the wiring of their events.
#pragma once

#include "app/form/main_design.h"
#include "app/form/page_form.h"
#include "app/form/remembered_inputs.h"
#include "app/form/units_form.h"
#include "app/presenter/descent_presenter.h"
#include "app/presenter/typed_texts.h"
#include "app/simulator/follow.h"
#include "app/simulator/readout_commands.h"
#include "app/simulator/waiting_boxes.h"
#include "app/win32/edit_field_texts.h"
#include "app/win32/plan_window.h"
#include "app/win32/profile_panel.h"
#include "page/page_service.h"
#include "page/win32/page_interfaces.h"
#include "settings/last_settings.h"
#include "settings/settings_store.h"
#include "simlink/fs_functions.h"
#include "simlink/link_worker.h"
#include "simlink/win32/ansi_text.h"
#include "simlink/win32/win_link_port.h"
#include "win32/message_box.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class MainWindow : public WindowBase<MainWindow>, private FollowLink {
public:
    // The user's decimal separator now: read at start and again when the user changes it.
    using DecimalSeparatorSource = std::function<wchar_t()>;
    // Whether a high-contrast theme is on now.
    using HighContrastSource = std::function<bool()>;
    MainWindow(SettingsStore& store, DecimalSeparatorSource decimalSeparator,
               HighContrastSource highContrast = &SystemHighContrast);
    MainWindow(SettingsStore& store, wchar_t decimalSeparator)
        : MainWindow(store, [decimalSeparator] { return decimalSeparator; }) {}
    ~MainWindow();

    // Creates the hidden window with its controls and menu, then runs Form_Load.
    bool Create(HINSTANCE instance);
    // Shows the window with the focus, and its text selected, in txtMilesRemaining; then the plan
    // window, if it was left shown, without the activation.
    void Show(int showCommand);

    // A classic control or one of the profile panel's.
    HWND Control(ControlId id) const;
    // The shortcut keys the message loop hands the window's messages to first.
    HACCEL Accelerators() const { return accelerators_.Get(); }
    bool ProfileShown() const { return panel_.Shown(); }
    // The descent plan window; nothing for a control while it is not made.
    bool PlanShown() const { return plan_.Shown(); }
    HWND PlanHandle() const { return plan_.Handle(); }
    HWND PlanControl(PlanControlId id) const { return plan_.Control(id); }
    const ProfileView& PlanPicture() const { return plan_.Picture(); }
    bool Following() const { return follow_.Following(); }
    // A read asked for whose outcome the window has not taken yet.
    bool ReadsPending() const { return link_ && link_->Pending(); }
    // Message boxes of ended reads that wait for Tarnwick to be active again.
    std::size_t BoxesWaiting() const { return boxesWaiting_.Count(); }
    FieldTexts& Texts() { return texts_; }
    // How many times the profile's and the plan's figures have been worked out: once a change.
    std::size_t FiguresWorkedOut() const { return figuresWorkedOut_; }
    bool IsSelected(ControlId option) const;
    // Puts a text in an input box as a user's change would: recalculates, then stores it.
    void SetInputText(Field input, const std::wstring& text);
    // The units the boxes are read in and the figures shown in.
    const Units& UnitsChosen() const { return units_; }
    // As OK in the Units dialog does: the inputs carried over, the labels and figures in the
    // new units, the choice remembered.
    void ChangeUnits(const Units& units);
    void PlanLinesChanged();
    static std::size_t TypedIndex(Field input);
    // Where the Second screen dialog's interfaces come from: the computer's, unless a test
    // gives its own.
    void SetPageInterfaces(PageInterfaceSource interfaces) {
        pageInterfaces_ = std::move(interfaces);
    }
    // The key the tests' pages are opened with, in place of the one kept for the user.
    void SetPageTestKey(std::string key) { pageTestKey_ = std::move(key); }

    static constexpr const wchar_t* kClassName = L"TarnwickMain";

private:
    friend WindowBase<MainWindow>;
    // The timer that brings follow mode's next batch.
    static constexpr UINT_PTR kFollowTimer = 1;
    // Sent to ourselves once the event that brought the focus into a box is over: a mouse click
    // places the caret after the box has reported its focus, which would undo the selection.
    static constexpr UINT kSelectAllAgain = WM_APP + 1;
    // Posted by the link's thread each time its work has ended.
    static constexpr UINT kReadsDone = WM_APP + 2;
    // Posted when Tarnwick is active again, for the message boxes that waited for it.
    static constexpr UINT kShowWaitingBoxes = WM_APP + 3;
    struct EventWiring;
    static const EventWiring kEvents[];

    // The window procedure and the menu's commands (main_window_commands.cpp).
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int notification, HWND control);
    void OnActivate(WPARAM wParam);
    void OnNextDialogControl(WPARAM wParam, LPARAM lParam);
    // The user's decimal separator, or the colours, changed while Tarnwick runs.
    void OnSettingChange(const wchar_t* area);
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuProfile_Click();
    void mnuUnits_Click();
    // Whether the foreground window is one of Tarnwick's own: only then may it move the focus.
    static bool TarnwickActive();

    // Creation and layout (main_window.cpp).
    bool OnCreate();
    // Shows or hides the profile panel, the window growing or shrinking by its height.
    void SetProfileShown(bool shown);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    // The fonts and icons for a DPI: made first, put in use once the controls are in place.
    struct DpiResources {
        UniqueFont font;
        UniqueFont labelFont;
        UniqueIcon bigIcon;
        UniqueIcon smallIcon;
    };
    DpiResources MakeDpiResources(UINT dpi) const;
    void UseDpiResources(DpiResources resources);
    HFONT FontFor(const ControlDesign& design, const DpiResources& resources) const;
    void ApplyDpi(UINT dpi);

    // The input boxes and their store (main_window_inputs.cpp).
    void Form_Load();
    void txtAltitudeNow_Change();
    void txtAltitudeTarget_Change();
    void txtSpeed_Change();
    void txtMilesRemaining_Change();
    void txtAltitudeNow_GotFocus();
    void txtAltitudeTarget_GotFocus();
    void txtSpeed_GotFocus();
    void txtMilesRemaining_GotFocus();
    // After every classic input's own change handling: the profile follows.
    void InputChanged(Field input);
    // Puts what the simulator said in its box, as a change that is not the user's typing.
    void AssignFromSimulator(const BoxText& box);
    void SelectAllText(ControlId box);
    void SelectAllAgain(ControlId box);
    // While following, the boxes it fills are the simulator's: read-only, still selectable.
    void SetFollowedBoxesReadOnly(bool readOnly);

    // The link's thread, started when first asked for (main_window.cpp).
    LinkWorker& Link();

    // The read buttons (main_window_readout.cpp).
    void btnReadFromFS_Click();
    void btnReadFSDistance_Click();
    SpeedOption SelectedSpeedOption() const;
    DistanceOption SelectedDistanceOption() const;
    SimSources SelectedSources() const;
    // Hands a read to the link's thread, the read buttons disabled until it has ended.
    void StartRead(std::function<void(FSFunctions& sim, const AssignReading& assign)> read);
    // Whatever the link's thread has finished: its boxes filled, its message boxes queued.
    void OnReadsDone();
    // The queued message boxes, in their order, while Tarnwick is active; else its task bar
    // button flashes until it is.
    void ShowWaitingBoxes();
    void UpdateReadButtons();

    // The page for a second screen (main_window_page.cpp).
    void mnuSecondScreen_Click();
    // Serves the page as chosen and remembers the choice: "" when done, else the words for what
    // went wrong, with nothing changed.
    std::wstring ApplyPage(const PageSettings& settings, const std::string& key);
    // As the pilot left it: served from the start, or nothing started at all.
    void ServePageAtStart();
    // The key the page is served with.
    std::string PageKey();
    // The page told what the windows show now: the figures of a change when given, else the
    // last change's with following as it is now. Nothing is worked out while nothing is served.
    void PublishPage(std::optional<page::Snapshot> figures = std::nullopt);

    // The descent plan window (main_window_plan.cpp).
    void mnuPlan_Click();
    void mnuCopyPicture_Click();
    void PlanShownChanged(bool shown);
    // Anything the profile or the plan is worked out from changed: both follow, once for the
    // whole change when it is one of several parts (a follow batch, the start-up load).
    void FiguresChanged();
    void BeginChange() { ++changeDepth_; }
    void EndChange();
    // The figures worked out now, and shown where they are shown.
    void Present();

    // Follow mode (main_window_follow.cpp).
    void mnuFollow_Click();
    void chkFollow_Click();
    void SetFollowing(bool following);
    void OnFollowTimer();
    void RequestBatch() override;
    void CloseLink() override;
    void OnFollowReading(const FollowReading& reading, const Units& units);
    void ScheduleFollow();
    void ShowFollowStatus();
    void FollowPeriodChanged();
    // A short sound, and the task bar button flashing: never the focus or the foreground.
    void GiveCue(); // a sound, and the taskbar button flashing while Tarnwick is not in front
    void FlashTaskBarButton();

    SettingsStore& store_;
    EditFieldTexts texts_;
    RememberedInputs inputs_;
    ProfilePanel panel_;
    PlanWindow plan_;
    // How the load fills an input box: as SetInputText does.
    const AssignInput assignInput_ = [this](Field input, const std::wstring& text) {
        SetInputText(input, text);
    };
    DecimalSeparatorSource separatorSource_;
    wchar_t decimalSeparator_;
    Units units_;
    // The four inputs (in the store's order) and the plan's lines as typed, with their units.
    std::array<TypedText, std::size(kStoredInputs)> typedInputs_;
    TypedLines typedLines_;
    bool typedLoaded_ = false; // from Form_Load on: a change before it is the load's own
    // The simulator link; its boxes are owned by the window once it exists.
    WinLinkPort linkPort_;
    WinMessageBox messageBox_;
    // The link's own thread, from the first read or follow to the window's end.
    std::unique_ptr<LinkWorker> link_;
    // The window's claim on the link's replies, which capture it: revoked as the window goes, so
    // that none runs after, whatever the order things are destroyed in.
    ReplyToken replies_;
    FollowController follow_{*this};
    // What the simulator says beside the boxes: the profile works from it.
    SimAside aside_;
    // The latest change's start-down point, which the cues work from: the plan's when it has
    // figures, its window shown or not.
    StartDownPoint startDown_;
    int changeDepth_ = 0;
    std::size_t figuresWorkedOut_ = 0;
    bool figuresStale_ = false;
    bool assigningFromSimulator_ = false;
    bool carryingOver_ = false; // the inputs' texts going to new units, the miles still the same
    // The focus at a read button's press, given back once, when its read ends.
    HWND focusBeforeRead_ = nullptr;
    int buttonReads_ = 0; // read-button reads not ended yet
    WaitingBoxes boxesWaiting_;
    HINSTANCE instance_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    HWND lastFocus_ = nullptr;
    // Off while the controls are made, so that nothing is recalculated or stored before Form_Load.
    bool eventsOn_ = false;
    DpiResources dpiResources_;
    UniqueAccelerators accelerators_;
    PageInterfaceSource pageInterfaces_ = &page::Ipv4Interfaces;
    // The page's server, on a thread of its own while the page is served.
    page::PageService pageService_;
    std::shared_ptr<const page::Snapshot> pageShown_; // what the page was last handed
    std::wstring pageProblem_;                        // why the page chosen at start is not served
    std::optional<std::string> pageTestKey_;
};

} // namespace tarnwick
