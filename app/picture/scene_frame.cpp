// The profile picture's frame, grid and axis labels, and the rule that keeps labels apart.
#include "app/picture/scene_frame.h"

#include "calc/number_text.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::picture {
namespace {

// Lines of text from one altitude label to the next: one for the label, half a line of air.
constexpr double kAltitudePitchInLines = 1.5;
// Past this many tries a step has grown beyond any span; it only guards a font that lies.
constexpr int kStepTries = 64;
// Far beyond any view: a place clamped to this still rounds to an int.
constexpr double kFarPixel = 1e7;

double Scaled(int pixelsAt96, unsigned dpi) {
    return ScaleFrom96Dpi(pixelsAt96, dpi);
}

// Decimals that show every multiple of the step: none from 1 up, one for 0.1 to 0.5, ...
int DecimalsOf(double step) {
    // The hair added keeps a logarithm just under a whole number from costing a decimal too many.
    // A step of 0.05 gives 2, 0.5 gives 1, and 20 gives -1, which is held at 0. The step must be
    // above zero.
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

void AddFrameLines(const ProfileScale& s, double width, std::vector<SceneLine>& lines) {
    const ScenePoint corners[] = {
        {s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}};
    // The remainder leads the fourth side back to the first corner.
    for (int i = 0; i < 4; ++i)
        lines.push_back({corners[i], corners[(i + 1) % 4], SceneInk::grid, width, false});
}

// Tick i stands at first + i * step. As first made it has no ticks, so the loops over count do
// nothing.
struct AxisTicks {
    double step = 0; // in the display unit; 0 for no ticks
    double first = 0;
    int count = 0;
    int decimals = 0;
};

// Whole display units of altitude, a round step at least the pitch apart.
AxisTicks AltitudeTicks(const SceneExtent& e, double feetPerUnit, double heightPixels,
                        double pitch) {
    AxisTicks ticks;
    const double low = e.lowFeet / feetPerUnit;
    const double high = e.highFeet / feetPerUnit;
    // Written as negations so that a NaN fails too; past here the divisions have positive
    // divisors.
    if (!(heightPixels > 0) || !(high > low))
        return ticks;
    const double pixelsPerUnit = heightPixels / (high - low);
    // At 600 pixels for 12000 ft a foot is 0.05 pixel; a pitch of 24 pixels then needs 480 ft,
    // rounded up to 500. Never going under 1 keeps the values whole, so decimals can stay 0.
    ticks.step = std::max(1.0, RoundStepAtLeast(pitch / pixelsPerUnit));
    // The lowest multiple of the step inside the span: from -600 by 500 it is -500.
    ticks.first = std::ceil(low / ticks.step) * ticks.step;
    // The one added counts the first tick itself. With no multiple in the span, as from 110 to 190
    // by 500, it comes to 0.
    ticks.count = static_cast<int>(std::floor((high - ticks.first) / ticks.step)) + 1;
    ticks.count = std::max(0, ticks.count);
    return ticks;
}

// Multiplies instead of adding step after step, so that rounding errors do not pile up along the
// axis.
std::wstring TickText(const AxisTicks& ticks, int i, wchar_t separator) {
    return FormatFixed(ticks.first + i * ticks.step, ticks.decimals, separator);
}

// From the fix outward, a round step wide enough for its widest label and a line height more.
AxisTicks DistanceTicks(const SceneExtent& e, double milesPerUnit, double widthPixels,
                        const SceneFont& font, wchar_t separator) {
    AxisTicks ticks;
    const double far = e.farMiles / milesPerUnit;
    if (!(widthPixels > 0) || !(far > 0))
        return ticks;
    const double pixelsPerUnit = widthPixels / far;
    const double room = std::max(1, font.lineHeight);
    // Starts from the least any label could need, a line height; room is at least 1, so a font of
    // no height still gives a positive step.
    double step = RoundStepAtLeast(room / pixelsPerUnit);
    // Half as much again, rounded up, is the next round step: 1 to 2, 2 to 5, 5 to 10. None is
    // skipped, so the first that fits is the finest.
    for (int tries = 0; tries < kStepTries; ++tries, step = RoundStepAtLeast(step * 1.5)) {
        ticks.step = step;
        // The slack keeps the last tick when the division falls a hair short of a whole number;
        // the one added counts the fix at 0.
        ticks.count = static_cast<int>(std::floor(far / step + 1e-9)) + 1;
        ticks.decimals = DecimalsOf(step);
        // The farthest tick has the largest number, so it is measured for all. With 126 NM over
        // 600 pixels, a line of 16 and "125" 21 wide, a step of 5 has 24 pixels for 37 and fails;
        // 10 has 48 and is taken.
        const std::wstring widest = TickText(ticks, ticks.count - 1, separator);
        if (TextWidth(font, widest) + font.lineHeight <= step * pixelsPerUnit)
            return ticks;
    }
    // No step had room: the axis goes without ticks, and the frame is still drawn.
    return {};
}

} // namespace

// The values go in by place, so their order must keep to that of SceneSizes' members.
SceneSizes SizesAt(unsigned dpi) {
    return {Scaled(4, dpi), Scaled(4, dpi),  Scaled(2, dpi), Scaled(1, dpi),
            Scaled(2, dpi), Scaled(12, dpi), Scaled(5, dpi), Scaled(9, dpi)};
}

double RoundStepAtLeast(double least) {
    // Zero, negative, infinite and NaN have no usable logarithm, so they get a plain 1.
    if (!(least > 0) || !std::isfinite(least))
        return 1;
    // The power of ten at or below `least`, so the search ends at the latest with the next
    // decade's 1.
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;; decade *= 10) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            // A hair of slack, so that a least of exactly 0.3 / 0.1 x 0.5 ... is its own step.
            if (mantissa * decade >= least * (1 - 1e-12))
                return mantissa * decade;
        }
    }
}

