// The grid's round steps, and the rule that no two labels overlap and none leaves the view, for
// views from a few pixels to a large monitor's.
#include "app/picture/scene_frame.h"
#include "app/picture/tests/scene_test_support.h"

#include <cmath>

namespace tarnwick::testing {
namespace {

TEST(SceneLabels, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double least, step;
    } cases[] = {{0.07, 0.1}, {0.3, 0.5},   {1, 1},        {1.01, 2},     {2, 2},        {2.5, 5},
                 {7.46, 10},  {4000, 5000}, {5334, 10000}, {6526, 10000}, {20001, 50000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(picture::RoundStepAtLeast(c.least), c.step) << c.least;
}

// The distance labels nearest the fix, for spans in a 600 x 240 view at 96 dpi. Lines must be a
// step apart that holds the widest label and a line height (15 px) more:
//   10 NM out at 3000 ft, to 0 ft: span 15 x 1.05 = 15.75 NM over 545 px (left 4 + "3000" + 4
//     = 36), 34.6 px a NM: 0.5 NM is 17.3 px, short of "15.5" (28 + 15); 1 NM fits "15" (29)
//   40 NM out at 12000, to 3000: 45 x 1.05 = 47.25 NM over 538 px, 11.39 px a NM: 2 NM is
//     22.8 px, short of "46" (14 + 15 = 29); 5 NM is 56.9
//   120 NM: the check plan's 131.25 NM, 4.099 px a NM: 5 NM is 20.5 px, short of "130" (36)
//   250 NM at 35000: 255 x 1.05 = 267.75 NM, 2.009 px a NM: 10 NM is 20.1, 20 NM 40.2 px
TEST(SceneLabels, TheDistanceStepFitsItsWidestLabel) {
    const struct {
        ProfileInputs inputs;
        std::vector<std::wstring> nearest;
    } cases[] = {
        {{3000.0, 0.0, 250.0, 10.0, 3.0}, {L"0", L"1", L"2"}},
        {{12000.0, 3000.0, 250.0, 40.0, 3.0}, {L"0", L"5", L"10"}},
        {{35000.0, 3000.0, 450.0, 120.0, 3.0}, {L"0", L"10", L"20"}},
        {{35000.0, 3000.0, 450.0, 250.0, 3.0}, {L"0", L"20", L"40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.inputs.milesRemaining);
        const ProfileScene scene = SceneOf(WorkOutPlan(c.inputs, L"", false, L'.'), {600, 240}, 96);
        std::vector<const SceneLabel*> row; // on the distance labels' row, 217 + 4 = 221
        for (const SceneLabel& label : scene.labels)
            if (label.box.top == 221 && label.align == SceneLabel::Align::center)
                row.push_back(&label);
        ASSERT_GE(row.size(), c.nearest.size());
        for (std::size_t i = 0; i < c.nearest.size(); ++i)
            EXPECT_EQ(row[i]->text, c.nearest[i]);
    }
}

// A label may touch the view's edges and another label, never cross them: in a 100 x 50 view
// with one label kept at (40, 20)-(60, 30).
TEST(SceneLabels, ABoxFitsUpToTheEdgesAndBesideAnother) {
    std::vector<SceneLabel> labels{{L"kept", {40, 20, 60, 30}, SceneInk::text, {}}};
    const picture::LabelPlacer placer({100, 50}, labels);
    const struct {
        PixelRect box;
        bool fits;
    } cases[] = {
        {{0, 0, 100, 10}, true},   {{80, 40, 100, 50}, true}, // the view's own edges
        {{81, 0, 101, 10}, false}, {{0, 41, 10, 51}, false},  // a pixel past them
        {{-1, 0, 10, 10}, false},  {{0, -1, 10, 10}, false},
        {{20, 20, 40, 30}, true},  {{60, 20, 80, 30}, true}, // touching the kept one
        {{40, 30, 60, 40}, true},  {{21, 20, 41, 30}, false},
        {{59, 29, 70, 40}, false}, {{45, 22, 55, 28}, false}, // within it
    };
    for (const auto& c : cases)
        EXPECT_EQ(placer.Fits(c.box), c.fits)
            << c.box.left << ", " << c.box.top << ", " << c.box.right << ", " << c.box.bottom;
}

std::wstring TenConstraints() {
    return L"ALPHA 110 FL250B\nBRAVO 95 FL210A\nCHARLIE 80 17000B\nDELTA 70 15000A\n"
           L"ECHO 60 13000B\nFOXTROT 50 11000A13000B\nGOLF 40 9000B\nHOTEL 30 7000A\n"
           L"INDIA 20 6000B\nJULIET 10 4000";
}

// Constraints every 3 NM, each with a long name: far more labels than room.
std::wstring CrowdedConstraints() {
    std::wstring lines;
    for (int i = 1; i <= 40; ++i)
        lines += L"WAYPOINT" + std::to_wstring(i) + L" " + std::to_wstring(3 * i) + L" " +
                 std::to_wstring(3000 + 300 * i) + L"A\n";
    return lines;
}

// Whether a line, as wide as it is drawn, passes through a box: sampled along its length every
// tenth of a pixel, each sample's square of the line's width against the box.
bool LineCrossesBox(const SceneLine& line, const PixelRect& box) {
    const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    const int steps = std::max(1, static_cast<int>(length * 10));
    const double half = line.width / 2;
    for (int i = 0; i <= steps; ++i) {
        const double x = line.from.x + (line.to.x - line.from.x) * i / steps;
        const double y = line.from.y + (line.to.y - line.from.y) * i / steps;
        if (x + half > box.left && x - half < box.right && y + half > box.top &&
            y - half < box.bottom)
            return true;
    }
    return false;
}

TEST(SceneLabels, NoLabelOverlapsAnotherOrLeavesTheView) {
    const ProfileInputs check{35000.0, 3000.0, 450.0, 120.0, 3.0};
    const struct {
        const char* name;
        ProfileInputs inputs;
        std::wstring lines;
        bool slowDown;
    } plans[] = {
        {"check", check, L"ROBIN 60 15000B\nLIZZI 30 8000A", false},
        {"ten constraints and the slow-down", check, TenConstraints(), true},
        {"crowded", {40000.0, 3000.0, 480.0, 130.0, 3.0}, CrowdedConstraints(), true},
        {"unable", check, L"ALPHA 10 12000A\nBRAVO 100 FL200B", false},
        {"passed", {35000.0, 3000.0, 450.0, 60.0, 3.0}, L"ROBIN 100 15000B\nLIZZI 80 9000", false},
        {"climb", {2000.0, 3000.0, 450.0, 20.0, 3.0}, L"LIZZI 10 4000A", false},
        {"level at the target", {3000.0, 3000.0, 250.0, 8.0, 3.0}, L"", false},
        {"a missing input", {std::nullopt, 3000.0, 450.0, 120.0, 3.0}, L"ROBIN 60 15000B", false},
        {"a line not understood", check, L"ROBIN sixty", false},
        {"close in", {1500.0, 1000.0, 160.0, 0.3, 3.0}, L"", false},
        {"a binding level", check, L"ROBIN 60 15000B\nLIZZI 30 8000A\nALPHA 45 15000B", true},
    };
    const PixelSize sizes[] = {{0, 0},      {1, 1},     {12, 8},     {40, 20},   {90, 45},
                               {160, 60},   {240, 100}, {300, 120},  {600, 240}, {800, 400},
                               {1200, 300}, {400, 900}, {2560, 1440}};
    for (const auto& p : plans) {
        const Plan plan = WorkOutPlan(p.inputs, p.lines, p.slowDown, L'.');
        for (const unsigned dpi : {96u, 144u}) {
            for (const PixelSize size : sizes) {
                SCOPED_TRACE(::testing::Message() << p.name << " at " << size.width << " x "
                                                  << size.height << ", " << dpi << " dpi");
                const ProfileScene scene = SceneOf(plan, size, dpi);
                for (std::size_t i = 0; i < scene.labels.size(); ++i) {
                    const PixelRect& a = scene.labels[i].box;
                    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= size.width &&
                                a.bottom <= size.height)
                        << Narrow(scene.labels[i].text);
                    for (std::size_t j = i + 1; j < scene.labels.size(); ++j) {
                        const PixelRect& b = scene.labels[j].box;
                        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                     b.top < a.bottom)
                            << Narrow(scene.labels[i].text) << " and "
                            << Narrow(scene.labels[j].text);
                    }
                }
                for (const SceneLine& line : scene.lines) {
                    EXPECT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.from.y) &&
                                std::isfinite(line.to.x) && std::isfinite(line.to.y));
                    // No label on the path's own line, nor on a bar or tick in its ink.
                    if (line.ink != SceneInk::path || line.dashed)
                        continue;
                    for (const SceneLabel& label : scene.labels)
                        EXPECT_FALSE(LineCrossesBox(line, label.box)) << Narrow(label.text);
                }
                EXPECT_FALSE(scene.description.empty());
            }
        }
    }
}

// In a large view the check plan keeps every label it has.
TEST(SceneLabels, WithRoomNothingIsDropped) {
    const ProfileScene scene = SceneOf(CheckPlan(), {1200, 480}, 96);
    for (const wchar_t* text : {L"122.8 NM", L"+894 ft", L"ROBIN", L"LIZZI", L"ft", L"NM", L"0"})
        EXPECT_NE(LabelOf(scene, text), nullptr) << Narrow(text);
}

} // namespace
} // namespace tarnwick::testing
