// frmAbout's places in pixels at 96, 120 and 144 dpi, worked out by hand from its twips (15, 12
// and 10 twips to the pixel; halves away from zero), and the lines' thickness scaled from 96 dpi.
#include "app/about/about_design.h"

#include "testing/geometry_printing.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {

namespace {

TEST(AboutClientRect, OpensAtItsDesignedCornerWithItsDesignedSize) {
    EXPECT_EQ(AboutClientRect(96), (PixelRect{156, 129, 538, 366}));
    EXPECT_EQ(AboutClientRect(120), (PixelRect{195, 161, 673, 457}));
    EXPECT_EQ(AboutClientRect(144), (PixelRect{234, 194, 807, 550}));
}

struct PlaceCase {
    AboutControlId id;
    unsigned dpi;
    PixelRect expected;
};

class AboutControlRectTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(AboutControlRectTest, PutsTheControlWhereTheDesignSays) {
    const AboutControlDesign* design = AboutDesignOf(GetParam().id);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(AboutControlRect(*design, GetParam().dpi), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Controls, AboutControlRectTest,
                         testing::Values(PlaceCase{cmdOK, 96, {283, 175, 367, 198}},
                                         PlaceCase{cmdOK, 144, {425, 263, 551, 298}},
                                         PlaceCase{cmdSysInfo, 120, {355, 256, 459, 285}},
                                         PlaceCase{picIcon, 96, {16, 16, 52, 52}},
                                         PlaceCase{lblDescription, 96, {70, 75, 329, 129}},
                                         PlaceCase{Label1, 144, {12, 252, 410, 338}},
                                         // one pixel thick at 96 dpi, two at 144 (1.5 rounds up)
                                         PlaceCase{Line1_1, 96, {6, 163, 377, 164}},
                                         PlaceCase{Line1_1, 144, {9, 245, 565, 247}},
                                         PlaceCase{Line1_0, 96, {7, 164, 377, 166}},
                                         PlaceCase{Line1_0, 144, {11, 246, 566, 249}}));

TEST(AboutDesign, OkIsTheDialogManagersOkSoThatEnterPressesIt) {
    EXPECT_EQ(int(cmdOK), 1);
    EXPECT_EQ(AboutDesignOf(12345), nullptr);
}

// The description is 259 pixels wide and 54 high at 96 dpi; the notice 265 by 57.
TEST(AboutLabelsFit, AsLongAsEveryTextShowsWholeWhenItWraps) {
    EXPECT_TRUE(AboutLabelsFit([](const wchar_t*, int) { return 15; }, 96));
    const auto heightAt = [](int descriptionHeight) {
        return [descriptionHeight](const wchar_t* text, int width) {
            EXPECT_GT(width, 0);
            return std::wstring(text) == kDescription ? descriptionHeight : 15;
        };
    };
    EXPECT_TRUE(AboutLabelsFit(heightAt(54), 96));
    EXPECT_FALSE(AboutLabelsFit(heightAt(55), 96));
}

} // namespace
} // namespace tarnwick
