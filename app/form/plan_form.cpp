// The descent plan window's design table, its layout, its settings and its plan.
#include "app/form/plan_form.h"

#include "base/window_place.h"
#include "calc/number_text.h"
#include "calc/plan_lines.h"
#include "settings/last_settings.h"

#include <algorithm>
#include <iterator>

namespace tarnwick {
namespace {

using C = PlanControlId;
using K = ControlKind;
using N = ControlNote;
using G = PlanGrowth;

// clang-format off
constexpr ControlDesign kPlanControls[] = {
//   Name                                        Kind             Caption or text                  Left  Top   Width Height Notes
    {C::lblConstraints, L"lblConstraints",       K::Label,        L"&Constraints",                  120,  120, 3000,  255},
    {C::txtConstraints, L"txtConstraints",       K::MultiLineBox, L"",                              120,  390, 8640, 1110, N::Input},
    {C::chkSlowDown, L"chkSlowDown",             K::CheckBox,     L"&Slow to 250 kt at 10,000 ft",  120, 1620, 8640,  285},
    {C::lstPlan, L"lstPlan",                     K::List,         L"",                              120, 2010, 8640, 1560},
    {C::picProfile, L"picProfile",               K::Picture,      L"Descent profile",               120, 3690, 8640, 1260},
    {C::lblTopOfDescent, L"lblTopOfDescent",     K::Label,        L"Top of descent (NM)",           120, 5100, 3000,  255, N::RightAligned},
    {C::txtTopOfDescent, L"txtTopOfDescent",     K::TextBox,      L"",                             3240, 5100, 5520,  285, N::ReadOnly},
    {C::lblStartDownIn, L"lblStartDownIn",       K::Label,        L"Start down in (NM)",            120, 5460, 3000,  255, N::RightAligned},
    {C::txtStartDownIn, L"txtStartDownIn",       K::TextBox,      L"",                             3240, 5460, 5520,  285, N::ReadOnly},
    {C::lblStartDownTime, L"lblStartDownTime",   K::Label,        L"Start down in (min:s)",         120, 5820, 3000,  255, N::RightAligned},
    {C::txtStartDownTime, L"txtStartDownTime",   K::TextBox,      L"",                             3240, 5820, 5520,  285, N::ReadOnly},
    {C::lblAbovePath, L"lblAbovePath",           K::Label,        L"Above path (ft)",               120, 6180, 3000,  255, N::RightAligned},
    {C::txtAbovePath, L"txtAbovePath",           K::TextBox,      L"",                             3240, 6180, 5520,  285, N::ReadOnly},
    {C::lblRateOnPath, L"lblRateOnPath",         K::Label,        L"Rate on path (ft/min)",         120, 6540, 3000,  255, N::RightAligned},
    {C::txtRateOnPath, L"txtRateOnPath",         K::TextBox,      L"",                             3240, 6540, 5520,  285, N::ReadOnly},
    {C::lblNextConstraint, L"lblNextConstraint", K::Label,        L"Next constraint",               120, 6900, 3000,  255, N::RightAligned},
    {C::txtNextConstraint, L"txtNextConstraint", K::TextBox,      L"",                             3240, 6900, 5520,  285, N::ReadOnly},
    {C::lblRateToNext, L"lblRateToNext",         K::Label,        L"Rate to next (ft/min)",         120, 7260, 3000,  255, N::RightAligned},
    {C::txtRateToNext, L"txtRateToNext",         K::TextBox,      L"",                             3240, 7260, 5520,  285, N::ReadOnly},
    {C::lblAngleToNext, L"lblAngleToNext",       K::Label,        L"Angle to next (\u00B0)",        120, 7620, 3000,  255, N::RightAligned},
    {C::txtAngleToNext, L"txtAngleToNext",       K::TextBox,      L"",                             3240, 7620, 5520,  285, N::ReadOnly},
    // Two lines high: a line not understood says what is wrong with it.
    {C::lblStatus, L"lblStatus",                 K::Label,        L"",                              120, 8025, 8640,  510, N::StatusLines},
};

// How each control follows the window's size, in the design table's order.
struct ControlGrowth {
    PlanControlId id;
    PlanGrowth growth;
};
// PlanGrowthOf indexes this table straight from a control's id and never searches it, so an
// entry's position matters as much as its id. InIdOrder checks both at compile time.
constexpr ControlGrowth kPlanGrowth[] = {
    {C::lblConstraints, G::None},        {C::txtConstraints, G::Wide},
    {C::chkSlowDown, G::Wide},           {C::lstPlan, G::List},
    {C::picProfile, G::Picture},
    {C::lblTopOfDescent, G::Foot},       {C::txtTopOfDescent, G::FootWide},
    {C::lblStartDownIn, G::Foot},        {C::txtStartDownIn, G::FootWide},
    {C::lblStartDownTime, G::Foot},      {C::txtStartDownTime, G::FootWide},
    {C::lblAbovePath, G::Foot},          {C::txtAbovePath, G::FootWide},
    {C::lblRateOnPath, G::Foot},         {C::txtRateOnPath, G::FootWide},
    {C::lblNextConstraint, G::Foot},     {C::txtNextConstraint, G::FootWide},
    {C::lblRateToNext, G::Foot},         {C::txtRateToNext, G::FootWide},
    {C::lblAngleToNext, G::Foot},        {C::txtAngleToNext, G::FootWide},
    {C::lblStatus, G::FootWide},
};

// A fix's name is up to 12 letters; the slow-down's miles hold two distances; the notes may be
// as long as the reason a constraint cannot be met, so they keep a least width instead.
constexpr PlanColumnDesign kPlanColumns[] = {
//   Heading       Least Right  Text                  Longest texts
    {L"Fix",           0, false, &PlanRow::fix,        {L"ABCDEFGHIJKL", L"slow-down", nullptr}},
    {L"NM",            0, true,  &PlanRow::miles,      {L"142.0 to 122.0", nullptr, nullptr}},
    {L"Constraint",    0, false, &PlanRow::constraint, {L"between 25000 and 28000",
                                                        L"between 11000 and 13000",
                                                        L"at or above 15000"}},
    {L"Path (ft)",     0, true,  &PlanRow::path,       {L"37000", nullptr, nullptr}},
    {L"Note",       1500, false, &PlanRow::note,       {L"binds; down again at 37.7", nullptr, nullptr}},
};
// clang-format on

constexpr PlanOutput kPlanOutputs[] = {
    {C::txtTopOfDescent, &PlanTexts::topOfDescent},
    {C::txtStartDownIn, &PlanTexts::startDownIn},
    {C::txtStartDownTime, &PlanTexts::startDownTime},
    {C::txtAbovePath, &PlanTexts::abovePath},
    {C::txtRateOnPath, &PlanTexts::rateOnPath},
    {C::txtNextConstraint, &PlanTexts::nextConstraint},
    {C::txtRateToNext, &PlanTexts::rateToNext},
    {C::txtAngleToNext, &PlanTexts::angleToNext},
};

// The count in the header is written by hand, so a new control needs its id, its row here, its
// growth entry and a higher count together.
static_assert(std::size(kPlanControls) == kPlanControlCount);

// Both tables in the ids' order, so that a control's index finds its design and its growth.
constexpr bool InIdOrder() {
    // Compared first because the loop runs over the design table's length and reads the growth
    // table with the same index.
    if (std::size(kPlanGrowth) != std::size(kPlanControls))
        return false;
    for (std::size_t i = 0; i < std::size(kPlanControls); ++i) {
        // An index is the id less that of lblConstraints: picProfile is 104, so it must stand at
        // index 4, the fifth row, in both tables. Swapping two rows in either one stops the build.
        if (PlanControlIndex(kPlanGrowth[i].id) != i || kPlanControls[i].id != kPlanGrowth[i].id)
            return false;
    }
    return true;
}
static_assert(InIdOrder());

// An absent value stays distinct from an empty one here; each caller picks its own default.
std::optional<std::wstring> Load(SettingsStore& store, const wchar_t* key) {
    return store.Load(kSettingsApplication, kPlanSection, key);
}

void Save(SettingsStore& store, const wchar_t* key, const std::wstring& value) {
    // A store that cannot take it changes nothing for the user: the window still shows it.
    store.Save(kSettingsApplication, kPlanSection, key, value);
}

// A whole number of pixels as stored: an optional minus and up to seven digits, nothing else.
std::optional<int> StoredPixels(const std::optional<std::wstring>& text) {
    // An absent value and an empty one give the same answer, and the test also makes reading the
    // first character below valid.
    if (!text || text->empty())
        return std::nullopt;
    const bool negative = (*text)[0] == L'-';
    const std::size_t first = negative ? 1 : 0;
    // A lone minus has no digits left and is refused. Seven digits at most keep the value to
    // 9,999,999, so neither the multiplication below nor the sum of a stored edge and a stored
    // size in LoadPlanPlace can overflow an int.
    if (text->size() == first || text->size() - first > 7)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = first; i < text->size(); ++i) {
        const wchar_t c = (*text)[i];
        if (c < L'0' || c > L'9')
            return std::nullopt;
        // "-120" starts at its second character and goes 1, 12, 120; the sign is put on only at
        // the end.
        value = value * 10 + (c - L'0');
    }
    return negative ? -value : value;
}

} // namespace

