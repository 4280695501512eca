// The descent profile's picture as a child window: it works its scene out when what it shows or
// its size changes, paints it through an off-screen bitmap, and copies it to the clipboard.
#pragma once

#include "app/picture/profile_scene.h"
#include "app/picture/win32/gdiplus.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"

#include <windows.h>

#include <functional>

namespace tarnwick {

class ProfileView : public WindowBase<ProfileView> {
public:
    explicit ProfileView(std::function<bool()> highContrast)
        : highContrast_(std::move(highContrast)) {}

    // Its class, registered before the window that makes it creates it with this object as its
    // creation parameter.
    static bool Register(HINSTANCE instance);
    static constexpr const wchar_t* kClassName = L"TarnwickProfile";
    static constexpr const wchar_t* kName = L"Descent profile";
    static constexpr int kCopyCommand = 1;

    // Its window's DPI, told before the window's font at that DPI comes (WM_SETFONT), which
    // works the scene out afresh.
    void SetDpi(UINT dpi) { dpi_ = dpi; }
    // What it shows from now on: the plan lives as long as this window or until the next call.
    void Show(const Plan& plan, wchar_t decimalSeparator, bool offPath, const SceneUnits& units);
    const ProfileScene& Scene() const { return scene_; }
    // Puts the picture on the clipboard as a bitmap; false when the clipboard was not to be had.
    bool Copy();
    // Whether GDI+ has been loaded for it: not before it is first painted.
    bool DrawingStarted() const { return gdiplus_.Started(); }
    // How many times it has been made to paint afresh: a test's measure of needless repaints.
    int SceneChanges() const { return sceneChanges_; }
    // How many times its scene has been drawn into a bitmap to paint: once for each change, and
    // never again for a paint of the same scene.
    int Drawings() const { return drawings_; }

private:
    friend WindowBase<ProfileView>;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void WorkOut();
    void OnPaint();
    void OnContextMenu(LPARAM lParam);
    // The scene drawn into a bitmap of its size; empty when none could be made.
    HBITMAP Draw(HDC like);

    std::function<bool()> highContrast_;
    const Plan* plan_ = nullptr;
    wchar_t decimalSeparator_ = L'.';
    bool offPath_ = false;
    SceneUnits units_;
    HFONT font_ = nullptr; // the window's, given by WM_SETFONT
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    ProfileScene scene_;
    // The scene as last drawn, kept until it or the colours change.
    UniqueResource<FreedBy<HBITMAP, DeleteGdiObject>> painted_;
    int sceneChanges_ = 0;
    int drawings_ = 0;
    GdiPlus gdiplus_;
};

} // namespace tarnwick
