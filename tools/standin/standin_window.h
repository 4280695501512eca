// The stand-in module's top-level window: it carries the module's class name and answers the
// link's registered message. Serving as asked, it shows the values for a person to change;
// misbehaving, only a notice.
#pragma once

#include "tools/standin/standin_form.h"
#include "tools/standin/standin_options.h"

#include <windows.h>

namespace tarnwick::standin {

class StandinWindow {
public:
    explicit StandinWindow(StandinOptions& options)
        : options_(options), form_(options.values), withForm_(!options.Misbehaves()) {}
    StandinWindow(const StandinWindow&) = delete;
    StandinWindow& operator=(const StandinWindow&) = delete;

    // Registers the class and creates the window; false when either fails.
    bool Create(HINSTANCE instance);
    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCreate();

    StandinOptions& options_;
    StandinForm form_;
    bool withForm_;
    HWND window_ = nullptr;
    UINT requestMessage_ = 0;
};

} // namespace tarnwick::standin
