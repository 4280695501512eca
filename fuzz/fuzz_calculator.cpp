// The recalculation and the descent profile over any texts typed into the four inputs and the
// planned angle: every output is a well-formed figure, "ERR" only for the minutes, or blank.
#include "app/form/profile_form.h"
#include "calc/descent_calculator.h"
#include "fuzz/fuzz_input.h"
#include "testing/map_field_texts.h"

#include <string>

using namespace tarnwick;

namespace {

bool Digits(std::wstring_view text) {
    return !text.empty() && text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

// "-"? digits, then the separator and `decimals` digits when there are any.
bool Fixed(std::wstring_view text, int decimals, wchar_t separator) {
    if (text.starts_with(L'-'))
        text.remove_prefix(1);
    if (decimals == 0)
        return Digits(text);
    const auto at = text.find(separator);
    return at != std::wstring_view::npos && Digits(text.substr(0, at)) &&
           text.size() - at - 1 == std::size_t(decimals) && Digits(text.substr(at + 1));
}

bool FigureText(const std::wstring& text, int decimals, wchar_t separator) {
    return text.empty() || text == L"climb" || Fixed(text, decimals, separator);
}

// A rate: whole ft/min, or m/s to a tenth.
bool RateText(const std::wstring& text, const Units& units, wchar_t separator) {
    const int decimals = units.vertical == VerticalUnit::metresPerSecond ? 1 : 0;
    return FigureText(text, decimals, separator);
}

bool StartDownIn(const std::wstring& text, const Units& units, wchar_t separator) {
    const std::wstring unit = std::wstring(L" ") + DistanceUnitName(units);
    if (text.starts_with(L"late by ") && text.ends_with(unit))
        return Fixed(std::wstring_view(text).substr(8, text.size() - 8 - unit.size()), 1,
                     separator);
    return FigureText(text, 1, separator);
}

bool MinutesSeconds(const std::wstring& text) {
    if (text.empty())
        return true;
    const auto colon = text.find(L':');
    return colon != std::wstring::npos && Digits(std::wstring_view(text).substr(0, colon)) &&
           text.size() - colon - 1 == 2 && Digits(std::wstring_view(text).substr(colon + 1)) &&
           text[colon + 1] <= L'5';
}

// The units from the first byte's bits above the separator's, so that every seed written before
// there were units reads as it did and also tries the others.
Units UnitsOf(const std::uint8_t* data, std::size_t size) {
    const unsigned bits = size > 0 ? data[0] >> 1 : 0;
    return {bits & 1 ? AltitudeUnit::metres : AltitudeUnit::feet,
            bits & 2 ? DistanceUnit::kilometres : DistanceUnit::nauticalMiles,
            bits & 4 ? VerticalUnit::metresPerSecond : VerticalUnit::feetPerMinute};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    const Units units = UnitsOf(data, size);
    const wchar_t separator = input.Separator();
    MapFieldTexts texts;
    DescentCalculator calculator(texts, separator);
    const Field inputs[] = {Field::txtMilesRemaining, Field::txtSpeed, Field::txtAltitudeNow,
                            Field::txtAltitudeTarget};
    // Each input changed in turn, some more than once, as keystrokes would.
    bool minutesWorkedOut = false;
    while (!input.AtEnd()) {
        const Field field = inputs[input.Byte() % 4];
        texts.SetText(field, input.Text());
        calculator.InputChanged(field);
        minutesWorkedOut |= field == Field::txtSpeed || field == Field::txtMilesRemaining;

        Check(Fixed(texts.Text(Field::txtAltitudeRemaining), 0, separator));
        const std::wstring minutes = texts.Text(Field::txtMinutesRemaining);
        // "ERR" only for the division; the window's first "0" until a speed or distance came.
        if (minutesWorkedOut)
            Check(minutes == L"ERR" || Fixed(minutes, 1, separator));
        else
            Check(minutes == L"0");
        const std::wstring rate = texts.Text(Field::txtReqDescentRate);
        Check(rate == L"0" || Fixed(rate, 1, separator)); // "0" until it is first worked out
    }
    const std::wstring angle = input.Text();
    const Profile profile = ProfileFromFields(texts, angle, separator, {}, units);
    const ProfileTexts& figures = profile.texts;
    Check(FigureText(figures.pathAngle, 1, separator));
    Check(RateText(figures.exactRate, units, separator));
    Check(RateText(figures.plannedRate, units, separator) && figures.plannedRate != L"climb");
    Check(FigureText(figures.topOfDescent, 1, separator));
    Check(StartDownIn(figures.startDownIn, units, separator));
    Check(figures.late == figures.startDownIn.starts_with(L"late by "));
    Check(MinutesSeconds(figures.startDownTime));
    return 0;
}
