// The message box on Windows, owned by the window it is shown over.
#pragma once

#include "simlink/message_box.h"

#include <windows.h>

namespace tarnwick {

class WinMessageBox : public MessageBoxPort {
public:
    explicit WinMessageBox(HWND owner) : owner_(owner) {}
    void Show(const std::wstring& text) override {
        MessageBoxW(owner_, text.c_str(), L"Tarnwick", MB_OK);
    }

private:
    HWND owner_;
};

} // namespace tarnwick
