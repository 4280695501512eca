// The message loop shared by the program, the stand-in module and the window tests.
#include "win32/message_loop.h"

namespace tarnwick {
namespace {

// The window whose dialog manager takes the message: `window`, or a top-level window it owns that
// asks for dialog navigation (WS_EX_CONTROLPARENT) when the message is for it or its controls.
HWND DialogFor(HWND window, HWND target) {
    HWND root = target != nullptr ? GetAncestor(target, GA_ROOT) : nullptr;
    if (root != nullptr && root != window && GetWindow(root, GW_OWNER) == window &&
        (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0)
        return root;
    return window;
}

} // namespace

void DispatchForWindow(HWND window, MSG& message, HACCEL accelerators) {
    if (window != nullptr && accelerators != nullptr &&
        TranslateAcceleratorW(window, accelerators, &message))
        return;
    if (window != nullptr && IsDialogMessageW(DialogFor(window, message.hwnd), &message))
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
