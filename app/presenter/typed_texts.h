// What the pilot typed, kept with the units it was typed in until it is edited: every change of
// units works from it, so that nothing typed is ever read in units it was not typed in, and a
// change and back gives back exactly what was typed. The four inputs and each of the plan's
// lines keep theirs, and the store keeps them too, so that a restart changes nothing.
#pragma once

#include "calc/field_texts.h"
#include "calc/plan_lines.h"
#include "calc/units.h"
#include "settings/settings_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct TypedText {
    std::wstring text;
    Units units;
    bool operator==(const TypedText&) const = default;
};

// A classic input's text carried over from `from` to `to`, rounded as a read into its box is:
// the altitudes to whole feet or metres (halves to even), the speed to whole knots or km/h and
// the miles to whole NM or km (halves away from zero). Nothing where it stays as typed: a text
// that is no number, or a box whose unit did not change.
std::optional<std::wstring> CarriedOver(Field input, std::wstring_view text, const Units& from,
                                        const Units& to, wchar_t decimalSeparator);

// A classic input's text in `units`: as typed where its unit is the one it was typed in, else
// carried over from that.
std::wstring InputIn(Field input, const TypedText& typed, const Units& units,
                     wchar_t decimalSeparator);

// The plan's lines, each as typed, in the units it was typed in, and as the box shows it.
class TypedLines {
public:
    // The box's text after an edit, or set from outside: a line that reads as the box last
    // showed it keeps what it was typed as; any other is typed now, in `units`.
    void Edited(std::wstring_view text, const Units& units);
    // The box's text in `units`, each line as typed where it was typed in them; the box is to
    // show it from now on.
    std::wstring In(const Units& units, wchar_t decimalSeparator);

    // For the store: the lines as typed, one a line, and the units of each.
    std::wstring TypedLinesText() const;
    std::wstring UnitsText() const;
    // From the store: the box's text, and what was typed where it still reads so; the store of
    // an earlier version has only the text, typed in the units stored.
    static TypedLines FromStored(std::wstring_view text, std::optional<std::wstring> typed,
                                 std::optional<std::wstring> units, const Units& current,
                                 wchar_t decimalSeparator);

private:
    struct Line {
        std::wstring typed;
        Units units;
        std::wstring shown;
        std::wstring end; // what ends it in the box: "\r\n", or nothing for the last
    };
    static std::vector<TextLine> SplitLines(std::wstring_view text);
    std::vector<Line> lines_;
};

// The store's keys beside each input's and beside the lines'.
inline constexpr wchar_t kTypedSuffix[] = L"typed";
inline constexpr wchar_t kTypedUnitsSuffix[] = L"typedunits";

// An input's typed text and units as the store keeps them beside its shown text, under `key`;
// what the store cannot give, or no longer agrees with the box, is the box's text in `current`.
TypedText LoadTypedInput(SettingsStore& store, const wchar_t* key, Field input,
                         const std::wstring& shown, const Units& current, wchar_t decimalSeparator);
void SaveTypedInput(SettingsStore& store, const wchar_t* key, const TypedText& typed);

TypedLines LoadTypedLines(SettingsStore& store, std::wstring_view shown, const Units& current,
                          wchar_t decimalSeparator);
void SaveTypedLines(SettingsStore& store, const TypedLines& lines);

} // namespace tarnwick
