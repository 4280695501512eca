// The descent profile's picture worked out from the plan: the span it shows, the path, the
// constraints as avionics draw them, the top of descent, the slow-down and the aircraft.
#include "app/picture/profile_scene.h"

#include "app/picture/scene_frame.h"
#include "app/picture/scene_words.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

using picture::LabelPlacer;
using picture::Pixel;
using picture::ProfileScale;
using picture::SceneSizes;

// Behind the aircraft the picture shows this much of where it came from.
constexpr double kMilesBehindAircraft = 5;
// Beyond the farthest thing shown, and above and below the highest and lowest, this share of
// the span is left empty, so that nothing sits on the frame.
constexpr double kMarginShare = 0.05;
// Feet the altitude span is at least, so that a flat picture still has a scale.
constexpr double kLeastFeetSpan = 100;

// The path is drawn out to the top of descent; with none (a climb, or level at the target)
// out to the span's edge.
double PathEnd(const Plan& plan, double farMiles) {
    return plan.topOfDescentMiles ? std::min(*plan.topOfDescentMiles, farMiles) : farMiles;
}

bool Shown(const PlanMark& mark, double farMiles) {
    return mark.miles >= 0 && mark.miles <= farMiles && (mark.lower || mark.upper);
}

picture::SceneExtent ExtentOf(const Plan& plan) {
    const PathPoint& aircraft = *plan.aircraft;
    double far = aircraft.miles + kMilesBehindAircraft;
    if (plan.topOfDescentMiles)
        far = std::max(far, *plan.topOfDescentMiles);
    for (const PlanMark& mark : plan.marks) {
        if (mark.state != PlanMark::State::passed)
            far = std::max(far, mark.miles);
    }
    far *= 1 + kMarginShare;
    double low = aircraft.feet;
    double high = aircraft.feet;
    if (!plan.path.empty()) { // the path never falls going outward: its highest drawn is its end
        low = std::min(low, plan.path.front().feet);
        high = std::max(high, FeetOnPath(plan.path, plan.rise, PathEnd(plan, far)));
    }
    for (const PlanMark& mark : plan.marks) {
        if (!Shown(mark, far))
            continue;
        for (const std::optional<double>& limit : {mark.lower, mark.upper}) {
            if (limit) {
                low = std::min(low, *limit);
                high = std::max(high, *limit);
            }
        }
    }
    // A flat picture, as the aircraft's level with no descent, is centred in its least span.
    const double span = std::max(high - low, kLeastFeetSpan);
    low -= (span - (high - low)) / 2;
    high = low + span;
    return {far, low - kMarginShare * span, high + kMarginShare * span};
}

class SceneBuilder {
public:
    SceneBuilder(const SceneInputs& inputs, const SceneFont& font, const SceneSizes& sizes,
                 const ProfileScale& scale, ProfileScene& scene)
        : in_(inputs), plan_(inputs.plan), font_(font), sizes_(sizes), s_(scale), scene_(scene),
          placer_(scene.size, scene.labels, &scene.lines) {}

    void Path() {
        const double end = PathEnd(plan_, s_.extent.farMiles);
        ScenePoint from{s_.X(0), s_.Y(plan_.path.front().feet)};
        const auto lineTo = [&](double miles, double feet) {
            const ScenePoint to{s_.X(miles), s_.Y(feet)};
            scene_.lines.push_back({from, to, SceneInk::path, sizes_.pathWidth, false});
            from = to;
        };
        for (std::size_t i = 1; i < plan_.path.size() && plan_.path[i].miles < end; ++i)
            lineTo(plan_.path[i].miles, plan_.path[i].feet);
        lineTo(end, FeetOnPath(plan_.path, plan_.rise, end));
        if (plan_.topOfDescentMiles) // the altitude now held out to the span's edge
            scene_.lines.push_back(
                {from, {s_.left, from.y}, SceneInk::grid, sizes_.pathWidth, true});
    }

    // No descent: the aircraft's level, dashed, from the fix out to the span's edge.
    void Level() {
        const double y = s_.Y(plan_.aircraft->feet);
        scene_.lines.push_back(
            {{s_.X(0), y}, {s_.left, y}, SceneInk::grid, sizes_.pathWidth, true});
    }

