// The shift helper's arithmetic, done in double precision as the simulator's numbers expect.
#include "simlink/bitwise_ops.h"

#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kHighest = std::numeric_limits<std::int32_t>::max();

// NaN and the infinities fail too.
bool FitsWhole(double value) {
    return value >= kLowest && value <= kHighest;
}

// A whole double, halves to even: the same in every rounding mode.
double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        return down + 1.0;
    return down;
}

} // namespace

ShiftResult ShiftBits(std::int32_t value, std::int32_t bits, bool left) {
    // Exact for every count; too large a count has no double and overflows like the product.
    const double power = std::ldexp(1.0, bits);
    if (!std::isfinite(power))
        return {0, kShiftOverflow};
    if (left) {
        const double product = RoundHalfEven(static_cast<double>(value) * power);
        if (!FitsWhole(product))
            return {0, kShiftOverflow};
        return {static_cast<std::int32_t>(product), std::nullopt};
    }
    const double divisor = RoundHalfEven(power);
    if (!FitsWhole(divisor))
        return {0, kShiftOverflow};
    if (divisor == 0.0)
        return {0, kShiftDivisionByZero};
    // The divisor is at least 1 here, so the quotient always fits.
    return {value / static_cast<std::int32_t>(divisor), std::nullopt};
}

} // namespace tarnwick
