// Reading and writing the field texts straight from and into the edit boxes.
#include "app/edit_field_texts.h"

namespace tarnwick {

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::wstring EditFieldTexts::Text(Field field) const {
    return WindowText(Box(field));
}

void EditFieldTexts::SetText(Field field, const std::wstring& text) {
    SetWindowTextW(Box(field), text.c_str());
}

} // namespace tarnwick