    // Every mark's bars before any label, so that no label goes where a bar comes later.
    void MarkBars() {
        for (auto mark = plan_.marks.rbegin(); mark != plan_.marks.rend(); ++mark) {
            if (Shown(*mark, s_.extent.farMiles))
                Bars(*mark);
        }
    }

    void MarkLabels() {
        for (auto mark = plan_.marks.rbegin(); mark != plan_.marks.rend(); ++mark) {
            if (Shown(*mark, s_.extent.farMiles))
                Label(*mark);
        }
    }

    void TopOfDescent() {
        if (!plan_.topOfDescentMiles || *plan_.topOfDescentMiles > s_.extent.farMiles)
            return;
        const ScenePoint at{s_.X(*plan_.topOfDescentMiles), s_.Y(plan_.aircraft->feet)};
        scene_.symbols.push_back(
            {SceneSymbol::Shape::topOfDescent, at, sizes_.symbol, SceneInk::path});
        const std::wstring text = picture::WithDistanceUnit(in_, plan_.texts.topOfDescent);
        const int width = Width(text);
        const int left = Pixel(at.x - width / 2.0);
        const int above = Pixel(at.y - sizes_.symbol / 2 - sizes_.gap) - font_.lineHeight;
        const int below = Pixel(at.y + sizes_.symbol / 2 + sizes_.gap);
        placer_.PlaceFirst(text, SceneInk::path, SceneLabel::Align::center,
                           {Box(left, above, width), Box(left, below, width)});
    }

    void Aircraft() {
        const ScenePoint at{s_.X(plan_.aircraft->miles), s_.Y(plan_.aircraft->feet)};
        scene_.symbols.push_back({SceneSymbol::Shape::aircraft, at, sizes_.symbol, SceneInk::text});
        if (!plan_.abovePathFeet)
            return;
        const SceneInk ink = in_.offPath ? SceneInk::warning : SceneInk::text;
        const double pathY = s_.Y(plan_.aircraft->feet - *plan_.abovePathFeet);
        scene_.lines.push_back({at, {at.x, pathY}, ink, sizes_.gridWidth, false});
        const std::wstring text = picture::SignedAltitudeText(in_);
        Beside(text, ink, at.x, sizes_.symbol / 2, (at.y + pathY) / 2);
    }

    void SlowDown() {
        if (!plan_.slowDown)
            return;
        const double middle = (plan_.slowDown->first + plan_.slowDown->second) / 2;
        if (middle > s_.extent.farMiles)
            return;
        const std::wstring text = L"250 kt";
        const int width = Width(text);
        const double y = s_.Y(kSlowDownAltitude);
        const int left = Pixel(s_.X(middle) - width / 2.0);
        placer_.PlaceFirst(text, SceneInk::text, SceneLabel::Align::center,
                           {Box(left, Pixel(y - sizes_.gap) - font_.lineHeight, width),
                            Box(left, Pixel(y + sizes_.gap), width)});
    }

private:
    int Width(const std::wstring& text) const { return picture::TextWidth(font_, text); }
    PixelRect Box(int left, int top, int width) const {
        return {left, top, left + width, top + font_.lineHeight};
    }

    // To the right of a thing `half` across its middle, or else to its left, centred on y; where
    // the path runs through both, as it does along a level it holds, above or below it there,
    // moved outward a gap at a time past what is in the way.
    void Beside(const std::wstring& text, SceneInk ink, double x, double half, double y) {
        constexpr int kFarthestMoves = 10;
        const int width = Width(text);
        const int top = Pixel(y - font_.lineHeight / 2.0);
        const int above = Pixel(y - sizes_.gap) - font_.lineHeight;
        const int below = Pixel(y + sizes_.gap);
        const int right = Pixel(x + half + sizes_.gap);
        const int left = Pixel(x - half - sizes_.gap) - width;
        std::vector<PixelRect> boxes{Box(right, top, width), Box(left, top, width)};
        for (int move = 0; move <= kFarthestMoves; ++move) {
            const int by = Pixel(move * sizes_.gap);
            for (const int row : {above, below}) {
                boxes.push_back(Box(right + by, row, width));
                boxes.push_back(Box(left - by, row, width));
            }
        }
        placer_.PlaceFirst(text, ink, SceneLabel::Align::left, boxes);
    }

