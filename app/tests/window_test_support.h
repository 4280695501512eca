// Driving a real window from a test: the message pump, keystrokes and clicks as real input.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwick::test {

// Handles every message waiting for this thread the way the program's loop does, through the
// dialog manager of `window`. Returns true when a WM_QUIT came by.
bool Pump(HWND window);

// Real keyboard input (SendInput) into the foreground window, one key down and up per call.
void PressKey(WORD virtualKey);
void PressKeyWith(WORD modifier, WORD virtualKey);
void TypeText(const std::wstring& text);

// A real left click in `control`, at this fraction of its width, half-way down.
void ClickAt(HWND control, double across);

// The selection of an edit box: first and one past the last character.
struct Selection {
    DWORD start;
    DWORD end;
};
Selection SelectionOf(HWND edit);

std::wstring TextOf(HWND window);

// Brings a window of this process to the foreground, where SendInput's keys go.
void MakeForeground(HWND window);

} // namespace tarnwick::test
