// The main window's layout in pixels at 96, 120 and 144 dpi, worked out by hand from the design's
// twips (15, 12 and 10 twips to the pixel; halves away from zero).
#include "app/form/main_layout.h"

#include "testing/geometry_printing.h"

#include <gtest/gtest.h>

namespace tarnwick {

namespace {

using C = ControlId;

struct PlaceCase {
    ControlId id;
    unsigned dpi;
    PixelRect expected;
};

class PlacedRectTest : public testing::TestWithParam<PlaceCase> {};

// A caption of no width: every label stays as designed.
TEST_P(PlacedRectTest, PutsTheControlWhereTheDesignSays) {
    EXPECT_EQ(PlacedRect(Design(GetParam().id), GetParam().dpi, 0), GetParam().expected)
        << Design(GetParam().id).name << " at " << GetParam().dpi;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PlacedRectTest,
    testing::Values(
        // 2280, 120, 2295 x 285 twips: the width rounds on its own, from the left edge.
        PlaceCase{C::txtMilesRemaining, 96, {152, 8, 305, 27}},
        PlaceCase{C::txtMilesRemaining, 120, {190, 10, 381, 34}},
        PlaceCase{C::txtMilesRemaining, 144, {228, 12, 458, 41}},
        PlaceCase{C::txtReqDescentRate, 96, {152, 152, 305, 171}},
        PlaceCase{C::Label1_0, 96, {16, 8, 145, 25}},
        PlaceCase{C::Label1_0, 120, {20, 10, 181, 31}},
        PlaceCase{C::Label1_6, 96, {0, 128, 145, 145}},
        PlaceCase{C::Label1_6, 144, {0, 192, 218, 218}},
        PlaceCase{C::btnReadFromFS, 96, {16, 184, 137, 209}},
        PlaceCase{C::btnReadFSDistance, 120, {20, 280, 171, 311}},
        PlaceCase{C::Frame1, 96, {144, 176, 369, 217}},
        // Frame2 ends a pixel below the 256-pixel client area, as designed.
        PlaceCase{C::Frame2, 96, {144, 216, 369, 257}},
        // Options count from their frame (2160, 2640) and end where the next of the row begins.
        PlaceCase{C::optDME1, 96, {152, 192, 208, 209}},
        PlaceCase{C::optDME2, 96, {208, 192, 265, 209}},
        PlaceCase{C::optIAS, 96, {272, 192, 312, 209}},
        PlaceCase{C::optTAS, 96, {312, 192, 361, 209}},
        PlaceCase{C::optDME1, 120, {190, 240, 260, 261}},
        PlaceCase{C::optIAS, 120, {340, 240, 390, 261}},
        PlaceCase{C::optTAS, 120, {390, 240, 451, 261}},
        PlaceCase{C::optDME2, 144, {312, 288, 398, 314}},
        PlaceCase{C::optIAS, 144, {408, 288, 468, 314}},
        PlaceCase{C::optTAS, 144, {468, 288, 542, 314}},
        PlaceCase{C::optDistDME1, 96, {152, 232, 208, 249}},
        PlaceCase{C::optDistDME2, 96, {208, 232, 265, 249}}));

TEST(MainClientSize, IsTheDesigned5550By3840Twips) {
    EXPECT_EQ(MainClientSize(96), (PixelSize{370, 256}));
    EXPECT_EQ(MainClientSize(120), (PixelSize{463, 320}));
    EXPECT_EQ(MainClientSize(144), (PixelSize{555, 384}));
}

TEST(FitLabel, GrowsLeftForItsCaptionButNotPastTheClientArea) {
    const PixelRect designed{16, 8, 145, 25}; // 129 wide
    EXPECT_EQ(FitLabel(designed, 100), designed);
    EXPECT_EQ(FitLabel(designed, 129), designed);
    EXPECT_EQ(FitLabel(designed, 130), (PixelRect{15, 8, 145, 25}));
    EXPECT_EQ(FitLabel(designed, 200), (PixelRect{0, 8, 145, 25}));
}

TEST(PlacedRect, FitsALabelToItsCaption) {
    EXPECT_EQ(PlacedRect(Design(C::Label1_5), 96, 120), (PixelRect{25, 32, 145, 49}));
    // Only labels grow: a button keeps its place whatever its caption.
    EXPECT_EQ(PlacedRect(Design(C::btnReadFromFS), 96, 500), (PixelRect{16, 184, 137, 209}));
}

// Every label ends at x 145 at 96 dpi (181 at 120): a caption fits up to there.
TEST(LabelsFit, AsLongAsNoCaptionReachesPastTheClientEdge) {
    EXPECT_TRUE(LabelsFit(
        MainControls(), [](const wchar_t*) { return 145; }, 96));
    EXPECT_FALSE(LabelsFit(
        MainControls(), [](const wchar_t*) { return 146; }, 96));
    EXPECT_TRUE(LabelsFit(
        MainControls(), [](const wchar_t*) { return 181; }, 120));
    const auto longestTooLong = [](const wchar_t* caption) {
        return std::wstring(caption) == L"Minutes Remaining to Target" ? 146 : 10;
    };
    EXPECT_FALSE(LabelsFit(MainControls(), longestTooLong, 96));
}

} // namespace
} // namespace tarnwick
