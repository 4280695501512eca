// The message box on Windows, owned by the window it is shown over.
#pragma once

#include "base/message_box.h"

#include <windows.h>

namespace tarnwick {

class WinMessageBox : public MessageBoxPort {
public:
    explicit WinMessageBox(HWND owner = nullptr) : owner_(owner) {}
    void SetOwner(HWND owner) { owner_ = owner; }
    void Show(const std::wstring& text) override;

private:
    HWND owner_;
};

} // namespace tarnwick
