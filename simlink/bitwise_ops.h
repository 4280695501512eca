// BitwiseOps: the shift that assembles a number from the bytes the simulator sends.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarnwick {

// An error of a shift's arithmetic, carried with the runtime's own number, description and help
// reference, and "Shift" as its source, so that a caller can tell the two kinds apart.
class ShiftError : public std::runtime_error {
public:
    static ShiftError Overflow();       // 6: a whole number outside the signed 32-bit range
    static ShiftError DivisionByZero(); // 11: a right shift whose divisor rounds to 0

    int Number() const { return number_; }
    const std::wstring& Description() const { return description_; }
    std::int32_t HelpContext() const { return helpContext_; }
    const std::wstring& Source() const { return source_; }

private:
    ShiftError(int number, const char* description, std::int32_t helpContext);

    int number_;
    std::wstring description_;
    std::int32_t helpContext_;
    std::wstring source_;
};

// Left: value x 2^bits, rounded half to even. Right: value divided by 2^bits rounded half to
// even, as whole numbers truncating toward zero. Throws ShiftError when the result, or the
// divisor, is no signed 32-bit number, and for a divisor of 0 (a right shift by a negative count).
std::int32_t ShiftBits(std::int32_t value, std::int32_t bits, bool left);

} // namespace tarnwick
