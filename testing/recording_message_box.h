// The message box for tests: remembers the texts instead of showing them.
#pragma once

#include "base/message_box.h"

#include <string>
#include <vector>

namespace tarnwick {

class RecordingMessageBox : public MessageBoxPort {
public:
    void Show(const std::wstring& text) override { texts.push_back(text); }
    std::vector<std::wstring> texts;
};

} // namespace tarnwick
