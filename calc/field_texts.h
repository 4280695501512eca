// The seven texts of the calculator, read and written by field: the window's boxes hold them.
#pragma once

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

} // namespace tarnwick