// The table is static, so the span stays valid for the whole run. The same holds for PlanColumns
// and PlanOutputs.
std::span<const ControlDesign> PlanControls() {
    return kPlanControls;
}

const ControlDesign& PlanDesign(PlanControlId id) {
    const std::size_t index = PlanControlIndex(id);
    // The index is unsigned, so an id below lblConstraints wraps round to a huge number and the
    // one comparison catches ids on either side. Such an id gets the first control's design, since
    // a reference has to refer to something.
    return kPlanControls[index < std::size(kPlanControls) ? index : 0];
}

PlanGrowth PlanGrowthOf(PlanControlId id) {
    const std::size_t index = PlanControlIndex(id);
    // An id outside the table does not grow, so its control stays where it was designed.
    return index < std::size(kPlanGrowth) ? kPlanGrowth[index].growth : G::None;
}

std::span<const PlanColumnDesign> PlanColumns() {
    return kPlanColumns;
}

std::span<const PlanOutput> PlanOutputs() {
    return kPlanOutputs;
}

PixelSize PlanClientSize(unsigned dpi) {
    return {TwipsToPixels(kPlanClientWidthTwips, dpi), TwipsToPixels(kPlanClientHeightTwips, dpi)};
}

// Works out the designed rectangle at this dpi first, then adds the extra pixels of the client
// area according to the control's growth. Nothing depends on a control's earlier position, so
// repeated resizing adds up no rounding error.
PixelRect PlanControlRect(const ControlDesign& control, PixelSize client, unsigned dpi) {
    const PixelSize designed = PlanClientSize(dpi);
    // Held at zero so that a client area smaller than designed never shrinks a control or pulls it
    // up over its neighbours.
    const int wider = std::max(0, client.width - designed.width);
    const int taller = std::max(0, client.height - designed.height);
    // An odd pixel goes to the picture. With 101 extra pixels at 96 dpi the list's bottom goes
    // from 238 to 288, and the picture from 246-330 to 296-431: the list gains 50, the picture 51,
    // and the gap of 8 between them stays.
    const int listShare = taller / 2;
    const int x = TwipsToPixels(control.left, dpi);
    const int y = TwipsToPixels(control.top, dpi);
    PixelRect rect{x, y, x + TwipsToPixels(control.width, dpi),
                   y + TwipsToPixels(control.height, dpi)};
    const auto moveDown = [&rect](int by) {
        rect.top += by;
        rect.bottom += by;
    };
    switch (PlanGrowthOf(control.id.As<PlanControlId>())) {
    case G::None:
        break;
    case G::Wide:
        rect.right += wider;
        break;
    case G::List:
        rect.right += wider;
        rect.bottom += listShare;
        break;
    case G::Picture:
        rect.right += wider;
        rect.top += listShare;
        // The bottom moves by the whole extra height while the top moves by the list's share, so
        // the picture grows by the difference and keeps its distance from the controls below,
        // which move by the whole too.
        rect.bottom += taller;
        break;
    case G::Foot:
        moveDown(taller);
        break;
    case G::FootWide:
        rect.right += wider;
        moveDown(taller);
        break;
    }
    return rect;
}

