// A whole number in decimal digits, "-" first when negative: the C++ library's to_wstring goes
// through the C library's printf, which a small program need not carry for this.
#pragma once

#include <charconv>
#include <string>

namespace tarnwick {

inline std::wstring DecimalText(long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::wstring(digits, end);
}

} // namespace tarnwick