// Calling an empty std::function would throw, so a font without a measure counts as width 0.
int TextWidth(const SceneFont& font, const std::wstring& text) {
    return font.width ? std::max(0, font.width(text)) : 0;
}

// Rounds to the nearest pixel, halves upward on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
int Pixel(double at) {
    // A NaN is not above 0 and so goes far to the negative side, where Fits turns the box down.
    if (!std::isfinite(at))
        return at > 0 ? static_cast<int>(kFarPixel) : -static_cast<int>(kFarPixel);
    // Clamped before the cast, since converting a double outside int's range is undefined.
    return static_cast<int>(std::floor(std::clamp(at, -kFarPixel, kFarPixel) + 0.5));
}

bool Crosses(const SceneLine& line, const PixelRect& box) {
    // The segment clipped to the box grown by half the line's width (Liang and Barsky): it
    // crosses where some of it is left.
    const double half = line.width / 2;
    const double left = box.left - half;
    const double right = box.right + half;
    const double top = box.top - half;
    const double bottom = box.bottom + half;
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    // The part of the segment still inside, as fractions of the way from its start to its end.
    double enter = 0;
    double leave = 1;
    // One pair for each side: q is how far inside that side the start lies, p how fast the line
    // moves toward it. A negative p is a line coming in.
    for (const auto& [p, q] : {std::pair{-dx, line.from.x - left},
                               {dx, right - line.from.x},
                               {-dy, line.from.y - top},
                               {dy, bottom - line.from.y}}) {
        if (p == 0) {
            if (q <= 0)
                return false; // beside the box and along it
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // Equal counts as outside, so a line that just touches a corner does not cross.
        if (enter >= leave)
            return false;
    }
    return true;
}

// Tests against what the scene holds at the time of the call, so lines that must keep labels off
// have to be added first.
bool LabelPlacer::Fits(const PixelRect& box) const {
    if (box.left < 0 || box.top < 0 || box.right > view_.width || box.bottom > view_.height)
        return false;
    const bool onLabel =
        std::any_of(labels_.begin(), labels_.end(), [&box](const SceneLabel& kept) {
            // Strict comparisons: boxes that share an edge do not overlap.
            return box.left < kept.box.right && kept.box.left < box.right &&
                   box.top < kept.box.bottom && kept.box.top < box.bottom;
        });
    if (onLabel)
        return false;
    return path_ == nullptr ||
           std::none_of(path_->begin(), path_->end(), [&box](const SceneLine& l) {
               // Grid and dashed lines may run behind a label. Bars in the path's ink block one
               // just as the path does.
               return l.ink == SceneInk::path && !l.dashed && Crosses(l, box);
           });
}

// A label that is empty or does not fit is dropped whole; false is the only sign of it.
bool LabelPlacer::Place(SceneLabel label) {
    if (label.text.empty() || !Fits(label.box))
        return false;
    labels_.push_back(std::move(label));
    return true;
}

bool LabelPlacer::PlaceFirst(std::wstring text, SceneInk ink, SceneLabel::Align align,
                             std::initializer_list<PixelRect> boxes) {
    // The span only borrows the list, which lives until this call returns.
    return PlaceFirst(std::move(text), ink, align,
                      std::span<const PixelRect>(boxes.begin(), boxes.size()));
}

// The boxes are tried in the order given, so callers put the preferred place first.
bool LabelPlacer::PlaceFirst(std::wstring text, SceneInk ink, SceneLabel::Align align,
                             std::span<const PixelRect> boxes) {
    for (const PixelRect& box : boxes) {
        if (!text.empty() && Fits(box)) {
            // Moving the text inside the loop is sound because the return follows at once.
            labels_.push_back({std::move(text), box, ink, align});
            return true;
        }
    }
    return false;
}

// The order of steps matters: the height gives the altitude ticks, their widest text gives the
// left edge, and that gives the width the distance ticks need. Lines are added here, but labels
// are handed back for the caller to place once the content's lines are in.
SceneFrame LayOutFrame(const SceneExtent& extent, const SceneUnits& units, wchar_t separator,
                       PixelSize size, const SceneSizes& sizes, const SceneFont& font,
                       std::vector<SceneLine>& lines) {
    SceneFrame frame;
    ProfileScale& s = frame.scale;
    s.extent = extent;
    const double line = font.lineHeight;
    // A row above the plot for the altitude unit, one below for the distance labels, and a line
    // height at the right for the half of the fix's label that sticks out.
    s.top = sizes.pad + line;
    s.bottom = size.height - sizes.pad - line - sizes.gap;
    s.right = size.width - sizes.pad - line;

    const double pitch = std::max(1.0, kAltitudePitchInLines * line);
    const AxisTicks altitude = AltitudeTicks(extent, units.feetPerUnit, s.bottom - s.top, pitch);
    std::vector<std::wstring> altitudeTexts;
    // A std::wstring cannot be built from a null pointer, so a unit without a name becomes empty.
    const std::wstring altitudeUnit = units.altitude ? units.altitude : L"";
    const std::wstring distanceUnit = units.distance ? units.distance : L"";
    // The units share the column with the altitude labels, so they count toward its width.
    int widest = std::max(TextWidth(font, altitudeUnit), TextWidth(font, distanceUnit));
    for (int i = 0; i < altitude.count; ++i) {
        altitudeTexts.push_back(TickText(altitude, i, separator));
        widest = std::max(widest, TextWidth(font, altitudeTexts.back()));
    }
    s.left = sizes.pad + widest + sizes.gap;
    // Returns with `drawn` false before any line is added, so a view too small leaves no
    // half-drawn frame.
    if (!(s.right - s.left >= 1) || !(s.bottom - s.top >= 1))
        return frame;
    frame.drawn = true;

    const AxisTicks distance =
        DistanceTicks(extent, units.milesPerUnit, s.right - s.left, font, separator);
    // x is the box's middle, right or left edge, as `align` says. The width is added after
    // rounding, so the box stays exactly as wide as its text.
    const auto boxAt = [&](double x, double y, int width, SceneLabel::Align align) {
        const int left = align == SceneLabel::Align::center  ? Pixel(x - width / 2.0)
                         : align == SceneLabel::Align::right ? Pixel(x) - width
                                                             : Pixel(x);
        const int top = Pixel(y);
        return PixelRect{left, top, left + width, top + font.lineHeight};
    };
    // The grid between the frame's edges, then the frame over it.
    for (int i = 0; i < distance.count; ++i) {
        // The scale takes NM and feet, so ticks are turned back from the display unit: 20 km is
        // about 10.8 NM.
        const double x = s.X((i * distance.step) * units.milesPerUnit);
        // The fix's own line, and one on the left edge, would lie on the frame; their labels are
        // still made.
        if (i > 0 && x > s.left)
            lines.push_back({{x, s.top}, {x, s.bottom}, SceneInk::grid, sizes.gridWidth, false});
        std::wstring text = TickText(distance, i, separator);
        const int width = TextWidth(font, text);
        frame.labels.push_back({std::move(text),
                                boxAt(x, s.bottom + sizes.gap, width, SceneLabel::Align::center),
                                SceneInk::text, SceneLabel::Align::center});
    }
    for (int i = 0; i < altitude.count; ++i) {
        const double y = s.Y((altitude.first + i * altitude.step) * units.feetPerUnit);
        if (y > s.top && y < s.bottom)
            lines.push_back({{s.left, y}, {s.right, y}, SceneInk::grid, sizes.gridWidth, false});
        // Measured before the text is moved into the label, after which it could not be.
        const int width = TextWidth(font, altitudeTexts[i]);
        frame.labels.push_back(
            {std::move(altitudeTexts[i]),
             boxAt(s.left - sizes.gap, y - line / 2, width, SceneLabel::Align::right),
             SceneInk::text, SceneLabel::Align::right});
    }
    AddFrameLines(s, sizes.gridWidth, lines);
    // The units head the columns they name: the altitude's above its labels, the distance's
    // in the corner below them, on the row of the distance labels.
    frame.labels.insert(
        frame.labels.begin(),
        {{altitudeUnit,
          boxAt(sizes.pad, sizes.pad, TextWidth(font, altitudeUnit), SceneLabel::Align::left),
          SceneInk::text, SceneLabel::Align::left},
         {distanceUnit,
          boxAt(sizes.pad, s.bottom + sizes.gap, TextWidth(font, distanceUnit),
                SceneLabel::Align::left),
          SceneInk::text, SceneLabel::Align::left}});
    // With the units in front, a caller placing the labels in order gives them precedence over
    // tick labels that would overlap them.
    return frame;
}

// The scale comes back even when the padding leaves no room and no lines were added, so the caller
// has to test its text against the edges. Its extent is not set here.
ProfileScale BareFrame(PixelSize size, const SceneSizes& sizes, std::vector<SceneLine>& lines) {
    ProfileScale s;
    s.left = s.top = sizes.pad;
    s.right = size.width - sizes.pad;
    s.bottom = size.height - sizes.pad;
    if (s.right > s.left && s.bottom > s.top)
        AddFrameLines(s, sizes.gridWidth, lines);
    return s;
}

} // namespace tarnwick::picture