    // A bar in the path's ink lies on the path where it binds: twice as thick, it stands out.
    void Bar(double x, double y, SceneInk ink, bool tickAbove, bool tickBelow) {
        const double half = sizes_.barLength / 2;
        const double width = ink == SceneInk::path ? 2 * sizes_.barWidth : sizes_.barWidth;
        scene_.lines.push_back({{x - half, y}, {x + half, y}, ink, width, false});
        if (tickAbove)
            scene_.lines.push_back({{x, y}, {x, y - sizes_.tick}, ink, sizes_.barWidth, false});
        if (tickBelow)
            scene_.lines.push_back({{x, y}, {x, y + sizes_.tick}, ink, sizes_.barWidth, false});
    }

    // An at-or-below is a bar with its tick above, an at-or-above one with its tick below, an
    // "at" one bar with both; a "between" two bars. The label stands beside the upper bar.
    static SceneInk InkOf(const PlanMark& mark) {
        using State = PlanMark::State;
        return mark.state == State::binds    ? SceneInk::path
               : mark.state == State::unable ? SceneInk::warning
               : mark.state == State::passed ? SceneInk::passed
                                             : SceneInk::text;
    }

    void Bars(const PlanMark& mark) {
        const SceneInk ink = InkOf(mark);
        const double x = s_.X(mark.miles);
        if (mark.lower && mark.upper && *mark.lower == *mark.upper) {
            Bar(x, s_.Y(*mark.lower), ink, true, true);
        } else {
            if (mark.upper)
                Bar(x, s_.Y(*mark.upper), ink, true, false);
            if (mark.lower)
                Bar(x, s_.Y(*mark.lower), ink, false, true);
        }
    }

    void Label(const PlanMark& mark) {
        std::wstring text = mark.label;
        if (mark.state == PlanMark::State::unable)
            text += L" !";
        Beside(text, InkOf(mark), s_.X(mark.miles), sizes_.barLength / 2,
               s_.Y(mark.upper ? *mark.upper : *mark.lower));
    }

    const SceneInputs& in_;
    const Plan& plan_;
    const SceneFont& font_;
    const SceneSizes& sizes_;
    const ProfileScale& s_;
    ProfileScene& scene_;
    LabelPlacer placer_;
};

// No path: the frame, and the plan's status in its middle when it fits there.
void StatusOnly(const SceneInputs& inputs, const SceneFont& font, const SceneSizes& sizes,
                ProfileScene& scene) {
    const ProfileScale s = picture::BareFrame(scene.size, sizes, scene.lines);
    const std::wstring& status = inputs.plan.texts.status;
    const int width = picture::TextWidth(font, status);
    const int left = Pixel((s.left + s.right) / 2 - width / 2.0);
    const int top = Pixel((s.top + s.bottom) / 2 - font.lineHeight / 2.0);
    const PixelRect box{left, top, left + width, top + font.lineHeight};
    if (box.left >= s.left && box.right <= s.right && box.top >= s.top && box.bottom <= s.bottom)
        LabelPlacer(scene.size, scene.labels)
            .Place({status, box, SceneInk::text, SceneLabel::Align::center});
}

} // namespace

ProfileScene WorkOutProfileScene(const SceneInputs& inputs, PixelSize size, unsigned dpi,
                                 const SceneFont& font) {
    ProfileScene scene;
    scene.size = size;
    scene.description = picture::DescriptionOf(inputs);
    const SceneSizes sizes = picture::SizesAt(dpi);
    const Plan& plan = inputs.plan;
    if (!plan.aircraft) {
        StatusOnly(inputs, font, sizes, scene);
        return scene;
    }
    picture::SceneFrame frame = picture::LayOutFrame(
        ExtentOf(plan), inputs.units, inputs.decimalSeparator, size, sizes, font, scene.lines);
    if (!frame.drawn)
        return scene;
    SceneBuilder builder(inputs, font, sizes, frame.scale, scene);
    if (plan.path.empty()) // level at the target, or a climb
        builder.Level();
    else
        builder.Path();
    builder.MarkBars();
    // Labels in the order they matter: the ones first placed are the ones last dropped. The axes'
    // come first: they sit outside the plot, where a label of the content has other places.
    LabelPlacer placer(size, scene.labels, &scene.lines);
    for (SceneLabel& label : frame.labels)
        placer.Place(std::move(label));
    builder.TopOfDescent();
    builder.Aircraft();
    builder.MarkLabels();
    builder.SlowDown();
    return scene;
}

} // namespace tarnwick
