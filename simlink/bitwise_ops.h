// BitwiseOps: the shift that assembles a number from the bytes the simulator sends.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

// An error of a shift's arithmetic, carried with the runtime's own number, description and help
// reference, and "Shift" as its source, so that a caller can tell the two kinds apart.
struct ShiftError {
    int number;
    std::wstring_view description;
    std::int32_t helpContext;
    std::wstring_view source;

    friend constexpr bool operator==(const ShiftError&, const ShiftError&) = default;
};

// A whole number outside the signed 32-bit range.
inline constexpr ShiftError kShiftOverflow{6, L"Overflow", 1000006, L"Shift"};
// A right shift whose divisor rounds to 0.
inline constexpr ShiftError kShiftDivisionByZero{11, L"Division by zero", 1000011, L"Shift"};

// The shifted number, or the error that stopped the computation.
struct ShiftResult {
    std::int32_t value = 0;
    std::optional<ShiftError> error;

    bool Ok() const { return !error; }
};

// Left: value x 2^bits, rounded half to even. Right: value divided by 2^bits rounded half to
// even, as whole numbers truncating toward zero. Overflow when the result, or the divisor, is no
// signed 32-bit number; division by zero for a divisor of 0 (a right shift by a negative count).
ShiftResult ShiftBits(std::int32_t value, std::int32_t bits, bool left);

} // namespace tarnwick
