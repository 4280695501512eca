// The message box shown for a failed read and by the About dialog: one text, OK only, no icon,
// the title "Tarnwick", modal.
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Returns once the user has closed the box.
    virtual void Show(const std::wstring& text) = 0;
};

// For tests: remembers the texts instead of showing them.
class RecordingMessageBox : public MessageBoxPort {
public:
    void Show(const std::wstring& text) override { texts.push_back(text); }
    std::vector<std::wstring> texts;
};

} // namespace tarnwick
