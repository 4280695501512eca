// The descent arithmetic over the field texts: three derived values and when they are redone.
#pragma once

#include "calc/field_texts.h"

#include <cstdint>

namespace tarnwick {

// Keeps no copy of any text: every step reads the fields it needs and writes one field back.
class DescentCalculator {
public:
    DescentCalculator(FieldTexts& texts, wchar_t decimalSeparator)
        : texts_(texts), decimalSeparator_(decimalSeparator) {}

    // txtAltitudeRemaining = now - target.
    void CalcAltitudeRemaining();
    // txtMinutesRemaining = miles / speed * 60, or "ERR" when the speed is 0.
    void CalcMinutesRemaining();
    // txtReqDescentRate = remaining / whole minutes; left as it is unless the minutes are > 0.
    void CalcRequiredRate();

    // The recalculation an input's change starts; a change of an output starts none.
    void InputChanged(Field input);

    // The separator the texts are read and written with from now on.
    void SetDecimalSeparator(wchar_t decimalSeparator) { decimalSeparator_ = decimalSeparator; }

private:
    std::int32_t Whole(Field field) const;

    FieldTexts& texts_;
    wchar_t decimalSeparator_;
};

} // namespace tarnwick
