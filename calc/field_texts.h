// The seven texts of the calculator, read and written by field: the window's boxes hold them.
#pragma once

#include <functional>
#include <string>

namespace tarnwick {

enum class Field {
    txtMilesRemaining,
    txtSpeed,
    txtAltitudeNow,
    txtAltitudeTarget,
    txtAltitudeRemaining,
    txtMinutesRemaining,
    txtReqDescentRate,
};

class FieldTexts {
public:
    virtual ~FieldTexts() = default;
    virtual std::wstring Text(Field field) const = 0;
    virtual void SetText(Field field, const std::wstring& text) = 0;
};

// Gives an input box a text as an ordinary change: the box's change handling (the recalculation,
// then the store) has run when it returns.
using AssignInput = std::function<void(Field input, const std::wstring& text)>;

} // namespace tarnwick
