// The message loop shared by the program, the stand-in module and the window tests.
#include "win32/message_loop.h"

namespace tarnwick {

void DispatchForWindow(HWND window, MSG& message, HACCEL accelerators) {
    if (window != nullptr && accelerators != nullptr &&
        TranslateAcceleratorW(window, accelerators, &message))
        return;
    if (window != nullptr && IsDialogMessageW(window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int RunMessageLoop(HWND window, HACCEL accelerators) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchForWindow(window, message, accelerators);
    return static_cast<int>(message.wParam);
}

} // namespace tarnwick
