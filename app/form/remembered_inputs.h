// The calculator's inputs with their memory: a change recalculates, then stores the input's text.
#pragma once

#include "calc/descent_calculator.h"
#include "calc/field_texts.h"
#include "settings/settings_store.h"

#include <optional>
#include <string>

namespace tarnwick {

class RememberedInputs {
public:
    RememberedInputs(FieldTexts& texts, SettingsStore& store, wchar_t decimalSeparator);

    // An input box's change handling: the recalculation, then the box's text stored.
    void InputChanged(Field input);

    // At start: each input gets its stored text through `assign`, in the stored order. A value
    // the store holds but cannot give shows as "" and is not written over until the box changes
    // again, so that a passing read failure loses nothing.
    void LoadInputs(const AssignInput& assign);

    // The user's decimal separator changed: every output is worked out afresh from the inputs as
    // they stand, read and written with the new one. The inputs keep their texts, and nothing is
    // stored, as nothing the user typed has changed.
    void SeparatorChanged(wchar_t decimalSeparator);

private:
    FieldTexts& texts_;
    SettingsStore& store_;
    DescentCalculator calculator_;
    std::optional<Field> keepStored_;
};

} // namespace tarnwick
