// The watch on the thread's message boxes: a hook that sees each dialog once its WM_INITDIALOG is
// done, when its texts and buttons are in place.
#include "testing/win32/message_box_watch.h"

#include "testing/win32/window_test_support.h"
#include "win32/window_text.h"

namespace tarnwick::test {
namespace {

thread_local MessageBoxWatch* current = nullptr;

SeenBox Describe(HWND box) {
    SeenBox seen{WindowText(box), MessageBoxText(box), GetWindow(box, GW_OWNER), 0, false, false};
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        // The box itself is not shown yet: a child's own style says whether it will be.
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if ((style & WS_VISIBLE) == 0)
            continue;
        if (std::wstring(name) == L"Button")
            ++seen.buttons;
        if (std::wstring(name) == L"Static" && (style & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0)
            seen.hasIcon = true;
    }
    seen.okOnly = seen.buttons == 1 && GetDlgItem(box, IDOK) != nullptr;
    return seen;
}

} // namespace

std::wstring MessageBoxText(HWND box) {
    return WindowText(GetDlgItem(box, 0xFFFF));
}

MessageBoxWatch::MessageBoxWatch() {
    current = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, &AfterWindowProc, nullptr, GetCurrentThreadId());
}

MessageBoxWatch::~MessageBoxWatch() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
    current = nullptr;
}

std::vector<std::wstring> MessageBoxWatch::Texts() const {
    std::vector<std::wstring> texts;
    for (const SeenBox& box : boxes)
        texts.push_back(box.text);
    return texts;
}

LRESULT CALLBACK MessageBoxWatch::AfterWindowProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && current != nullptr && call->message == WM_INITDIALOG &&
        IsDialogWindow(call->hwnd)) {
        current->boxes.push_back(Describe(call->hwnd));
        // As a person's OK: the box's own loop takes it once it runs.
        PostMessageW(call->hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(call->hwnd, IDOK)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace tarnwick::test
