// The descent arithmetic: every value is derived afresh from the texts of the boxes.
#include "calc/descent_calculator.h"

#include "calc/number_text.h"

namespace tarnwick {
namespace {

std::int32_t SaturatingDifference(std::int32_t a, std::int32_t b) {
    // Subtracting in 64 bits avoids signed overflow, so the result can be clamped: 2147483647
    // minus -1 gives INT32_MAX.
    const std::int64_t difference = std::int64_t{a} - b;
    if (difference > INT32_MAX)
        return INT32_MAX;
    if (difference < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(difference);
}

} // namespace

std::int32_t DescentCalculator::Whole(Field field) const {
    return ParseWhole(texts_.Text(field), decimalSeparator_);
}

void DescentCalculator::CalcAltitudeRemaining() {
    const std::int32_t now = Whole(Field::txtAltitudeNow);
    const std::int32_t target = Whole(Field::txtAltitudeTarget);
    texts_.SetText(Field::txtAltitudeRemaining, FormatWhole(SaturatingDifference(now, target)));
}

void DescentCalculator::CalcMinutesRemaining() {
    const std::int32_t speed = Whole(Field::txtSpeed);
    const std::int32_t miles = Whole(Field::txtMilesRemaining);
    if (speed == 0) {
        texts_.SetText(Field::txtMinutesRemaining, L"ERR");
        return;
    }
    // The cast comes before the division to keep the fraction: 100 miles at speed 450 give 13.33,
    // shown as 13.3, where integer division would give 0.
    const double minutes = static_cast<double>(miles) / speed * 60;
    texts_.SetText(Field::txtMinutesRemaining, FormatFixed(minutes, 1, decimalSeparator_));
}

// Works from the two output boxes as shown, not from the inputs, so both must be up to date first.
// With 32000 remaining and 13.3 minutes, read as 13, the rate is 2461.5.
void DescentCalculator::CalcRequiredRate() {
    const std::int32_t remaining = Whole(Field::txtAltitudeRemaining);
    const std::int32_t wholeMinutes = Whole(Field::txtMinutesRemaining);
    // Zero or negative minutes leave the previous rate standing in its box.
    if (wholeMinutes <= 0)
        return;
    const double rate = static_cast<double>(remaining) / wholeMinutes;
    texts_.SetText(Field::txtReqDescentRate, FormatFixed(rate, 1, decimalSeparator_));
}

// Each input refreshes only the output that depends on it, then the rate, which reads that output
// back; the order matters.
void DescentCalculator::InputChanged(Field input) {
    switch (input) {
    case Field::txtAltitudeNow:
    case Field::txtAltitudeTarget:
        CalcAltitudeRemaining();
        CalcRequiredRate();
        break;
    case Field::txtSpeed:
    case Field::txtMilesRemaining:
        CalcMinutesRemaining();
        CalcRequiredRate();
        break;
    case Field::txtAltitudeRemaining:
    case Field::txtMinutesRemaining:
    case Field::txtReqDescentRate:
        break; // outputs have no change handling
    }
}

} // namespace tarnwick
