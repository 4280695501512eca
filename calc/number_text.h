// Number texts: the accepted forms, their whole-number value, and the fixed-point masks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// A number text taken apart exactly: its value is (negative ? -1 : 1) * digits * 10^exponent.
// `digits` has no leading zeros and is empty for zero.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Accepts surrounding spaces, one optional sign, digits with at most one decimal separator
// (at least one digit in all) and an optional exponent ("e" or "E", optional sign, digits).
// Nothing else: no grouping, currency or hexadecimal forms.
std::optional<DecimalNumber> ScanNumber(std::wstring_view text, wchar_t decimalSeparator);

// The whole number a field text stands for: rounded half to even, saturated to the signed
// 32-bit range; 0 for an empty or non-numeric text.
std::int32_t ParseWhole(std::wstring_view text, wchar_t decimalSeparator);

// The nearest double to a numeric text, or nothing when the text is not numeric.
std::optional<double> ParseNumber(std::wstring_view text, wchar_t decimalSeparator);

// Decimal digits, "-" first when negative, no grouping.
std::wstring FormatWhole(std::int32_t value);
// The nearest whole number, halves to even, as FormatWhole writes it, as an altitude read is
// shown; nothing for a value beyond the 32-bit range (or none at all).
std::optional<std::wstring> FormatWholeHalvesToEven(double value);

// The masks "0" (decimals 0) and "0.0" (decimals 1): at least one digit before the separator,
// exactly `decimals` after it, no grouping, "-" first when the rounded value is negative.
// Halves round away from zero, judged on the value's 15-significant-digit decimal form, so a
// quotient that is a decimal half rounds up even when its double lies a hair below it.
std::wstring FormatFixed(double value, int decimals, wchar_t decimalSeparator);

} // namespace tarnwick
