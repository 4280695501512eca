// Recalculate-then-store on every input change, and the start-up load in its fixed order.
#include "app/form/remembered_inputs.h"

#include "settings/last_settings.h"

namespace tarnwick {

RememberedInputs::RememberedInputs(FieldTexts& texts, SettingsStore& store,
                                   wchar_t decimalSeparator)
    : texts_(texts), store_(store), calculator_(texts, decimalSeparator) {}

void RememberedInputs::SeparatorChanged(wchar_t decimalSeparator) {
    calculator_.SetDecimalSeparator(decimalSeparator);
    calculator_.CalcAltitudeRemaining();
    calculator_.CalcMinutesRemaining();
    calculator_.CalcRequiredRate();
}

void RememberedInputs::InputChanged(Field input) {
    calculator_.InputChanged(input);
    const wchar_t* key = StoredKey(input);
    if (key == nullptr || keepStored_ == input)
        return;
    // A store that cannot take the text changes nothing for the user: the boxes still hold it.
    SaveLastSetting(store_, key, texts_.Text(input));
}

void RememberedInputs::LoadInputs(const AssignInput& assign) {
    for (const StoredInput& input : kStoredInputs) {
        const std::optional<std::wstring> stored = LoadLastSetting(store_, input.key);
        if (!stored)
            keepStored_ = input.field;
        assign(input.field, stored.value_or(std::wstring()));
        keepStored_.reset();
    }
}

} // namespace tarnwick
