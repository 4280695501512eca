// What the descent page shows at one moment, handed from the window to the page's server as one
// value that nobody changes after: the figures' texts as the windows show them, the status, the
// link, the cue, and the plan the picture is drawn from. Its JSON is what an event carries.
#pragma once

#include "app/picture/profile_scene.h"
#include "calc/descent_plan.h"

#include <string>
#include <vector>

namespace tarnwick::page {

// A figure as a window shows it: its label ("Top of descent (NM)") and its text ("122.8").
struct Figure {
    std::wstring label;
    std::wstring value;
    bool operator==(const Figure&) const = default;
};

struct Snapshot {
    std::wstring status;      // the plan's status line: "Plan met", "Unable: ...", what is missing
    std::vector<Figure> plan; // the plan window's figures, in its order
    std::vector<Figure> classic; // altitude remaining, minutes remaining, required descent rate
    bool following = false;
    std::wstring link;       // "Following", "Not following", "Simulator not found: ..."
    std::wstring linkDetail; // the link's own words or a note; often empty
    std::wstring cue;        // the banner's words while a cue holds: empty for none
    // What the picture is drawn from, as the plan window draws it.
    Plan picture;
    wchar_t decimalSeparator = L'.';
    bool offPath = false;
    SceneUnits units;
};

// The page's picture at a size in CSS pixels, within bounds whatever a page asks for.
struct PictureSize {
    int width = 600;
    int height = 240;
};
PictureSize BoundedPictureSize(int width, int height);

// The snapshot as one JSON object: {"status", "plan": [{"label","value"}...], "classic": [...],
// "following", "link", "linkDetail", "cue", "svg"}, the picture drawn at `size`.
std::string SnapshotJson(const Snapshot& snapshot, PictureSize size);

} // namespace tarnwick::page
