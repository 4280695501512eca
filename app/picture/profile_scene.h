// The descent profile as a picture: the plan's path, its constraints, the top of descent and the
// aircraft, worked out as a value in pixels for a view's size and DPI. A painter only draws it.
#pragma once

#include "base/geometry.h"
#include "calc/descent_plan.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// What a piece of the picture is drawn in; the painter takes each from the system's colours.
enum class SceneInk {
    window,  // the background
    text,    // labels, the aircraft
    path,    // the path, a binding constraint, the top of descent
    grid,    // grid lines and the level line before the top of descent
    passed,  // a constraint behind the aircraft
    warning, // an unable constraint, the deviation line while it is too far off
};

// A point in the view's client area, in pixels, y downward.
struct ScenePoint {
    double x = 0;
    double y = 0;
    bool operator==(const ScenePoint&) const = default;
};

struct SceneLine {
    ScenePoint from;
    ScenePoint to;
    SceneInk ink = SceneInk::text;
    double width = 1; // pixels
    bool dashed = false;
    bool operator==(const SceneLine&) const = default;
};

// A symbol drawn about a point.
struct SceneSymbol {
    enum class Shape {
        topOfDescent, // a ring
        aircraft,     // a triangle pointing along the flight, toward the fix on the right
    };
    Shape shape = Shape::topOfDescent;
    ScenePoint at;
    double size = 0; // across, pixels
    SceneInk ink = SceneInk::path;
    bool operator==(const SceneSymbol&) const = default;
};

// A text in the view's font, drawn in its box; boxes of a scene never overlap.
struct SceneLabel {
    enum class Align { left, center, right };
    std::wstring text;
    PixelRect box;
    SceneInk ink = SceneInk::text;
    Align align = Align::left;
    bool operator==(const SceneLabel&) const = default;
};

struct ProfileScene {
    PixelSize size;
    // Drawn in this order: lines (the grid first), then symbols, then labels.
    std::vector<SceneLine> lines;
    std::vector<SceneSymbol> symbols;
    std::vector<SceneLabel> labels;
    // What it shows, in words, for a screen reader: "Path from the top of descent at 122.8 NM to
    // the fix; aircraft 894 ft above the path; next constraint ROBIN at or below 15000".
    std::wstring description;
    bool operator==(const ProfileScene&) const = default;
};

// The width of a text in the view's font, in pixels; and the font's line height.
struct SceneFont {
    int lineHeight = 0;
    std::function<int(std::wstring_view)> width;
};

// The units the picture names and counts its axes in: the plan's figures are feet and NM, its
// texts in these units already.
struct SceneUnits {
    double feetPerUnit = 1;  // of the altitude unit
    double milesPerUnit = 1; // of the distance unit
    const wchar_t* altitude = L"ft";
    const wchar_t* distance = L"NM";
};

struct SceneInputs {
    const Plan& plan; // worked out in the same units
    wchar_t decimalSeparator = L'.';
    // While following, the aircraft is too far off the path: the deviation line warns.
    bool offPath = false;
    SceneUnits units;
};

ProfileScene WorkOutProfileScene(const SceneInputs& inputs, PixelSize size, unsigned dpi,
                                 const SceneFont& font);

} // namespace tarnwick
