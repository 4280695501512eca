// Number texts, handled as exact decimal digits so that rounding never depends on binary doubles.
#include "calc/number_text.h"

#include "base/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tarnwick {
namespace {

constexpr std::int64_t kExponentCap = 1'000'000'000; // far past any double; keeps sums in range

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}
bool IsSpace(wchar_t c) {
    return c == L' ' || c == L'\t';
}

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t Saturate(bool negative, std::uint64_t magnitude) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (!negative)
        return magnitude > kMax ? std::numeric_limits<std::int32_t>::max()
                                : static_cast<std::int32_t>(magnitude);
    if (magnitude > kMax + 1)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
}

// Rounds digits * 10^exponent half to even; more than ten integer digits are out of range anyway.
std::int32_t RoundHalfEven(const DecimalNumber& number) {
    const auto& digits = number.digits;
    const auto count = static_cast<std::int64_t>(digits.size());
    const std::int64_t integerCount = count + number.exponent;
    if (digits.empty() || integerCount < 0)
        return 0; // below 0.1
    if (integerCount > 10)
        return Saturate(number.negative, std::numeric_limits<std::uint64_t>::max());

    std::uint64_t magnitude = 0;
    for (std::int64_t i = 0; i < integerCount; ++i)
        magnitude = magnitude * 10 + (i < count ? static_cast<unsigned>(digits[i] - '0') : 0u);

    if (integerCount < count) {
        const char first = digits[integerCount];
        const bool restNonZero =
            digits.find_first_not_of('0', static_cast<std::size_t>(integerCount) + 1) !=
            std::string::npos;
        const bool up = first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1));
        if (up)
            ++magnitude;
    }
    return Saturate(number.negative, magnitude);
}

} // namespace

std::optional<DecimalNumber> ScanNumber(std::wstring_view text, wchar_t decimalSeparator) {
    text = Trim(text);
    std::size_t pos = 0;
    DecimalNumber number;
    if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-'))
        number.negative = text[pos++] == L'-';

    bool anyDigit = false;
    bool afterSeparator = false;
    std::int64_t fractionDigits = 0;
    for (; pos < text.size(); ++pos) {
        const wchar_t c = text[pos];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!number.digits.empty() || c != L'0')
                number.digits.push_back(static_cast<char>(c));
            if (afterSeparator)
                ++fractionDigits;
        } else if (c == decimalSeparator && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == L'e' || text[pos] == L'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-'))
            negativeExponent = text[pos++] == L'-';
        const std::size_t firstDigit = pos;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[pos] - L'0');
        }
        if (pos == firstDigit)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    number.exponent = exponent - fractionDigits;
    if (number.digits.empty())
        number.exponent = 0;
    return number;
}

std::int32_t ParseWhole(std::wstring_view text, wchar_t decimalSeparator) {
    const auto number = ScanNumber(text, decimalSeparator);
    return number ? RoundHalfEven(*number) : 0;
}

std::optional<double> ParseNumber(std::wstring_view text, wchar_t decimalSeparator) {
    const auto number = ScanNumber(text, decimalSeparator);
    if (!number)
        return std::nullopt;
    if (number->digits.empty())
        return 0.0;
    // Digits and an exponent only, so the C locale's decimal point never matters. strtod rounds
    // to nearest, and gives infinity for a number too large and 0 (or a denormal) for one too
    // small, wherever its digits end up ("1" and 400 zeros has an exponent of 0).
    const std::string ascii = number->digits + "e" + std::to_string(number->exponent);
    const double value = std::strtod(ascii.c_str(), nullptr);
    return number->negative ? -value : value;
}

std::wstring FormatWhole(std::int32_t value) {
    return DecimalText(value);
}

std::optional<std::wstring> FormatWholeHalvesToEven(double value) {
    const double whole = std::nearbyint(value);
    if (!(std::fabs(whole) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        return std::nullopt;
    return FormatWhole(static_cast<std::int32_t>(whole));
}

namespace {

// "-" when the rounded value is not zero, the whole part, then `decimals` digits after the
// separator: `scaled` is the rounded |value| times 10^decimals.
std::wstring FixedText(bool negative, std::uint64_t scaled, int decimals, wchar_t separator) {
    wchar_t digits[32];
    int count = 0;
    for (std::uint64_t rest = scaled; rest > 0 || count <= decimals; rest /= 10)
        digits[count++] = static_cast<wchar_t>(L'0' + rest % 10);
    std::wstring text;
    text.reserve(static_cast<std::size_t>(count) + 2);
    if (negative && scaled != 0)
        text.push_back(L'-');
    for (int i = count - 1; i >= 0; --i) {
        text.push_back(digits[i]);
        if (i == decimals && decimals > 0)
            text.push_back(separator);
    }
    return text;
}

} // namespace

std::wstring FormatFixed(double value, int decimals, wchar_t decimalSeparator) {
    if (!std::isfinite(value))
        return L"ERR"; // no caller divides by zero; never print "inf" as if it were a number

    // Most figures lie well away from a half at the last digit kept. Then rounding the double
    // itself gives what rounding its 15-digit form below does, without printing it first: below
    // 10^12 that form is within 5e-4 of the value's scaled digits, far less than the margin.
    if (decimals >= 0 && decimals <= 3) {
        constexpr double kScales[] = {1, 10, 100, 1000};
        const double scaled = std::fabs(value) * kScales[decimals];
        if (scaled < 1e12) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (std::fabs(fraction - 0.5) > 1e-3)
                return FixedText(value < 0,
                                 static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0),
                                 decimals, decimalSeparator);
        }
    }

    // 15 significant digits: d.dddddddddddddde±x, with two or three exponent digits. With MinGW
    // the system's C library prints it: MinGW's own printf would add 17 KB to the program.
    char buffer[32];
#if defined(__MINGW32__)
    _snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
#else
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
#endif
    const std::string significant = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);

    // Keep the digits down to 10^-decimals; the next one decides, halves away from zero.
    const int keep = exponent + decimals + 1;
    std::string scaled; // round(|value| * 10^decimals) in decimal digits
    if (keep <= 0) {
        scaled.assign(1, keep == 0 && significant[0] >= '5' ? '1' : '0');
    } else if (keep >= static_cast<int>(significant.size())) {
        scaled = significant + std::string(keep - significant.size(), '0');
    } else {
        scaled = significant.substr(0, keep);
        if (significant[keep] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && scaled[i] == '9'; --i)
                scaled[i] = '0';
            if (i < 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[i];
        }
    }
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');

    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    std::wstring text;
    if (value < 0 && !isZero)
        text.push_back(L'-');
    const std::size_t integerDigits = scaled.size() - decimals;
    text.append(scaled.begin(), scaled.begin() + integerDigits);
    if (decimals > 0) {
        text.push_back(decimalSeparator);
        text.append(scaled.begin() + integerDigits, scaled.end());
    }
    return text;
}

} // namespace tarnwick
