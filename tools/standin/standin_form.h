// The stand-in's value boxes: a person types a value and the module serves it from then on.
#pragma once

#include "tools/standin/served_values.h"

#include <windows.h>

#include <string>

namespace tarnwick::standin {

// The edit boxes' control ids; each box's note beside it has the id + kNoteOffset.
enum class FormBox : int {
    IndicatedKnots = 300,
    TrueKnots,
    AltitudeMetres,
    Dme1Distance,
    Dme1Speed,
    Dme2Distance,
    Dme2Speed,
    GroundKnots,
    VerticalFeetPerMinute,
};
// The check box that sets the aircraft flying.
inline constexpr int kFlyBox = 299;
inline constexpr int kNoteOffset = 100;

class StandinForm {
public:
    explicit StandinForm(ServedValues& values) : values_(values) {}

    // The boxes, their labels and notes in `parent`, filled from the served values.
    bool Create(HWND parent, const std::string& windowClass);
    // The client area the form needs.
    static SIZE ClientSize();
    // The boxes show the values served now (a flying aircraft's move on their own).
    void Refresh();
    // An edit box's notification; false when it is none of the form's.
    bool OnCommand(int id, int notification);

private:
    void Take(FormBox box);

    ServedValues& values_;
    HWND parent_ = nullptr;
    bool filling_ = false; // the boxes' first texts are the served values, not a change
};

} // namespace tarnwick::standin
