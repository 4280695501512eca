// The snapshot as its event's JSON: every field in its place, every text escaped so that none
// ends its string or the script around it; and the picture's size within its bounds.
#include "page/page_snapshot.h"

#include <gtest/gtest.h>

namespace tarnwick::page {
namespace {

// The JSON is checked in three pieces: all that comes before the picture exactly, then the
// picture's opening, then its end. The drawing between is not compared, so a change to it does not
// fail this test.
TEST(PageSnapshot, ItsJsonHasEachFieldAndThePictureLast) {
    Snapshot snapshot;
    snapshot.status = L"Unable: \"ROBIN\" </script>";
    snapshot.plan = {{L"Angle to next (\u00B0)", L"3.1"}};
    snapshot.classic = {{L"Altitude Remaining", L"32000"}, {L"Required Descent Rate", L"2000.0"}};
    snapshot.following = true;
    snapshot.link = L"Following";
    // JavaScript has treated U+2028 as a line end, so it is written as an escape, while the degree
    // sign above stays as its two UTF-8 bytes.
    snapshot.linkDetail = L"line\u2028two";
    snapshot.cue = L"Following: top of descent, start down now";
    const std::string json = SnapshotJson(snapshot, {300, 150});
    EXPECT_EQ(json.substr(0, json.find(",\"svg\":")),
              "{\"status\":\"Unable: \\\"ROBIN\\\" \\u003c/script\\u003e\","
              "\"plan\":[{\"label\":\"Angle to next (\xC2\xB0)\",\"value\":\"3.1\"}],"
              "\"classic\":[{\"label\":\"Altitude Remaining\",\"value\":\"32000\"},"
              "{\"label\":\"Required Descent Rate\",\"value\":\"2000.0\"}],"
              "\"following\":true,\"link\":\"Following\",\"linkDetail\":\"line\\u2028two\","
              "\"cue\":\"Following: top of descent, start down now\"");
    const std::string picture = ",\"svg\":\"\\u003csvg xmlns=\\\"http://www.w3.org/2000/svg\\\" "
                                "viewBox=\\\"0 0 300 150\\\"";
    EXPECT_EQ(json.substr(json.find(",\"svg\":"), picture.size()), picture);
    // The picture's closing tag, its quote and the object's brace end the text, so no field
    // follows `svg`.
    const std::string end = "\\u003c/svg\\u003e\"}";
    EXPECT_EQ(json.substr(json.size() - end.size()), end);
}

TEST(PageSnapshot, APictureIsAskedForWithinItsBounds) {
    // Width is held to 200 to 2400 and height to 120 to 1600, each on its own. The proportions are
    // not kept: a square of 1000000 becomes 2400 by 1600. Zero and negative sizes rise to the
    // least.
    struct Case {
        int width, height;
        int boundedWidth, boundedHeight;
    } cases[] = {
        {390, 300, 390, 300},           {200, 120, 200, 120}, {2400, 1600, 2400, 1600},
        {199, 119, 200, 120},           {0, -5, 200, 120},    {2401, 1601, 2400, 1600},
        {1000000, 1000000, 2400, 1600},
    };
    for (const Case& c : cases) {
        const PictureSize size = BoundedPictureSize(c.width, c.height);
        EXPECT_EQ(size.width, c.boundedWidth) << c.width;
        EXPECT_EQ(size.height, c.boundedHeight) << c.height;
    }
}

} // namespace
} // namespace tarnwick::page
