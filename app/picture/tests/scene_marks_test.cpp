// The constraints, the slow-down, a climb and a plan with no path, drawn as the picture's rules
// say, against pixels worked out by hand.
#include "app/picture/tests/scene_test_support.h"

#include <optional>

namespace tarnwick::testing {
namespace {

using State = PlanMark::State;

// A plan made by hand for round pixels: the path rises 1000 ft a NM from 0 ft at the fix, the
// aircraft is at its top of descent, 5 NM out at 5000 ft. Span: 5 + 5 = 10 NM, 10.5 with the
// margin; feet 0 to 5000, 250 below and above: -250 to 5250, 5500 ft over 198 px, 0.036 px a
// foot. Altitude lines 22.5 / 0.036 = 625 ft apart at least: 1000, labels "0" to "5000", the
// widest 28 px: left 4 + 28 + 4 = 36, right 581, 545 px / 10.5 NM = 51.9048 px a NM.
//   x(miles) = 581 - 51.9048 miles, y(feet) = 217 - 0.036 (feet + 250).
Plan HandPlan() {
    Plan plan;
    plan.path = {{0, 0}};
    plan.rise = 1000;
    plan.aircraft = PathPoint{5, 5000};
    plan.topOfDescentMiles = 5;
    plan.texts.topOfDescent = L"5.0"; // its texts as the plan writes them
    plan.texts.startDownIn = L"0.0";
    plan.texts.status = L"Unable: LIZZI at or below 500 not met";
    plan.marks = {{1, 1000, 1000, L"AT", State::met},
                  {2, std::nullopt, 500, L"LIZZI", State::unable},
                  {3, 2000, 4000, L"BETWEEN", State::met},
                  {8, std::nullopt, 4000, L"BEHIND", State::passed},
                  {12, 3000, std::nullopt, L"FAR", State::passed}};
    return plan;
}

TEST(SceneMarks, EachKindOfConstraintHasItsBarsAndTicks) {
    const ProfileScene scene = SceneOf(HandPlan(), {600, 240}, 96);
    // "at" 1000 ft, 1 NM: x 529.095, y 217 - 0.036 x 1250 = 172; ticks 5 px up and down.
    EXPECT_TRUE(HasLine(scene, {523.095, 172}, {535.095, 172}, SceneInk::text));
    EXPECT_TRUE(HasLine(scene, {529.095, 172}, {529.095, 167}, SceneInk::text));
    EXPECT_TRUE(HasLine(scene, {529.095, 172}, {529.095, 177}, SceneInk::text));
    // Between 2000 and 4000 at 3 NM: x 425.286; the upper at y 217 - 0.036 x 4250 = 64 with its
    // tick up, the lower at 217 - 0.036 x 2250 = 136 with its tick down, and no others.
    EXPECT_TRUE(HasLine(scene, {419.286, 64}, {431.286, 64}, SceneInk::text));
    EXPECT_TRUE(HasLine(scene, {425.286, 64}, {425.286, 59}, SceneInk::text));
    EXPECT_FALSE(HasLine(scene, {425.286, 64}, {425.286, 69}, SceneInk::text));
    EXPECT_TRUE(HasLine(scene, {419.286, 136}, {431.286, 136}, SceneInk::text));
    EXPECT_TRUE(HasLine(scene, {425.286, 136}, {425.286, 141}, SceneInk::text));
    EXPECT_FALSE(HasLine(scene, {425.286, 136}, {425.286, 131}, SceneInk::text));
    // Unable at or below 500 at 2 NM: x 477.190, y 217 - 0.036 x 750 = 190, in the warning's ink.
    EXPECT_TRUE(HasLine(scene, {471.190, 190}, {483.190, 190}, SceneInk::warning));
    EXPECT_TRUE(HasLine(scene, {477.190, 190}, {477.190, 185}, SceneInk::warning));
    // Passed, at or below 4000 at 8 NM: x 165.762, y 64.
    EXPECT_TRUE(HasLine(scene, {159.762, 64}, {171.762, 64}, SceneInk::passed));
    // Passed at 12 NM lies beyond the span's 10.5 NM: not drawn, and it does not widen the span.
    EXPECT_EQ(LabelOf(scene, L"FAR"), nullptr);
    for (const SceneLine& line : scene.lines)
        EXPECT_GE(std::min(line.from.x, line.to.x), 36 - 0.01);

    const struct {
        const wchar_t* text;
        PixelRect box;
        SceneInk ink;
    } labels[] = {
        // On the path (1000 ft a NM from the fix at y 208): right of its bar the path runs
        // through y 178.8 at 539, left of it through 165.0 at 519; above, 172 - 4 = 168 - 15.
        {L"AT", {539, 153, 553, 168}, SceneInk::text},
        {L"LIZZI !", {487, 183, 536, 198}, SceneInk::warning}, // 477.19 + 10; 182.5 -> 183
        {L"BETWEEN", {435, 57, 484, 72}, SceneInk::text},      // 64 - 7.5 = 56.5 -> 57
        {L"BEHIND", {176, 57, 218, 72}, SceneInk::passed},     // 165.762 + 10 = 175.8
    };
    for (const auto& expected : labels) {
        const SceneLabel* label = LabelOf(scene, expected.text);
        ASSERT_NE(label, nullptr) << Narrow(expected.text);
        EXPECT_EQ(label->box, expected.box) << Narrow(expected.text);
        EXPECT_EQ(label->ink, expected.ink) << Narrow(expected.text);
    }
    EXPECT_EQ(scene.description, L"Path from the top of descent at 5.0 NM to the fix; start down "
                                 L"in 0.0 NM; Unable: LIZZI at or below 500 not met");
}

// A label that would leave the view on the right stands to the left of its bar: a constraint at
// the fix, x 581, bar to 587; right of it 591 + 35 > 600, left of it 581 - 6 - 4 - 35 = 536,
// where the path runs through y 177.8, under the box centred on 172 (165 to 180): above it,
// 172 - 4 = 168 - 15 = 153.
TEST(SceneMarks, ALabelWithNoRoomOnTheRightGoesLeft) {
    Plan plan = HandPlan();
    plan.marks = {{0, std::nullopt, 1000, L"FIXED", State::met}};
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    const SceneLabel* label = LabelOf(scene, L"FIXED");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->box, (PixelRect{536, 153, 571, 168}));
}

// The slow-down alone: 10,000 ft at 7000 / 318.436 = 21.98 NM, held 20 NM to 41.98; its middle
// 31.98 NM is at x 581 - 4.0990476 x 31.98 = 449.90 (the span and feet as the check plan's:
// 125 NM, 3000 to 35000 ft), y 217 - 0.005625 x 8600 = 168.625. "250 kt" (42 px) centred above:
// left 449.9 - 21 = 428.9 -> 429, bottom 168.625 - 4 = 164.6 -> 165.
TEST(SceneMarks, TheSlowDownIsLabelledAboveItsLevelPiece) {
    const Plan plan = WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, L"", true, L'.');
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    const SceneLabel* label = LabelOf(scene, L"250 kt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->box, (PixelRect{429, 150, 471, 165}));
    EXPECT_TRUE(HasLine(scene, {581 - 4.0990476 * 21.9825, 168.625},
                        {581 - 4.0990476 * 41.9825, 168.625}, SceneInk::path));
}

// A climb, 20 NM out at 2000 ft to 3000 ft at the fix: no top of descent, the path drawn out to
// the span's edge 25 x 1.05 = 26.25 NM, where it is at 3000 + 26.25 x 318.436 = 11358.9 ft.
// Feet 2000 to 11358.9, 467.9 below and above; 198 px over 10294.7 ft is 0.019233 px a foot;
// lines every 2000 ft (1170 at least), the widest label "10000": left 43, 538 px / 26.25 NM.
// No descent, no path: the aircraft at its level, dashed from the fix out to the edge.
TEST(SceneMarks, AClimbDrawsTheAircraftsLevelAndNoPath) {
    for (const double now : {2000.0, 3000.0}) {
        const Plan plan = WorkOutPlan({now, 3000.0, 450.0, 20.0, 3.0}, L"", false, L'.');
        const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
        EXPECT_EQ(SymbolOf(scene, SceneSymbol::Shape::topOfDescent), nullptr);
        const SceneSymbol* aircraft = SymbolOf(scene, SceneSymbol::Shape::aircraft);
        ASSERT_NE(aircraft, nullptr);
        const auto level =
            std::find_if(scene.lines.begin(), scene.lines.end(), [&](const SceneLine& l) {
                return l.dashed && l.ink == SceneInk::grid &&
                       std::abs(l.from.y - aircraft->at.y) < 0.01 &&
                       std::abs(l.to.y - aircraft->at.y) < 0.01;
            });
        ASSERT_NE(level, scene.lines.end()) << now;
        // From the fix on the right out to the edge, 25 NM and 5 % more: the aircraft 20 NM of
        // those 26.25 from the fix.
        EXPECT_NEAR(level->from.x - aircraft->at.x, (level->from.x - level->to.x) * 20 / 26.25,
                    0.01);
        EXPECT_GT(level->from.x, 500) << "the fix at the right";
        EXPECT_TRUE(std::none_of(scene.lines.begin(), scene.lines.end(),
                                 [](const SceneLine& l) { return l.ink == SceneInk::path; }));
    }
}

// With an input missing there is no path: the view inset by 4 px is the frame, the status is
// centred in it, 154 px at 300 - 77 = 223, its line at 120 - 7.5 = 112.5 -> 113.
TEST(SceneMarks, WithNoPathTheStatusStandsInTheFrame) {
    const Plan plan = WorkOutPlan({35000.0, 3000.0, 450.0, std::nullopt, 3.0}, L"", false, L'.');
    ASSERT_TRUE(plan.path.empty());
    const ProfileScene scene = SceneOf(plan, {600, 240}, 96);
    EXPECT_EQ(scene.description, L"Miles Remaining needed");
    ASSERT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(scene.labels[0].box, (PixelRect{223, 113, 377, 128}));
    EXPECT_TRUE(scene.symbols.empty());
    ASSERT_EQ(scene.lines.size(), 4u);
    EXPECT_TRUE(HasLine(scene, {4, 4}, {596, 4}, SceneInk::grid));
    EXPECT_TRUE(HasLine(scene, {596, 236}, {4, 236}, SceneInk::grid));
    // Too narrow for the status: the frame alone.
    const ProfileScene narrow = SceneOf(plan, {150, 240}, 96);
    EXPECT_TRUE(narrow.labels.empty());
    EXPECT_EQ(narrow.description, L"Miles Remaining needed");
}

} // namespace
} // namespace tarnwick::testing
