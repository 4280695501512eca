// The profile picture's frame: the plot area and its scales, the round steps of the grid with
// their labels, and the placing of labels so that none overlaps another or leaves the view.
#pragma once

#include "app/picture/profile_scene.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace tarnwick::picture {

// The picture's sizes in pixels at the view's DPI; the comments give them at 96 dpi.
struct SceneSizes {
    double pad;       // 4: between the view's edge and anything in it
    double gap;       // 4: between a label and what it names
    double pathWidth; // 2
    double gridWidth; // 1
    double barWidth;  // 2
    double barLength; // 12
    double tick;      // 5
    double symbol;    // 9 across
};
SceneSizes SizesAt(unsigned dpi);

// The part of the plan the picture spans, margins included: NM from the fix at the plot's left
// edge (0 is its right edge), and the feet at its bottom and top edges.
struct SceneExtent {
    double farMiles;
    double lowFeet;
    double highFeet;
};

// The smallest of 1, 2, 5 x 10^n that is at least `least` (a positive, finite number).
double RoundStepAtLeast(double least);

// Pixels from NM and feet, linear, over the plot area.
struct ProfileScale {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    SceneExtent extent{1, 0, 1};

    double X(double miles) const { return right - miles * (right - left) / extent.farMiles; }
    double Y(double feet) const {
        return bottom -
               (feet - extent.lowFeet) * (bottom - top) / (extent.highFeet - extent.lowFeet);
    }
};

// Keeps a label only where its whole box is in the view and clear of every label kept before
// it; the labels that matter most are placed first.
// Labels are placed clear of each other, inside the view, and clear of the path's own lines
// (those in the path's ink, with their width) when it is given them.
class LabelPlacer {
public:
    LabelPlacer(PixelSize view, std::vector<SceneLabel>& labels,
                const std::vector<SceneLine>* path = nullptr)
        : view_(view), labels_(labels), path_(path) {}
    bool Fits(const PixelRect& box) const;
    bool Place(SceneLabel label);
    // The first of the boxes that fits, for the same text.
    bool PlaceFirst(std::wstring text, SceneInk ink, SceneLabel::Align align,
                    std::initializer_list<PixelRect> boxes);
    bool PlaceFirst(std::wstring text, SceneInk ink, SceneLabel::Align align,
                    std::span<const PixelRect> boxes);

private:
    PixelSize view_;
    std::vector<SceneLabel>& labels_;
    const std::vector<SceneLine>* path_;
};

// Whether a line, as wide as it is drawn, crosses into a box.
bool Crosses(const SceneLine& line, const PixelRect& box);

// A pixel edge from a place worked out in doubles: the nearest whole pixel, halves up.
int Pixel(double at);
// A text's width in the view's font; nothing for a font that cannot measure, or says less.
int TextWidth(const SceneFont& font, const std::wstring& text);

// The frame, its grid lines and where its labels go. The plot area's edges, at 96 dpi with a
// font's line height h:
//   top    = pad + h                 room for a label above the highest mark
//   bottom = height - pad - h - gap  the distance labels below it
//   right  = width - pad - h         half a distance label beyond the fix's "0"
//   left   = pad + widest of the altitude labels and the unit names + gap
// Altitude lines are a round step apart that is at least 1.5 h; distance lines a round step
// apart that is at least the widest distance label's width plus h.
struct SceneFrame {
    bool drawn = false; // the view has room for a plot area
    ProfileScale scale;
    std::vector<SceneLabel> labels; // the axes' and the units', to place after the content's
};
SceneFrame LayOutFrame(const SceneExtent& extent, const SceneUnits& units, wchar_t separator,
                       PixelSize size, const SceneSizes& sizes, const SceneFont& font,
                       std::vector<SceneLine>& lines);

// The frame alone, the view inset by the pad: what a picture with no path shows.
ProfileScale BareFrame(PixelSize size, const SceneSizes& sizes, std::vector<SceneLine>& lines);

} // namespace tarnwick::picture
