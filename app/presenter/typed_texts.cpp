// The typed texts and their units: a change of units works from them, and the store keeps them
// beside the texts the boxes show.
#include "app/presenter/typed_texts.h"

#include "app/form/plan_form.h"
#include "calc/number_text.h"
#include "calc/plan_lines.h"
#include "settings/last_settings.h"

#include <cmath>

namespace tarnwick {
namespace {

// A box's unit is the altitude's for the altitudes, the distance's for the speed and the miles.
bool SameUnit(Field input, const Units& a, const Units& b) {
    // Any field but the two altitudes is compared by the distance unit, the outputs too;
    // CarriedOver's switch turns those away afterwards.
    const bool altitude = input == Field::txtAltitudeNow || input == Field::txtAltitudeTarget;
    return altitude ? a.altitude == b.altitude : a.distance == b.distance;
}

// A line reads the same in both when its altitudes and distances do.
bool SameLineUnits(const Units& a, const Units& b) {
    // The vertical unit is left out: a change of it alone leaves a line exactly as typed.
    return a.altitude == b.altitude && a.distance == b.distance;
}

// Units as the store keeps them: a letter for each, "f" or "m", "n" or "k", "f" or "m".
std::wstring CodeOf(const Units& units) {
    // UnitsOfCode reads the letters by position, so their order is fixed: feet, NM and feet per
    // minute give "fnf". No letter may be a comma, which parts the codes in UnitsText.
    return {units.altitude == AltitudeUnit::metres ? L'm' : L'f',
            units.distance == DistanceUnit::kilometres ? L'k' : L'n',
            units.vertical == VerticalUnit::metresPerSecond ? L'm' : L'f'};
}

std::optional<Units> UnitsOfCode(std::wstring_view code) {
    // The length is tested before the letters are indexed; an empty code is refused here too.
    if (code.size() != 3)
        return std::nullopt;
    const auto pick = [](wchar_t c, wchar_t classic, wchar_t metric) -> std::optional<bool> {
        if (c == classic)
            return false;
        if (c == metric)
            return true;
        return std::nullopt;
    };
    const auto altitude = pick(code[0], L'f', L'm');
    const auto distance = pick(code[1], L'n', L'k');
    const auto vertical = pick(code[2], L'f', L'm');
    // These ask whether each letter was known, not which unit it means: a classic unit holds false
    // and still passes. One unknown letter refuses the whole code.
    if (!altitude || !distance || !vertical)
        return std::nullopt;
    return Units{*altitude ? AltitudeUnit::metres : AltitudeUnit::feet,
                 *distance ? DistanceUnit::kilometres : DistanceUnit::nauticalMiles,
                 *vertical ? VerticalUnit::metresPerSecond : VerticalUnit::feetPerMinute};
}

std::wstring StoredKeyOf(const wchar_t* key, const wchar_t* suffix) {
    return std::wstring(key) + suffix;
}

} // namespace

std::optional<std::wstring> CarriedOver(Field input, std::wstring_view text, const Units& from,
                                        const Units& to, wchar_t decimalSeparator) {
    const auto value = ParseNumber(text, decimalSeparator);
    // Nothing returned means "leave the text as it is", for a text that is no finite number as for
    // a unit that did not change.
    if (!value || !std::isfinite(*value) || SameUnit(input, from, to))
        return std::nullopt;
    switch (input) {
    case Field::txtAltitudeNow:
    case Field::txtAltitudeTarget:
        // As the altitude read fills the box: whole, halves to even.
        return FormatWholeHalvesToEven(AltitudeOf(FeetOf(*value, from), to));
    case Field::txtSpeed:
        // The speed goes by the distance unit and is shown whole: 450 kt is 833.4 km/h, so "833".
        return FormatFixed(SpeedOf(KnotsOf(*value, from), to), 0, decimalSeparator);
    case Field::txtMilesRemaining:
        return FormatFixed(DistanceOf(MilesOf(*value, from), to), 0, decimalSeparator);
    default:
        return std::nullopt;
    }
}

std::wstring InputIn(Field input, const TypedText& typed, const Units& units,
                     wchar_t decimalSeparator) {
    // The conversion starts from the typed text and its own units, so roundings never add up: 2000
    // ft shows as 610 m, and back in feet it is 2000 again, not 2001.
    return CarriedOver(input, typed.text, typed.units, units, decimalSeparator)
        .value_or(typed.text);
}

std::vector<TextLine> TypedLines::SplitLines(std::wstring_view text) {
    std::vector<TextLine> lines;
    // With "<=" an empty text still gives one line, so the counts that FromStored compares agree
    // for an empty box.
    for (std::size_t at = 0; at <= text.size();) {
        lines.push_back(LineAt(text, at));
        at = lines.back().Next(at);
    }
    return lines;
}

void TypedLines::Edited(std::wstring_view text, const Units& units) {
    // The old lines are set aside because lines_ is built anew; each can hand its typed text to
    // one new line at most.
    std::vector<Line> before = std::move(lines_);
    std::vector<bool> taken(before.size(), false);
    lines_.clear();
    for (const TextLine& split : SplitLines(text)) {
        // A line starts out as typed now, in the units of the edit, and keeps its own line end.
        Line line{std::wstring(split.line), units, std::wstring(split.line),
                  std::wstring(split.end)};
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The match is with what In last showed, not with what was typed, and goes by text,
            // not by place: a line that moved keeps its origin. Of two lines that show the same,
            // the first takes the first old one, and taken leaves the other for the second.
            if (!taken[i] && before[i].shown == split.line) {
                taken[i] = true;
                line.typed = std::move(before[i].typed);
                line.units = before[i].units;
                break;
            }
        }
        lines_.push_back(std::move(line));
    }
}

