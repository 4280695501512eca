// Reading and writing the field texts straight from and into the edit boxes.
#include "app/win32/edit_field_texts.h"

#include "win32/window_text.h"

namespace tarnwick {

std::wstring EditFieldTexts::Text(Field field) const {
    return WindowText(Box(field));
}

void EditFieldTexts::SetText(Field field, const std::wstring& text) {
    SetWindowTextW(Box(field), text.c_str());
}

} // namespace tarnwick
