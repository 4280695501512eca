// A dialog of the View menu over a real main window: opened by the keyboard as a pilot opens
// it, then driven step by step from a timer while it runs its own modal loop.
#pragma once

#include "app/about/win32/tests/step_driver.h"
#include "app/win32/tests/window_fixture.h"
#include "win32/message_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarnwick::test {

class ViewDialogTest : public WindowTest {
protected:
    // View > the item whose access key is `item`, then `steps` inside the dialog; the last must
    // close it.
    void InViewDialog(WORD item, std::vector<std::function<void()>> steps) {
        steps.insert(steps.begin(), {[] {
                                         PressKeys({VK_MENU, 'V'});
                                     },
                                     [item] { PressKeys({item}); }});
        // The last key may still be on its way when the step's timer comes: the dialog takes it
        // here, a few seconds at most, or the driver finds it open and closes it.
        steps.push_back([this] {
            MSG message;
            for (const ULONGLONG started = GetTickCount64();
                 Dialog() != nullptr && GetTickCount64() - started < 5000;) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
                while (Dialog() != nullptr && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    if (!IsDialogMessageW(Dialog(), &message)) {
                        TranslateMessage(&message);
                        DispatchMessageW(&message);
                    }
            }
        });
        StepDriver driver(std::move(steps));
        driver.Start();
        MSG message;
        for (const ULONGLONG started = GetTickCount64(); !driver.Finished() &&
                                                         GetTickCount64() - started < 30000 &&
                                                         GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchForWindow(window->Handle(), message);
        EXPECT_TRUE(driver.Finished());
        Settle();
    }
    // The dialog the main window owns now, when it owns one.
    HWND Dialog() const {
        const auto dialogs = DialogsOwnedBy(window->Handle());
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
};

} // namespace tarnwick::test
