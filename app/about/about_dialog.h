// frmAbout: the About dialog, shown modally over the main window.
#pragma once

#include "app/about/about_layout.h"
#include "app/about/about_platform.h"
#include "app/win_handles.h"

#include <windows.h>

#include <array>

namespace tarnwick {

class AboutDialog {
public:
    explicit AboutDialog(AboutPlatform& platform) : platform_(platform) {}
    AboutDialog(const AboutDialog&) = delete;
    AboutDialog& operator=(const AboutDialog&) = delete;

    // Returns once the dialog is closed; `owner` is disabled until then.
    void ShowModal(HWND owner);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnCommand(int id);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    INT_PTR OnCtlColorStatic(HDC dc, HWND control);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void ApplyDpi(UINT dpi);
    void PlaceAtDesignedCorner(UINT dpi);
    HWND Control(AboutControlId id) const;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    AboutPlatform& platform_;
    HWND dialog_ = nullptr;
    std::array<HWND, kAboutControls.size()> controls_{};
    UniqueFont font_;
    UniqueIcon icon_;
};

// Help > About: frmAbout over `owner`, with System Info on this machine's registry and files.
void ShowAbout(HWND owner);

} // namespace tarnwick
