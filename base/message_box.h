// The message box the program tells the user things in: one text, OK only, no icon, the title
// "Tarnwick", modal. The link's connect step and the About dialog both show it.
#pragma once

#include <string>

namespace tarnwick {

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Returns once the user has closed the box.
    virtual void Show(const std::wstring& text) = 0;
};

} // namespace tarnwick
