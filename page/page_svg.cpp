// The scene as SVG: its lines, its symbols and its labels, every text escaped.
#include "page/page_svg.h"

#include "page/page_text.h"

#include <cmath>
#include <cstdio>

namespace tarnwick::page {
namespace {

// Turns a laid-out scene into one SVG string. SceneSvg writes the root element, then hands the
// string to AppendLine, AppendSymbol and AppendLabel, which only add to its end. PageFont gives
// the text measure for laying out labels at the same font size, so the size given to it and to
// SceneSvg must agree, or labels stop fitting their boxes.
constexpr double kCharacterWidth = 0.6;
// Used by both PageFont and AppendLabel, so that a label's baseline follows the line height the
// boxes are measured with.
constexpr double kLineHeight = 1.25;

// A place to a hundredth of a pixel, with a point whatever the locale; "0" for one not finite.
std::string Number(double value) {
    // printf would write "nan" or "inf", which SVG does not take as a number.
    if (!std::isfinite(value))
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

const char* ClassOf(SceneInk ink) {
    switch (ink) {
    case SceneInk::window:
        return "ink-window";
    case SceneInk::text:
        return "ink-text";
    case SceneInk::path:
        return "ink-path";
    case SceneInk::grid:
        return "ink-grid";
    case SceneInk::passed:
        return "ink-passed";
    case SceneInk::warning:
        return "ink-warning";
    }
    // The switch has no default, so a compiler can warn of an ink without a class; this return
    // serves a value outside the enumeration.
    return "ink-text";
}

void AppendLine(std::string& svg, const SceneLine& line) {
    svg += "<line x1=\"" + Number(line.from.x) + "\" y1=\"" + Number(line.from.y) + "\" x2=\"" +
           Number(line.to.x) + "\" y2=\"" + Number(line.to.y) + "\" class=\"" + ClassOf(line.ink) +
           "\" stroke-width=\"" + Number(line.width) + "\"";
    // Dash and gap grow with the line: a width of 2 gives "6.00 4.00".
    if (line.dashed)
        svg +=
            " stroke-dasharray=\"" + Number(3 * line.width) + " " + Number(2 * line.width) + "\"";
    svg += "/>";
}

void AppendSymbol(std::string& svg, const SceneSymbol& symbol) {
    // With size 10 at (100, 50), half is 5: the ring has radius 5, the triangle its corners at
    // (105, 50), (95, 45) and (95, 55).
    const double half = symbol.size / 2;
    const ScenePoint& at = symbol.at;
    if (symbol.shape == SceneSymbol::Shape::topOfDescent) {
        svg += "<circle cx=\"" + Number(at.x) + "\" cy=\"" + Number(at.y) + "\" r=\"" +
               Number(half) + "\" class=\"" + ClassOf(symbol.ink) + " ring\"/>";
        return;
    }
    // The aircraft: a triangle pointing at the fix, on the right.
    svg += "<polygon points=\"" + Number(at.x + half) + "," + Number(at.y) + " " +
           Number(at.x - half) + "," + Number(at.y - half) + " " + Number(at.x - half) + "," +
           Number(at.y + half) + "\" class=\"" + ClassOf(symbol.ink) + " aircraft\"/>";
}

// The anchor and x must be chosen alike: for a box from 100 to 160, center gives "middle" at 130,
// right "end" at 160, left "start" at 100. At font size 12 the baseline lies 3 above the box's
// bottom.
void AppendLabel(std::string& svg, const SceneLabel& label, int fontSize) {
    const char* anchor = label.align == SceneLabel::Align::center  ? "middle"
                         : label.align == SceneLabel::Align::right ? "end"
                                                                   : "start";
    const double x = label.align == SceneLabel::Align::center
                         ? (label.box.left + label.box.right) / 2.0
                     : label.align == SceneLabel::Align::right ? label.box.right
                                                               : label.box.left;
    // The baseline a font's size above the box's bottom less its descent, a fifth of it.
    const double y = label.box.bottom - 0.2 * kLineHeight * fontSize;
    svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
           "\" class=\"" + ClassOf(label.ink) + "\">";
    AppendXmlText(svg, label.text);
    svg += "</text>";
}

} // namespace

// At size 12 a line is 15 high and a character 7.2 wide, so seven characters measure 50.4, given
// as 51. The width per character is captured by value because the function outlives this call.
SceneFont PageFont(int size) {
    const double perCharacter = kCharacterWidth * size;
    return {static_cast<int>(std::lround(kLineHeight * size)),
            [perCharacter](std::wstring_view text) {
                // Rounded up, so that a box is not narrower than its text by this measure.
                return static_cast<int>(std::ceil(perCharacter * static_cast<double>(text.size())));
            }};
}

std::string SceneSvg(const ProfileScene& scene, int fontSize) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(scene.size.width) + " " + std::to_string(scene.size.height) +
                      "\" font-size=\"" + std::to_string(fontSize) +
                      "\" role=\"img\" aria-label=\"";
    // This text stands inside a quoted attribute, so its quotes must be escaped too.
    AppendXmlText(svg, scene.description);
    svg += "\">";
    // SVG paints in document order: symbols cover lines, and labels cover both.
    for (const SceneLine& line : scene.lines)
        AppendLine(svg, line);
    for (const SceneSymbol& symbol : scene.symbols)
        AppendSymbol(svg, symbol);
    for (const SceneLabel& label : scene.labels)
        AppendLabel(svg, label, fontSize);
    svg += "</svg>";
    return svg;
}

} // namespace tarnwick::page