std::wstring TypedLines::In(const Units& units, wchar_t decimalSeparator) {
    std::wstring text;
    for (Line& line : lines_) {
        // What is shown is remembered for the next Edited to match against. A text got from here
        // in other units than the box shows would make that edit take converted lines as newly
        // typed.
        line.shown = SameLineUnits(line.units, units)
                         ? line.typed
                         : LineInUnits(line.typed, line.units, units, decimalSeparator);
        text += line.shown;
        text += line.end;
    }
    return text;
}

std::wstring TypedLines::TypedLinesText() const {
    std::wstring text;
    // The lines are joined by "\n" whatever their own ends are; on loading, the ends come from the
    // box's text.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        text += (i > 0 ? L"\n" : L"") + lines_[i].typed;
    return text;
}

std::wstring TypedLines::UnitsText() const {
    std::wstring text;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        text += (i > 0 ? L"," : L"") + CodeOf(lines_[i].units);
    return text;
}

TypedLines TypedLines::FromStored(std::wstring_view text, std::optional<std::wstring> typed,
                                  std::optional<std::wstring> units, const Units& current,
                                  wchar_t decimalSeparator) {
    TypedLines lines;
    // This is also the answer whenever the stored parts are missing or don't fit.
    lines.Edited(text, current); // every line typed as the box shows it, in the stored units
    if (!typed || !units)
        return lines;
    std::vector<std::wstring_view> typedLines;
    for (const TextLine& split : SplitLines(*typed))
        typedLines.push_back(split.line);
    std::vector<std::wstring_view> codes;
    for (std::size_t at = 0; at <= units->size();) {
        // Without a further comma the end is the text's: "fnf,mkm" gives 0 to 3, then 4 to 7, and
        // at becomes 8, which ends the loop.
        const std::size_t end = std::min(units->find(L',', at), units->size());
        codes.push_back(std::wstring_view(*units).substr(at, end - at));
        at = end + 1;
    }
    // Lines, typed texts and codes are paired by position alone, so with unequal counts none of
    // the stored ones is used.
    if (typedLines.size() != lines.lines_.size() || codes.size() != lines.lines_.size())
        return lines;
    for (std::size_t i = 0; i < typedLines.size(); ++i) {
        const std::optional<Units> typedUnits = UnitsOfCode(codes[i]);
        // An unreadable code costs only its own line, which stays as the box shows it.
        if (!typedUnits)
            continue;
        Line& line = lines.lines_[i];
        // The same conversion as In's, so an untouched line compares equal: "10 12000A" in feet
        // and NM gives "18.5 3657.6A" in metric.
        const std::wstring shown =
            SameLineUnits(*typedUnits, current)
                ? std::wstring(typedLines[i])
                : LineInUnits(typedLines[i], *typedUnits, current, decimalSeparator);
        if (shown != line.shown)
            continue; // the box was written since by what knew nothing of it: the box's text holds
        line.typed = std::wstring(typedLines[i]);
        line.units = *typedUnits;
    }
    return lines;
}

TypedText LoadTypedInput(SettingsStore& store, const wchar_t* key, Field input,
                         const std::wstring& shown, const Units& current,
                         wchar_t decimalSeparator) {
    const TypedText asShown{shown, current};
    const auto typed = LoadLastSetting(store, StoredKeyOf(key, kTypedSuffix));
    const auto code = LoadLastSetting(store, StoredKeyOf(key, kTypedUnitsSuffix));
    const std::optional<Units> units = code ? UnitsOfCode(*code) : std::nullopt;
    if (!typed || !units)
        return asShown;
    const TypedText stored{*typed, *units};
    // The stored text counts only while it still leads to what the box shows: 2000 ft stands
    // behind "610" in metres, but not behind "700", which is then taken as typed in metres.
    return InputIn(input, stored, current, decimalSeparator) == shown ? stored : asShown;
}

void SaveTypedInput(SettingsStore& store, const wchar_t* key, const TypedText& typed) {
    // Text and units are two settings, and loading needs both: if either is missing, the shown
    // text is used.
    SaveLastSetting(store, StoredKeyOf(key, kTypedSuffix), typed.text);
    SaveLastSetting(store, StoredKeyOf(key, kTypedUnitsSuffix), CodeOf(typed.units));
}

TypedLines LoadTypedLines(SettingsStore& store, std::wstring_view shown, const Units& current,
                          wchar_t decimalSeparator) {
    const auto load = [&store](const wchar_t* suffix) {
        return store.Load(kSettingsApplication, kPlanSection,
                          StoredKeyOf(kPlanConstraintsKey, suffix));
    };
    return TypedLines::FromStored(shown, load(kTypedSuffix), load(kTypedUnitsSuffix), current,
                                  decimalSeparator);
}

void SaveTypedLines(SettingsStore& store, const TypedLines& lines) {
    // The keys must be those LoadTypedLines reads. The box's shown text, against which loading
    // checks these, is not written here.
    store.Save(kSettingsApplication, kPlanSection, StoredKeyOf(kPlanConstraintsKey, kTypedSuffix),
               lines.TypedLinesText());
    store.Save(kSettingsApplication, kPlanSection,
               StoredKeyOf(kPlanConstraintsKey, kTypedUnitsSuffix), lines.UnitsText());
}

} // namespace tarnwick
