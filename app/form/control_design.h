// The words every window's design table is written in: a control's id, kind, note, caption and
// place in twips.
#pragma once

#include <type_traits>

namespace tarnwick {

// A window's own enum of control ids.
template <typename Id>
concept ControlIdEnum = std::is_enum_v<Id>;

// A control's id as its window names it (ControlId, PlanControlId), held as the int Windows
// keeps for it, so that one table type serves every window. 0 is no control.
class DesignId {
public:
    constexpr DesignId() = default;
    template <ControlIdEnum Id>
    constexpr DesignId(Id id) : value_(static_cast<int>(id)) { // implicit: tables read as ids
        static_assert(std::is_same_v<std::underlying_type_t<Id>, int>);
    }

    constexpr int Value() const { return value_; }
    // The id in its window's own terms.
    template <ControlIdEnum Id>
    constexpr Id As() const {
        return static_cast<Id>(value_);
    }
    friend constexpr bool operator==(DesignId, DesignId) = default;

private:
    int value_ = 0;
};

enum class ControlKind {
    Label,
    TextBox,
    MultiLineBox, // many lines, Enter starts a new one, none wrapped however narrow the box
    Button,
    Frame,
    Option,
    CheckBox,
    List,    // rows in a report, a column each
    Picture, // a picture of the program's own, no tab stop
};

enum class ControlNote {
    None,
    RightAligned,
    Input,
    Output,      // disabled: shown greyed, takes no focus, cannot be edited
    Selected,    // the option selected at start
    ReadOnly,    // a figure: shown plainly, selectable and reached by Tab, cannot be edited
    Status,      // a line of the status: one line, cut with an ellipsis where it does not fit
    StatusLines, // the status in lines of words: wrapped, ampersands shown as they are
};

struct ControlDesign {
    DesignId id;
    const wchar_t* name;
    ControlKind kind;
    const wchar_t* caption;
    int left;   // twips from the client area's left, or from the frame's for an option
    int top;    // twips, likewise
    int width;  // twips
    int height; // twips
    ControlNote note = ControlNote::None;
    DesignId frame = {}; // the frame an option belongs to
};

} // namespace tarnwick
