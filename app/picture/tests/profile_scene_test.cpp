// The profile picture against pixels worked out by hand from the rules in scene_frame.h.
//
// The check plan in a 600 x 240 view at 96 dpi (pad 4, gap 4, a 15 px line, 7 px a character):
//   span: the farthest of 120 + 5 = 125, the top of descent 122.807 and ROBIN's 60 is 125 NM,
//         and 5 % more is 131.25 NM at the plot's left edge;
//   feet: 3000 (the fix) to 35000 (now), 32000 ft; 5 % of it, 1600 ft, below and above:
//         1400 to 36600 ft, 35200 ft;
//   plot: top 4 + 15 = 19, bottom 240 - 4 - 15 - 4 = 217 (198 px, 198 / 35200 = 0.005625 px
//         a foot); altitude lines at least 22.5 px apart: 22.5 / 0.005625 = 4000 ft, so 5000 ft,
//         labels 5000 to 35000, the widest "35000" 35 px: left 4 + 35 + 4 = 43; right 600 - 4 -
//         15 = 581 (538 px, 538 / 131.25 = 4.0990476 px a NM).
//   x(miles) = 581 - 4.0990476 miles, y(feet) = 217 - 0.005625 (feet - 1400).
// At 144 dpi (pad 6, gap 6, a 22 px line, 10 px a character):
//   plot: top 6 + 22 = 28, bottom 240 - 6 - 22 - 6 = 206 (178 px, 178 / 35200 = 0.00505682);
//         altitude lines at least 33 px apart: 33 / 0.00505682 = 6526 ft, so 10000 ft, the widest
//         label "30000" 50 px: left 6 + 50 + 6 = 62; right 600 - 6 - 22 = 572 (510 px, 510 /
//         131.25 = 3.8857143 px a NM).
//   x(miles) = 572 - 3.8857143 miles, y(feet) = 206 - 0.00505682 (feet - 1400).
#include "app/picture/tests/scene_test_support.h"

