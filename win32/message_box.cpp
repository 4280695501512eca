// MessageBoxW with the program's title, OK only and no icon.
#include "win32/message_box.h"

namespace tarnwick {

void WinMessageBox::Show(const std::wstring& text) {
    MessageBoxW(owner_, text.c_str(), L"Tarnwick", MB_OK);
}

} // namespace tarnwick
