// The page's picture: a scene as SVG, element by element, its texts escaped; and the font the
// scene is measured in.
#include "page/page_svg.h"

#include <gtest/gtest.h>

namespace tarnwick::page {
namespace {

TEST(PageSvg, DrawsEachPartOfAScene) {
    ProfileScene scene;
    scene.size = {100, 50};
    scene.lines = {{{0, 0}, {10, 20}, SceneInk::path, 2, false},
                   {{0, 5}, {100, 5}, SceneInk::grid, 1, true}};
    scene.symbols = {{SceneSymbol::Shape::topOfDescent, {5, 5}, 9, SceneInk::path},
                     {SceneSymbol::Shape::aircraft, {50, 25}, 10, SceneInk::text}};
    scene.labels = {{L"A<B", {10, 10, 40, 25}, SceneInk::warning, SceneLabel::Align::left},
                    {L"122.8 NM", {20, 0, 68, 15}, SceneInk::path, SceneLabel::Align::center}};
    scene.description = L"Path & more";
    // A 12 px font: the baseline 0.2 x 1.25 x 12 = 3 px above a box's bottom.
    EXPECT_EQ(
        SceneSvg(scene, 12),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\" font-size=\"12\" "
        "role=\"img\" aria-label=\"Path &amp; more\">"
        "<line x1=\"0.00\" y1=\"0.00\" x2=\"10.00\" y2=\"20.00\" class=\"ink-path\" "
        "stroke-width=\"2.00\"/>"
        "<line x1=\"0.00\" y1=\"5.00\" x2=\"100.00\" y2=\"5.00\" class=\"ink-grid\" "
        "stroke-width=\"1.00\" stroke-dasharray=\"3.00 2.00\"/>"
        "<circle cx=\"5.00\" cy=\"5.00\" r=\"4.50\" class=\"ink-path ring\"/>"
        "<polygon points=\"55.00,25.00 45.00,20.00 45.00,30.00\" class=\"ink-text aircraft\"/>"
        "<text x=\"10.00\" y=\"22.00\" text-anchor=\"start\" class=\"ink-warning\">A&lt;B</text>"
        "<text x=\"44.00\" y=\"12.00\" text-anchor=\"middle\" class=\"ink-path\">122.8 NM</text>"
        "</svg>");
}

TEST(PageSvg, ItsFontIsMeasuredAsItIsDrawn) {
    const SceneFont font = PageFont(20);
    EXPECT_EQ(font.lineHeight, 25);
    EXPECT_EQ(font.width(L"ROBIN"), 60); // 5 x 0.6 x 20
    EXPECT_EQ(font.width(L"+894 ft"), 84);
}

} // namespace
} // namespace tarnwick::page
