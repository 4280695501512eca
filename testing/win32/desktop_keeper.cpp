// Keeps the desktop of a Wine prefix open while the tests run. Wine closes a desktop (and ends the
// program that draws it) about a second after its last user goes, and starts it afresh for the
// next window: every test that makes a window would pay that second. This program uses the
// desktop until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    GetDesktopWindow(); // attaches this process to the desktop
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
