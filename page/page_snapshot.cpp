// The snapshot as the JSON an event carries, its picture drawn at the size a page asked for.
#include "page/page_snapshot.h"

#include "page/page_svg.h"
#include "page/page_text.h"

#include <algorithm>

namespace tarnwick::page {
namespace {

// Sizes a page may ask for: from a watch's to a large monitor's. Outside them a picture would say
// nothing, or cost the server more than any screen shows.
constexpr int kLeastWidth = 200;
constexpr int kMostWidth = 2400;
constexpr int kLeastHeight = 120;
constexpr int kMostHeight = 1600;
// The labels' size in CSS pixels: the page's small type.
constexpr int kFontSize = 15;
// The page draws at CSS pixels, which are the 96 dpi of a window.
constexpr unsigned kPageDpi = 96;

void AppendField(std::string& json, const char* name, std::wstring_view text) {
    json += '"';
    json += name;
    json += "\":";
    AppendJsonString(json, text);
}

void AppendFigures(std::string& json, const char* name, const std::vector<Figure>& figures) {
    json += '"';
    json += name;
    json += "\":[";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (i > 0)
            json += ',';
        json += '{';
        AppendField(json, "label", figures[i].label);
        json += ',';
        AppendField(json, "value", figures[i].value);
        json += '}';
    }
    json += ']';
}

} // namespace

PictureSize BoundedPictureSize(int width, int height) {
    return {std::clamp(width, kLeastWidth, kMostWidth),
            std::clamp(height, kLeastHeight, kMostHeight)};
}

std::string SnapshotJson(const Snapshot& snapshot, PictureSize size) {
    std::string json = "{";
    AppendField(json, "status", snapshot.status);
    json += ',';
    AppendFigures(json, "plan", snapshot.plan);
    json += ',';
    AppendFigures(json, "classic", snapshot.classic);
    json += snapshot.following ? ",\"following\":true," : ",\"following\":false,";
    AppendField(json, "link", snapshot.link);
    json += ',';
    AppendField(json, "linkDetail", snapshot.linkDetail);
    json += ',';
    AppendField(json, "cue", snapshot.cue);
    const ProfileScene scene = WorkOutProfileScene(
        {snapshot.picture, snapshot.decimalSeparator, snapshot.offPath, snapshot.units},
        {size.width, size.height}, kPageDpi, PageFont(kFontSize));
    json += ",\"svg\":";
    // The SVG is UTF-8 already, its texts escaped as XML: as a JSON string it is escaped again.
    AppendJsonUtf8(json, SceneSvg(scene, kFontSize));
    json += '}';
    return json;
}

} // namespace tarnwick::page