// At 96 dpi the Note column's least width of 1500 twips is 100 pixels: a widest text of 70 needs
// 86 with its margins and gets 100, one of 90 gets 106. The least width already counts the
// margins, which are added to the text alone.
int PlanColumnNeed(const PlanColumnDesign& column, int widestText, unsigned dpi) {
    return std::max(TwipsToPixels(column.leastWidth, dpi),
                    widestText + ScaleFrom96Dpi(kPlanColumnMarginAt96, dpi));
}

std::vector<int> SharePlanColumns(std::span<const int> needs, int room) {
    std::vector<int> widths(needs.begin(), needs.end());
    // Without columns there is nothing to share, and the division by their count below would be by
    // zero.
    if (widths.empty())
        return widths;
    int spare = room;
    for (const int need : needs)
        spare -= need;
    // Past this point the spare is positive, so the quotient and remainder below are never
    // negative and no column falls under its need.
    if (spare <= 0)
        return widths;
    const int count = static_cast<int>(widths.size());
    // Needs of 50, 70 and 30 in a room of 200 leave 50 spare: 16 each and 2 over, which go to the
    // first two. The widths 67, 87 and 46 fill the room exactly.
    for (int i = 0; i < count; ++i)
        widths[i] += spare / count + (i < spare % count ? 1 : 0);
    return widths;
}

PixelRect DefaultPlanPlace(PixelRect mainFrame, PixelSize frameSize, PixelRect workArea) {
    return PlaceBeside(mainFrame, frameSize, workArea);
}

