// Driving a real window from a test: the message pump, keystrokes and clicks as real input.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace tarnwick::test {

// Handles every message waiting for this thread the way the program's loop does, through the
// shortcut keys and the dialog manager of `window`. Returns true when a WM_QUIT came by.
bool Pump(HWND window, HACCEL accelerators = nullptr);

// Real keyboard input (SendInput) into the foreground window: the keys pressed together in
// order and let go again in reverse, as a person does (a modifier first).
void PressKeys(std::initializer_list<WORD> keys);
void TypeText(const std::wstring& text);

// A real left click in `control`, at this fraction of its width, half-way down.
void ClickAt(HWND control, double across);

// The selection of an edit box: first and one past the last character.
struct Selection {
    DWORD start;
    DWORD end;
};
Selection SelectionOf(HWND edit);

// A dialog of the system's dialog class (#32770): a message box or frmAbout.
bool IsDialogWindow(HWND window);

// Brings a window of this process to the foreground, where SendInput's keys go.
void MakeForeground(HWND window);

} // namespace tarnwick::test
