// The stand-in's value boxes: the table of what each box edits, how a text becomes a served value,
// and the note that says what is served.
#include "tools/standin/standin_form.h"

#include "calc/number_text.h"
#include "tools/standin/module_facts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace tarnwick::standin {
namespace {

// Builds the window's value boxes and keeps them and ServedValues in step both ways. Create lays
// out a row per entry of kBoxes, and Refresh writes the served values into the boxes. An edit
// comes back through OnCommand to Take, which parses the text and stores it or leaves the old
// number standing. Both directions share filling_, which tells the form's own writes from a
// person's typing, and the control ids, since a box's enum value is its edit's id and its note
// lies kNoteOffset above that.
enum class Kind { Knots, Metres, Text, GroundKnots, FeetPerMinute };

struct BoxDesign {
    FormBox box;
    const char* label;
    Kind kind;
};

// The order here is the order of the rows, and the count sets the window's height and the place of
// the fly box. A new entry also needs a case in NumberOf or TextOf.
constexpr std::array<BoxDesign, 9> kBoxes{{
    {FormBox::IndicatedKnots, "Indicated airspeed, knots:", Kind::Knots},
    {FormBox::TrueKnots, "True airspeed, knots:", Kind::Knots},
    {FormBox::AltitudeMetres, "Altitude, whole metres:", Kind::Metres},
    {FormBox::Dme1Distance, "DME 1 distance, text:", Kind::Text},
    {FormBox::Dme1Speed, "DME 1 speed, text:", Kind::Text},
    {FormBox::Dme2Distance, "DME 2 distance, text:", Kind::Text},
    {FormBox::Dme2Speed, "DME 2 speed, text:", Kind::Text},
    {FormBox::GroundKnots, "Ground speed, knots:", Kind::GroundKnots},
    {FormBox::VerticalFeetPerMinute, "Vertical speed, ft/min:", Kind::FeetPerMinute},
}};

constexpr int kMargin = 12;
constexpr int kHeaderHeight = 48;
constexpr int kRowHeight = 28;
constexpr int kLabelWidth = 170;
constexpr int kEditWidth = 80;
constexpr int kNoteWidth = 250;
constexpr int kControlHeight = 22;

const BoxDesign* Find(int id) {
    for (const BoxDesign& design : kBoxes)
        if (static_cast<int>(design.box) == id)
            return &design;
    return nullptr;
}

// Null marks a text box. Callers then dereference TextOf without a check, so a box must be known
// to one of the two.
std::int32_t* NumberOf(ServedValues& values, FormBox box) {
    switch (box) {
    case FormBox::IndicatedKnots:
        return &values.indicatedAirspeed;
    case FormBox::TrueKnots:
        return &values.trueAirspeed;
    case FormBox::AltitudeMetres:
        return &values.altitudeMetres;
    case FormBox::GroundKnots:
        return &values.groundSpeed;
    case FormBox::VerticalFeetPerMinute:
        return &values.verticalSpeed;
    default:
        return nullptr;
    }
}

std::array<char, 5>* TextOf(ServedValues& values, FormBox box) {
    switch (box) {
    case FormBox::Dme1Distance:
        return &values.dme1Distance;
    case FormBox::Dme1Speed:
        return &values.dme1Speed;
    case FormBox::Dme2Distance:
        return &values.dme2Distance;
    case FormBox::Dme2Speed:
        return &values.dme2Speed;
    default:
        return nullptr;
    }
}

// A person may type either decimal separator.
std::optional<double> ParseTyped(const std::string& typed) {
    const std::wstring text(typed.begin(), typed.end());
    // The point is tried first; the comma counts just for a text that the first reading refuses.
    if (auto number = ParseNumber(text, L'.'))
        return number;
    return ParseNumber(text, L',');
}

// What the module serves for a typed text, or nothing when it is no such number.
std::optional<std::int32_t> Served(Kind kind, const std::string& typed) {
    const auto number = ParseTyped(typed);
    if (!number)
        return std::nullopt;
    double served = *number;
    // Knots are rounded to the nearest 1/128: 250.3 * 128 is 32038.4, served as 32038. The limits
    // on the next two kinds keep the scaled result within its integer type, and a number beyond
    // them falls through to the last branch and is refused. Ground speeds above about 63,697 knots
    // turn negative here, which Shown undoes by casting back to unsigned.
    if (kind == Kind::Knots)
        served = std::nearbyint(*number * 128);
    else if (kind == Kind::GroundKnots && *number >= 0 && *number < 100000)
        served = static_cast<std::int32_t>(HeldFromKnots(*number));
    else if (kind == Kind::FeetPerMinute && std::fabs(*number) < 1e6)
        served = HeldFromFeetPerMinute(*number);
    else if (kind != Kind::Metres)
        return std::nullopt;
    // The whole-number test matters for metres, where 3048.5 is refused and not rounded. The range
    // must be checked before the cast, since converting a double that does not fit is undefined.
    if (served != std::floor(served) || served < std::numeric_limits<std::int32_t>::min() ||
        served > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(served);
}

// Ten digits show a step of 1/128 knot in full, as in 250.0078125. The two converted speeds are
// shown whole, which hides the rounding of the held value: 1000 ft/min is held as 1300, about
// 999.6, and still shows as 1000.
std::string Shown(Kind kind, std::int32_t value) {
    char text[32];
    if (kind == Kind::Knots)
        std::snprintf(text, sizeof text, "%.10g", value / 128.0);
    else if (kind == Kind::GroundKnots)
        std::snprintf(text, sizeof text, "%.0f", KnotsFromHeld(static_cast<std::uint32_t>(value)));
    else if (kind == Kind::FeetPerMinute)
        std::snprintf(text, sizeof text, "%.0f", FeetPerMinuteFromHeld(value));
    else
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return text;
}

std::string ServedNote(Kind kind, std::int32_t value) {
    char note[64];
    if (kind == Kind::Knots)
        std::snprintf(note, sizeof note, "served as %d (knots x 128)", static_cast<int>(value));
    else if (kind == Kind::GroundKnots)
        std::snprintf(note, sizeof note, "served as %d (m/s x 65536)", static_cast<int>(value));
    else if (kind == Kind::FeetPerMinute)
        std::snprintf(note, sizeof note, "served as %d (m/s x 256)", static_cast<int>(value));
    else
        std::snprintf(note, sizeof note, "served as %d m", static_cast<int>(value));
    return note;
}

std::string BoxText(HWND box) {
    std::array<char, 64> text{};
    // At most 63 characters are read, and the zeroed array leaves an empty string if the call
    // fails.
    GetWindowTextA(box, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// For a child window the menu argument carries the control's id, by which GetDlgItem and
// WM_COMMAND know it. The rectangle holds edges, so width and height are taken as differences.
// Null means that the control could not be made.
HWND Child(HWND parent, const char* className, const char* text, DWORD style, int id, RECT place) {
    const DWORD exStyle = std::string_view(className) == "EDIT" ? WS_EX_CLIENTEDGE : 0;
    HWND child =
        CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    // Without this the control would draw in the old system font.
    if (child != nullptr)
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     FALSE);
    return child;
}

RECT Place(int x, int y, int width, int height = kControlHeight) {
    return {x, y, x + width, y + height};
}

void SetNote(HWND parent, FormBox box, const std::string& note) {
    SetDlgItemTextA(parent, static_cast<int>(box) + kNoteOffset, note.c_str());
}

// The box shows the value served now.
void FillBox(HWND parent, ServedValues& values, const BoxDesign& design) {
    HWND edit = GetDlgItem(parent, static_cast<int>(design.box));
    std::string shown;
    if (const std::int32_t* number = NumberOf(values, design.box)) {
        shown = Shown(design.kind, *number);
        SetNote(parent, design.box, ServedNote(design.kind, *number));
    } else {
        const std::array<char, 5>& text = *TextOf(values, design.box);
        // The length is bounded by the field, because five characters leave no room for a
        // terminating zero.
        shown.assign(text.data(), strnlen(text.data(), text.size()));
    }
    // Setting the text again would throw the caret back to the start and drop the selection, so a
    // box that already shows the value is left alone.
    if (BoxText(edit) != shown)
        SetWindowTextA(edit, shown.c_str());
}

bool CreateRow(HWND parent, ServedValues& values, const BoxDesign& design, int y) {
    const int id = static_cast<int>(design.box);
    const int editX = kMargin + kLabelWidth;
    // Labels share the id -1, as nothing looks them up later.
    if (!Child(parent, "STATIC", design.label, 0, -1, Place(kMargin, y + 3, kLabelWidth)))
        return false;
    HWND edit =
        Child(parent, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, id, Place(editX, y, kEditWidth));
    if (edit == nullptr || !Child(parent, "STATIC", "", 0, id + kNoteOffset,
                                  Place(editX + kEditWidth + kMargin, y + 3, kNoteWidth)))
        return false;
    if (NumberOf(values, design.box) == nullptr) {
        // The limit holds for typing and matches the five bytes of the field.
        SendMessageA(edit, EM_LIMITTEXT, TextOf(values, design.box)->size(), 0);
        SetNote(parent, design.box, "up to 5 characters, as the simulator writes them");
    }
    // This comes after the note control is made, because filling a number box writes its note too.
    FillBox(parent, values, design);
    return true;
}

} // namespace

SIZE StandinForm::ClientSize() {
    // The three margins stand left of the label, between edit and note, and right of the note: 36
    // + 170 + 80 + 250 is 536. The extra row in the height is for the fly box: 48 + 28 * 10 + 12
    // is 340.
    return {kMargin * 3 + kLabelWidth + kEditWidth + kNoteWidth,
            kHeaderHeight + kRowHeight * (static_cast<int>(kBoxes.size()) + 1) + kMargin};
}

bool StandinForm::Create(HWND parent, const std::string& windowClass) {
    parent_ = parent;
    const std::string header = "Serving simulator values as " + windowClass +
                               ". Change a value here, then read it in Tarnwick.\r\n"
                               "Close this window to stop.";
    if (!Child(parent, "STATIC", header.c_str(), 0, -1,
               Place(kMargin, kMargin / 2, ClientSize().cx - 2 * kMargin, kHeaderHeight - kMargin)))
        return false;
    // Filling the new boxes raises EN_CHANGE before Create returns, so the flag must already be
    // up.
    filling_ = true;
    bool made = true;
    // Stops at the first row that fails; the flag is still cleared below, and Create returns
    // false.
    for (std::size_t row = 0; row < kBoxes.size() && made; ++row)
        made = CreateRow(parent, values_, kBoxes[row],
                         kHeaderHeight + kRowHeight * static_cast<int>(row));
    filling_ = false;
    const int flyTop = kHeaderHeight + kRowHeight * static_cast<int>(kBoxes.size());
    return made && Child(parent, "BUTTON", "Fly towards DME 1 at the ground and vertical speed",
                         WS_TABSTOP | BS_AUTOCHECKBOX, kFlyBox,
                         Place(kMargin, flyTop, ClientSize().cx - 2 * kMargin)) != nullptr;
}

void StandinForm::Refresh() {
    // SetWindowTextA sends EN_CHANGE while it runs. Without the flag Take would read the rounded
    // text back into the value: a ground speed held as 15171000 shows as 450 and would turn into
    // 15171584.
    filling_ = true;
    for (const BoxDesign& design : kBoxes)
        FillBox(parent_, values_, design);
    filling_ = false;
}

bool StandinForm::OnCommand(int id, int notification) {
    // False tells the caller that the id is not a value box's. For a value box the answer is true
    // even when the notification needs nothing done.
    const BoxDesign* design = Find(id);
    if (design == nullptr)
        return false;
    if (notification == EN_CHANGE && !filling_)
        Take(design->box);
    else if (notification == EN_SETFOCUS) // Tab into a box to type over its value
        SendDlgItemMessageA(parent_, id, EM_SETSEL, 0, -1);
    return true;
}

// Runs at each change of the text, so it also meets half-typed numbers. The box itself is not
// rewritten, which leaves the person's text and caret as they are.
void StandinForm::Take(FormBox box) {
    const BoxDesign& design = *Find(static_cast<int>(box));
    const std::string typed = BoxText(GetDlgItem(parent_, static_cast<int>(box)));
    if (std::int32_t* number = NumberOf(values_, box)) {
        if (const auto served = Served(design.kind, typed)) {
            *number = *served;
            // The note gives the number as stored, which shows any rounding while the box still
            // holds the typed text.
            SetNote(parent_, box, ServedNote(design.kind, *served));
        } else {
            const char* problem =
                design.kind == Kind::Metres ? "not a whole number" : "not a number";
            // The old value stays served, and the note says so. The parentheses make a std::string
            // first, as two plain character pointers cannot be added.
            SetNote(parent_, box, problem + (": still " + ServedNote(design.kind, *number)));
        }
        return;
    }
    std::array<char, 5>& text = *TextOf(values_, box);
    // Zeroing first clears what a longer text left behind: 8.5 typed over 25.0 is stored as three
    // characters and two zeros. The copy stops at five characters and adds no terminator.
    text.fill(0);
    typed.copy(text.data(), text.size());
}

} // namespace tarnwick::standin