namespace tarnwick::testing {
namespace {

struct CheckPixels {
    unsigned dpi;
    ScenePoint fix, topOfDescent, aircraft, robin, lizzi; // robin and lizzi: their bars' middles
    double halfBar, tick, symbol;
    double pathY; // the path under the aircraft, 35000 - 893.84 = 34106.16 ft
    PixelRect topOfDescentLabel, deviationLabel, robinLabel, lizziLabel;
};

// The labels, each clear of the path and of the labels before it (the axes' first): the top of
// descent's "122.8 NM" centred above its ring (gap and half the ring between); "+894 ft" right
// of the aircraft (half the symbol and a gap), centred halfway down its line, else left, else
// above or below, moved on a gap at a time; the constraints' names likewise beside their bars.
const CheckPixels kCheckPixels[] = {
    {96,
     {581, 217 - 0.005625 * 1600},                   // (581, 208)
     {581 - 4.0990476 * 122.807, 217 - 189},         // (77.608, 28): 33600 x 0.005625 = 189
     {581 - 4.0990476 * 120, 28},                    // (89.114, 28)
     {581 - 4.0990476 * 60, 217 - 0.005625 * 13600}, // (335.057, 140.5)
     {581 - 4.0990476 * 30, 217 - 0.005625 * 6600},  // (458.029, 179.875)
     6,
     5,
     9,
     217 - 0.005625 * 32706.16, // 33.028
     // 56 px wide from 77.608 - 28 = 49.6 -> 50; bottom 28 - 4.5 - 4 = 19.5 -> 20, top 5
     {50, 5, 106, 20},
     // 49 px: right of the line at 89.114 + 4.5 + 4 = 97.6 -> 98 the path crosses it, left of
     // it "35000", above it "122.8 NM" (to 106): above, 8 px on, left 106; top 30.514 - 4
     // -> 27 - 15 = 12
     {106, 12, 155, 27},
     // 35 px: on the level it holds, right of the bar (345) and left of it the path; above,
     // top 140.5 - 4 = 136.5 -> 137 - 15 = 122
     {345, 122, 380, 137},
     // right of the bar (468 to 503) the path from the fix crosses it at 173.9: left, 458.029
     // - 10 = 448.03 -> 448 - 35 = 413; top 179.875 - 7.5 = 172.4 -> 172
     {413, 172, 448, 187}},
    {144,
     {572, 206 - 0.00505682 * 1600},                   // (572, 197.909)
     {572 - 3.8857143 * 122.807, 206 - 169.909},       // (94.807, 36.091): 33600 x 0.00505682
     {572 - 3.8857143 * 120, 36.091},                  // (105.714, 36.091)
     {572 - 3.8857143 * 60, 206 - 0.00505682 * 13600}, // (338.857, 137.227)
     {572 - 3.8857143 * 30, 206 - 0.00505682 * 6600},  // (455.429, 172.625)
     9,                                                // a bar 12 x 1.5 = 18 long
     8,                           // a tick 5 x 1.5 = 7.5, rounded as MulDiv does: 8
     14,                          // 9 x 1.5 = 13.5 -> 14
     206 - 0.00505682 * 32706.16, // 40.611
     // 80 px from 94.807 - 40 = 54.8 -> 55; bottom 36.091 - 7 - 6 = 23.09 -> 23, top 1
     {55, 1, 135, 23},
     // 70 px: right of the line (119) the path, left of it "ft", above it "122.8 NM" (to 135):
     // above, 18 px on, left 137; top 38.351 - 6 -> 32 - 22 = 10
     {137, 10, 207, 32},
     // 50 px: on the level, right of the bar (354) and left of it the path: above, top
     // 137.227 - 6 -> 131 - 22 = 109
     {354, 109, 404, 131},
     // right of the bar the path from the fix (176.4 at 520): left, 455.429 - 15 = 440.4 ->
     // 440 - 50 = 390; top 172.625 - 11 = 161.6 -> 162
     {390, 162, 440, 184}},
};

TEST(ProfileScene, TheCheckPlanLandsOnItsPixels) {
    const Plan plan = CheckPlan();
    for (const CheckPixels& at : kCheckPixels) {
        SCOPED_TRACE(at.dpi);
        const ProfileScene scene = SceneOf(plan, {600, 240}, at.dpi);
        const std::vector<SceneLine> fromFix = LinesFrom(scene, at.fix, SceneInk::path);
        ASSERT_EQ(fromFix.size(), 1u) << "the path starts at the fix";
        EXPECT_EQ(fromFix[0].width, at.dpi == 96 ? 2 : 3);

        const SceneSymbol* top = SymbolOf(scene, SceneSymbol::Shape::topOfDescent);
        ASSERT_NE(top, nullptr);
        ExpectAt(top->at, at.topOfDescent.x, at.topOfDescent.y);
        EXPECT_EQ(top->size, at.symbol);
        EXPECT_EQ(top->ink, SceneInk::path);
        const std::vector<SceneLine> level = LinesFrom(scene, top->at, SceneInk::grid);
        ASSERT_EQ(level.size(), 1u) << "the altitude now, level outward from the top of descent";
        EXPECT_TRUE(level[0].dashed);
        EXPECT_NEAR(level[0].to.y, at.topOfDescent.y, 0.01);
        EXPECT_NEAR(level[0].to.x, at.dpi == 96 ? 43 : 62, 0.01) << "to the plot's left edge";

        const SceneSymbol* aircraft = SymbolOf(scene, SceneSymbol::Shape::aircraft);
        ASSERT_NE(aircraft, nullptr);
        ExpectAt(aircraft->at, at.aircraft.x, at.aircraft.y);
        EXPECT_EQ(aircraft->ink, SceneInk::text);
        EXPECT_TRUE(HasLine(scene, at.aircraft, {at.aircraft.x, at.pathY}, SceneInk::text))
            << "the aircraft's height above the path";

        // ROBIN at or below 15000 binds: in the path's ink, its tick above its bar.
        const ScenePoint r = at.robin;
        EXPECT_TRUE(
            HasLine(scene, {r.x - at.halfBar, r.y}, {r.x + at.halfBar, r.y}, SceneInk::path));
        EXPECT_TRUE(HasLine(scene, r, {r.x, r.y - at.tick}, SceneInk::path));
        // LIZZI at or above 8000 is met: in the text's ink, its tick below.
        const ScenePoint l = at.lizzi;
        EXPECT_TRUE(
            HasLine(scene, {l.x - at.halfBar, l.y}, {l.x + at.halfBar, l.y}, SceneInk::text));
        EXPECT_TRUE(HasLine(scene, l, {l.x, l.y + at.tick}, SceneInk::text));
        EXPECT_FALSE(HasLine(scene, l, {l.x, l.y - at.tick}, SceneInk::text));

        const struct {
            const wchar_t* text;
            PixelRect box;
            SceneInk ink;
        } labels[] = {{L"122.8 NM", at.topOfDescentLabel, SceneInk::path},
                      {L"+894 ft", at.deviationLabel, SceneInk::text},
                      {L"ROBIN", at.robinLabel, SceneInk::path},
                      {L"LIZZI", at.lizziLabel, SceneInk::text}};
        for (const auto& expected : labels) {
            const SceneLabel* label = LabelOf(scene, expected.text);
            ASSERT_NE(label, nullptr) << Narrow(expected.text);
            EXPECT_EQ(label->box, expected.box) << Narrow(expected.text);
            EXPECT_EQ(label->ink, expected.ink) << Narrow(expected.text);
        }
        EXPECT_EQ(scene.description,
                  L"Path from the top of descent at 122.8 NM to the fix; aircraft 894 ft above "
                  L"the path; next constraint ROBIN at or below 15000");
    }
}

// The grid's labels at 96 dpi: distances centred under their lines on the row below the plot
// (top 217 + 4 = 221), altitudes right-aligned 4 px left of it, each centred on its line.
TEST(ProfileScene, TheAxesAreLabelledAtTheirLines) {
    const ProfileScene scene = SceneOf(CheckPlan(), {600, 240}, 96);
    const struct {
        const wchar_t* text;
        PixelRect box;
    } labels[] = {
        {L"0", {578, 221, 585, 236}},  // 581 - 3.5 = 577.5 -> 578
        {L"10", {533, 221, 547, 236}}, // 581 - 40.99 - 7 = 533.0
        {L"130", {38, 221, 59, 236}},  // 581 - 532.876 - 10.5 = 37.6 -> 38
        {L"NM", {4, 221, 18, 236}},    // the corner below the altitudes
        {L"ft", {4, 4, 18, 19}},       // above the altitudes
        {L"5000", {11, 189, 39, 204}}, // y 217 - 0.005625 x 3600 = 196.75, top 189.25 -> 189
        {L"35000", {4, 21, 39, 36}},   // y 28, top 20.5 -> 21
    };
    for (const auto& expected : labels) {
        const SceneLabel* label = LabelOf(scene, expected.text);
        ASSERT_NE(label, nullptr) << Narrow(expected.text);
        EXPECT_EQ(label->box, expected.box) << Narrow(expected.text);
    }
    EXPECT_EQ(LabelOf(scene, L"140"), nullptr) << "beyond the span's 131.25 NM";
    EXPECT_EQ(LabelOf(scene, L"0 "), nullptr);
}

TEST(ProfileScene, TheDeviationWarnsWhileOffThePath) {
    for (const bool offPath : {false, true}) {
        const ProfileScene scene = SceneOf(CheckPlan(), {600, 240}, 96, offPath);
        const SceneInk ink = offPath ? SceneInk::warning : SceneInk::text;
        EXPECT_TRUE(HasLine(scene, {89.114, 28}, {89.114, 33.028}, ink)) << offPath;
        const SceneLabel* label = LabelOf(scene, L"+894 ft");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->ink, ink);
    }
}

// Below the path the figure is signed "-" (the plan as worked out is never below it once past
// the top of descent, but a picture of one would be).
TEST(ProfileScene, BelowThePathTheFigureIsNegative) {
    Plan plan = CheckPlan();
    plan.abovePathFeet = -300;
    plan.texts.abovePath = L"-300";
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    EXPECT_NE(LabelOf(scene, L"-300 ft"), nullptr);
    EXPECT_NE(scene.description.find(L"; aircraft 300 ft below the path;"), std::wstring::npos)
        << Narrow(scene.description);
}

// Metres and kilometres, the plan worked out in them from the check plan's own constraints
// (60 NM = 111.12 km, 15000 ft = 4572 m; 30 NM = 55.56 km, and 2438 m for LIZZI's 8000 ft,
// which the path's 12553 ft meets either way): 893.84 ft x
// 0.3048 = 272.4 m; 122.807 NM x 1.852 = 227.44 km. The
// altitudes run 1400 to 36600 ft, 426.7 to 11155.7 m, over 198 px: 0.018455 px a metre, and
// 22.5 px is 1219 m: lines every 2000 m. The span is 131.25 x 1.852 = 243.075 km over 538 px
// (the widest altitude label "10000" as wide as "35000"): 2.2133 px a km; 10 km (22.1 px) is
// too close for "240" (21 + 15 = 36 px), 20 km (44.3 px) is not.
TEST(ProfileScene, MetricUnitsNameAndCountTheirOwn) {
    const SceneUnits metric{1 / 0.3048, 1 / 1.852, L"m", L"km"};
    const Plan plan =
        WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, L"ROBIN 111,12 4572B\nLIZZI 55,56 2438A",
                    false, L',', kMetricUnits);
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96, false, metric, L',');
    for (const wchar_t* text :
         {L"+272 m", L"227,4 km", L"m", L"km", L"2000", L"10000", L"0", L"20", L"240"})
        EXPECT_NE(LabelOf(scene, text), nullptr) << Narrow(text);
    for (const wchar_t* text : {L"1000", L"35000", L"10", L"122,8 NM"})
        EXPECT_EQ(LabelOf(scene, text), nullptr) << Narrow(text);
    EXPECT_EQ(scene.description,
              L"Path from the top of descent at 227,4 km to the fix; aircraft 272 m above the "
              L"path; next constraint ROBIN at or below 4572");
}

TEST(ProfileScene, TheUsersSeparatorIsInTheLabels) {
    const ProfileScene scene = SceneOf(CheckPlan(L','), {600, 240}, 96, false, {}, L',');
    EXPECT_NE(LabelOf(scene, L"122,8 NM"), nullptr);
    EXPECT_NE(scene.description.find(L"at 122,8 NM"), std::wstring::npos);
}

// 150 NM out, the top of descent at 122.807 NM is 27.193 NM ahead.
TEST(ProfileScene, BeforeTheTopOfDescentItSaysWhenToStartDown) {
    const Plan plan = WorkOutPlan({35000.0, 3000.0, 450.0, 150.0, 3.0},
                                  L"ROBIN 60 15000B\nLIZZI 30 8000A", false, L'.');
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    EXPECT_EQ(scene.description, L"Path from the top of descent at 122.8 NM to the fix; start "
                                 L"down in 27.2 NM; next constraint ROBIN at or below 15000");
    EXPECT_EQ(LabelOf(scene, L"+0 ft"), nullptr) << "no deviation before the top of descent";
    for (const SceneLine& line : scene.lines)
        EXPECT_NE(line.ink, SceneInk::warning);
}

} // namespace
} // namespace tarnwick::testing
