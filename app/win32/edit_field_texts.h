// The seven field texts as the window's edit boxes hold them: there is no other copy.
#pragma once

#include "calc/field_texts.h"

#include <windows.h>

#include <array>

namespace tarnwick {

class EditFieldTexts : public FieldTexts {
public:
    void Attach(Field field, HWND box) { boxes_[Index(field)] = box; }
    HWND Box(Field field) const { return boxes_[Index(field)]; }

    std::wstring Text(Field field) const override;
    // A single-line box reports the change (EN_CHANGE) before this returns.
    void SetText(Field field, const std::wstring& text) override;

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<HWND, 7> boxes_{};
};

} // namespace tarnwick
