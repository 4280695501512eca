/*
 * Checks the caption and version texts of the About dialog, the version both through this build's
 * own numbers and through numbers passed in directly.
 */
#include "app/about/about_texts.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(AboutTextsTest, CaptionNamesTheProgram) {
    EXPECT_EQ(AboutCaption(), L"About Tarnwick");
}

// The expected text is fixed, so it must change whenever the major, minor or revision number does.
TEST(AboutTextsTest, ThisReleaseShowsMajorMinorAndRevision) {
    EXPECT_EQ(ProgramVersionText(), L"Version 1.0.1");
}

struct VersionCase {
    int major, minor, revision;
    const wchar_t* text;
};

class VersionTextTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTextTest, PlainDecimalsJoinedByFullStops) {
    const auto& c = GetParam();
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision), c.text);
}

// 305 and 10 show that numbers are neither padded nor cut.
INSTANTIATE_TEST_SUITE_P(Cases, VersionTextTest,
                         testing::Values(VersionCase{0, 0, 0, L"Version 0.0.0"},
                                         VersionCase{2, 10, 305, L"Version 2.10.305"}));

} // namespace
} // namespace tarnwick
