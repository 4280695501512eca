// The field texts as a map, for tests: starts with every field "0", as the window does.
#pragma once

#include "calc/field_texts.h"

#include <map>
#include <utility>
#include <vector>

namespace tarnwick {

class MapFieldTexts : public FieldTexts {
public:
    MapFieldTexts() {
        for (int f = 0; f <= static_cast<int>(Field::txtReqDescentRate); ++f)
            texts_[static_cast<Field>(f)] = L"0";
    }

    std::wstring Text(Field field) const override { return texts_.at(field); }
    void SetText(Field field, const std::wstring& text) override {
        texts_[field] = text;
        writes.emplace_back(field, text);
    }

    // Every SetText in order, so a test can see what was written and when.
    std::vector<std::pair<Field, std::wstring>> writes;

private:
    std::map<Field, std::wstring> texts_;
};

// The four classic inputs as a pilot types them, for what works from them (the profile, the
// plan) without a calculator behind.
struct InputTexts {
    void Enter(const wchar_t* now, const wchar_t* target, const wchar_t* speed,
               const wchar_t* miles) {
        texts.SetText(Field::txtAltitudeNow, now);
        texts.SetText(Field::txtAltitudeTarget, target);
        texts.SetText(Field::txtSpeed, speed);
        texts.SetText(Field::txtMilesRemaining, miles);
    }
    MapFieldTexts texts;
};

} // namespace tarnwick
