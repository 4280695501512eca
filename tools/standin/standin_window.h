// The stand-in module's top-level window: it carries the module's class name and answers the
// link's registered message. Serving as asked, it shows the values for a person to change;
// misbehaving, only a notice.
#pragma once

#include "tools/standin/flight.h"
#include "tools/standin/standin_form.h"
#include "tools/standin/standin_options.h"
#include "win32/window_base.h"

#include <windows.h>

namespace tarnwick::standin {

class StandinWindow : public WindowBase<StandinWindow> {
public:
    explicit StandinWindow(StandinOptions& options)
        : options_(options), form_(options.values), withForm_(!options.Misbehaves()) {}

    // Registers the class and creates the window; false when either fails.
    bool Create(HINSTANCE instance);

private:
    friend WindowBase<StandinWindow>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCreate();
    void SetFlying(bool flying);

    StandinOptions& options_;
    StandinForm form_;
    bool withForm_;
    Flight flight_;
    UINT requestMessage_ = 0;
};

} // namespace tarnwick::standin
