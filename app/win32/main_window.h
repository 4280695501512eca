// frmMain: the calculator window, its controls and menu, and the wiring of their events.
#pragma once

#include "app/form/follow.h"
#include "app/form/main_design.h"
#include "app/form/readout_commands.h"
#include "app/form/remembered_inputs.h"
#include "app/win32/edit_field_texts.h"
#include "app/win32/profile_panel.h"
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

namespace tarnwick {

class MainWindow : public WindowBase<MainWindow> {
public:
    MainWindow(SettingsStore& store, wchar_t decimalSeparator);
    ~MainWindow();

    // Creates the hidden window with its controls and menu, then runs Form_Load.
    bool Create(HINSTANCE instance);
    // Shows the window with the focus, and its text selected, in txtMilesRemaining.
    void Show(int showCommand);

    // A classic control or one of the profile panel's.
    HWND Control(ControlId id) const;
    // The shortcut keys the message loop hands the window's messages to first.
    HACCEL Accelerators() const { return accelerators_.Get(); }
    bool ProfileShown() const { return panel_.Shown(); }
    bool Following() const { return following_; }
    // A read asked for whose outcome the window has not shown yet.
    bool ReadsPending() const { return link_ && link_->Pending(); }
    FieldTexts& Texts() { return texts_; }
    bool IsSelected(ControlId option) const;
    // Puts a text in an input box as a user's change would: recalculates, then stores it.
    void SetInputText(Field input, const std::wstring& text);

    static constexpr const wchar_t* kClassName = L"TarnwickMain";

private:
    friend WindowBase<MainWindow>;
    // The timer that brings follow mode's next batch.
    static constexpr UINT_PTR kFollowTimer = 1;
    struct EventWiring;
    static const EventWiring kEvents[];

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCreate();
    void OnCommand(int id, int notification, HWND control);
    // Shows or hides the profile panel, the window growing or shrinking by its height.
    void SetProfileShown(bool shown);
    void OnActivate(WPARAM wParam);
    void OnNextDialogControl(WPARAM wParam, LPARAM lParam);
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
    void SelectAllAgain(ControlId box);

    void Form_Load();
    void txtAltitudeNow_Change();
    void txtAltitudeTarget_Change();
    void txtSpeed_Change();
    void txtMilesRemaining_Change();
    void txtAltitudeNow_GotFocus();
    void txtAltitudeTarget_GotFocus();
    void txtSpeed_GotFocus();
    void txtMilesRemaining_GotFocus();
    void btnReadFromFS_Click();
    void btnReadFSDistance_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuProfile_Click();
    void mnuFollow_Click();
    void chkFollow_Click();

    // Follow mode: one batch per period on the link's thread, its news shown here.
    void SetFollowing(bool following);
    void OnFollowTimer();
    void OnFollowReading(const FollowReading& reading);
    void ScheduleFollow();
    void GiveCue(DescentCue::Cue cue);
    // After every classic input's own change handling: the profile follows.
    void InputChanged(Field input);

    void SelectAllText(ControlId box);
    SpeedOption SelectedSpeedOption() const;
    DistanceOption SelectedDistanceOption() const;
    // Hands a read to the link's thread, the read buttons disabled until it has ended.
    void StartRead(std::function<void(FSFunctions& sim, const AssignInput& assign)> read);
    // The reads that have ended: their boxes filled, then their message boxes shown.
    void OnReadsDone();
    void EnableReadButtons(bool enable);

    EditFieldTexts texts_;
    RememberedInputs inputs_;
    ProfilePanel panel_;
    // How the load and the read buttons fill an input box: as SetInputText does.
    const AssignInput assignInput_ = [this](Field input, const std::wstring& text) {
        SetInputText(input, text);
    };
    wchar_t decimalSeparator_;
    // The simulator link; its boxes are owned by the window once it exists.
    WinLinkPort linkPort_;
    WinMessageBox messageBox_;
    // The link's own thread, from the window's creation to its end.
    std::unique_ptr<LinkWorker> link_;
    HWND focusBeforeRead_ = nullptr;
    bool takingReads_ = false;
    int buttonReads_ = 0; // read-button reads not ended yet
    bool following_ = false;
    bool followBatchPending_ = false;
    FollowSchedule schedule_;
    DescentCue cue_;
    std::optional<double> groundSpeed_; // the simulator's, while following
    HINSTANCE instance_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    HWND lastFocus_ = nullptr;
    // Off while the controls are made, so that nothing is recalculated or stored before Form_Load.
    bool eventsOn_ = false;
    DpiResources dpiResources_;
    UniqueAccelerators accelerators_;
};

} // namespace tarnwick