PixelRect PlanWindowPlace(std::optional<PixelRect> remembered, PixelRect mainFrame, PixelSize least,
                          PixelRect workArea) {
    if (!remembered)
        return DefaultPlanPlace(mainFrame, least, workArea);
    // Never smaller than designed, as a window sized by hand: a place left by an earlier,
    // smaller design would hide the status line under the frame.
    const PixelRect place{remembered->left, remembered->top,
                          remembered->left + std::max(remembered->Width(), least.width),
                          remembered->top + std::max(remembered->Height(), least.height)};
    // Tested on the enlarged place, not the remembered one, because growing to the least size
    // moves the right and bottom edges and may bring the window over the main one.
    return Overlap(place, mainFrame)
               ? DefaultPlanPlace(mainFrame, {place.Width(), place.Height()}, workArea)
               : place;
}

KeptConstraints KeepWithinLimit(std::wstring_view text) {
    const auto limit = static_cast<std::size_t>(kPlanConstraintsLimit);
    // A text of exactly the limit is kept whole and not marked as cut.
    if (text.size() <= limit)
        return {std::wstring(text), false};
    // The last line end that leaves its line whole within the limit; a CR LF counts from its CR.
    std::size_t end = text.find_last_of(kLineEnds, limit);
    // The search includes the character at the limit itself, since a line end there leaves exactly
    // that many characters before it. When it finds the LF of a pair, stepping back keeps a stray
    // CR off the end of the kept text.
    if (end != std::wstring_view::npos && end > 0 && text[end] == L'\n' && text[end - 1] == L'\r')
        --end;
    if (end == std::wstring_view::npos)
        end = limit; // one line longer than the limit: as much of it as fits
    // The line end at the cut is dropped too, so the kept text ends with its last line's own
    // characters.
    return {std::wstring(text.substr(0, end)), true};
}

std::wstring PlanStatusLine(const std::wstring& status, bool cut) {
    if (!cut)
        return status;
    return status.empty() ? std::wstring(kPlanCutNote) : status + L" \u2014 " + kPlanCutNote;
}

// Only a stored "1" turns an option on; an absent value or any other text leaves it off. Nothing
// is written back, so a text cut here stays at its full length in the store until it is saved
// again.
PlanSettings LoadPlanSettings(SettingsStore& store) {
    PlanSettings settings;
    settings.shown = Load(store, kPlanShownKey).value_or(L"") == L"1";
    // The view passed in refers to a temporary string that lives only to the end of this
    // statement; that is enough, because KeepWithinLimit returns its own copy.
    KeptConstraints kept = KeepWithinLimit(Load(store, kPlanConstraintsKey).value_or(L""));
    settings.constraints = std::move(kept.text);
    settings.constraintsCut = kept.cut;
    settings.slowDown = Load(store, kPlanSlowDownKey).value_or(L"") == L"1";
    return settings;
}

std::optional<PixelRect> LoadPlanPlace(SettingsStore& store) {
    const auto left = StoredPixels(Load(store, kPlanLeftKey));
    const auto top = StoredPixels(Load(store, kPlanTopKey));
    const auto width = StoredPixels(Load(store, kPlanWidthKey));
    const auto height = StoredPixels(Load(store, kPlanHeightKey));
    // One missing or malformed number discards the whole place. Left and top may be negative, as
    // on a monitor to the left of or above the primary one, but a size must be positive.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return PixelRect{*left, *top, *left + *width, *top + *height};
}

void SavePlanShown(SettingsStore& store, bool shown) {
    Save(store, kPlanShownKey, shown ? L"1" : L"0");
}

// Stores the size rather than the right and bottom edges, to match what LoadPlanPlace adds back
// together. The numbers must stay plain digits with an optional minus, since StoredPixels refuses
// anything else, a group separator included.
void SavePlanPlace(SettingsStore& store, const PixelRect& frame) {
    Save(store, kPlanLeftKey, FormatWhole(frame.left));
    Save(store, kPlanTopKey, FormatWhole(frame.top));
    Save(store, kPlanWidthKey, FormatWhole(frame.Width()));
    Save(store, kPlanHeightKey, FormatWhole(frame.Height()));
}

// Stores the text as given; the limit is applied when LoadPlanSettings reads it back.
void SavePlanConstraints(SettingsStore& store, const std::wstring& constraints) {
    Save(store, kPlanConstraintsKey, constraints);
}

void SavePlanSlowDown(SettingsStore& store, bool slowDown) {
    Save(store, kPlanSlowDownKey, slowDown ? L"1" : L"0");
}

} // namespace tarnwick
