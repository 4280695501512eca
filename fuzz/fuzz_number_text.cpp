// Number texts as a user types them, with either separator: scanning, the whole number, the
// nearest double and the fixed-point masks.
#include "calc/number_text.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <cwctype>

using namespace tarnwick;

namespace {

bool IsNumberCharacter(wchar_t c, wchar_t separator) {
    return (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'e' || c == L'E' ||
           c == L' ' || c == L'\t' || c == separator;
}

// "-"? digits, then the separator and `decimals` digits when there are any; or "ERR".
bool WellFormedFixed(const std::wstring& text, int decimals, wchar_t separator) {
    std::size_t at = text.starts_with(L'-') ? 1 : 0;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9')
        ++at;
    if (at == digits)
        return false;
    if (decimals == 0)
        return at == text.size();
    if (at >= text.size() || text[at] != separator)
        return false;
    return text.size() - at - 1 == std::size_t(decimals) &&
           text.find_first_not_of(L"0123456789", at + 1) == std::wstring::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    const wchar_t separator = input.Separator();
    const std::wstring text = input.Text();

    const auto scanned = ScanNumber(text, separator);
    const auto value = ParseNumber(text, separator);
    const std::int32_t whole = ParseWhole(text, separator);
    Check(scanned.has_value() == value.has_value());
    if (!scanned) {
        Check(whole == 0);
        return 0;
    }
    // Only what a number is made of is read as one: no letter, no other separator.
    for (const wchar_t c : text)
        Check(IsNumberCharacter(c, separator));
    // The whole number is the value rounded, saturated to the 32-bit range.
    if (std::isfinite(*value) && std::fabs(*value) < 2e9)
        Check(std::fabs(double(whole) - *value) <= 0.5 + 1e-9 * std::fabs(*value));
    if (*value >= 2147483648.0)
        Check(whole == 2147483647);
    if (*value <= -2147483649.0)
        Check(whole == -2147483647 - 1);

    for (const int decimals : {0, 1}) {
        const std::wstring fixed = FormatFixed(*value, decimals, separator);
        if (!std::isfinite(*value)) {
            Check(fixed == L"ERR");
            continue;
        }
        Check(WellFormedFixed(fixed, decimals, separator));
        // It reads back as the value within its rounding.
        const auto back = ParseNumber(fixed, separator);
        Check(back.has_value());
        const double step = decimals == 0 ? 1.0 : 0.1;
        Check(std::fabs(*back - *value) <= step / 2 + 1e-9 * std::fabs(*value));
    }
    return 0;
}
