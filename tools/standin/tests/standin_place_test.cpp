// Where the stand-in's window opens beside Tarnwick's, worked out by hand for a 420 x 330 frame
// on a 1024 x 768 work area.
#include "tools/standin/standin_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace tarnwick {

// Checks StandinPlace against a table of layouts, comparing the whole rectangle it returns. Each
// row gives Tarnwick's windows and a work area, while the frame size is the same for every row.
// The rows go through right, left, below and above the main window, then cases where a second
// window is in the way. PrintTo stands outside the unnamed namespace so that gtest finds it by
// argument-dependent lookup and prints a failed rectangle as numbers.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace standin {
namespace {

struct PlaceCase {
    const char* why;
    std::vector<PixelRect> tarnwick; // its main window first
    PixelRect workArea;
    // Right and bottom are exclusive: a 420 wide frame placed at 386 ends at 806.
    std::optional<PixelRect> place;
};

// A main window of 386 x 295 whose client area, 257 px high, grows to 590 with its panel: the
// frame it can come to cover is 333 px taller, and below it is below that.
TEST(StandinPlace, ClearOfTheMainWindowItsPanelShown) {
    EXPECT_EQ(WithRoomToGrow({0, 0, 386, 295}, 257, 590), (PixelRect{0, 0, 386, 628}));
    EXPECT_EQ(WithRoomToGrow({0, 0, 386, 628}, 590, 590), (PixelRect{0, 0, 386, 628}))
        << "shown already";
    // With no room on either side (686 + 420 > 1024, 300 - 420 < 0) it goes below: below the
    // panel's room, 105 px more, not at 295.
    const std::vector<PixelRect> middle{{300, 0, 686, 295}};
    const PixelRect grown = WithRoomToGrow(middle[0], 257, 362);
    EXPECT_EQ(StandinPlaceWithRoom(middle, grown, {420, 330}, {0, 0, 1024, 768}),
              (PixelRect{300, 400, 720, 730}));
    // Where that room leaves no place clear of everything (333 px of panel take the room below),
    // as if there were none: below the main window as it is.
    const PixelRect tall = WithRoomToGrow(middle[0], 257, 590);
    EXPECT_EQ(StandinPlaceWithRoom(middle, tall, {420, 330}, {0, 0, 1024, 768}),
              (PixelRect{300, 295, 720, 625}));
}

TEST(StandinPlace, BesideTarnwickAndNeverOverIt) {
    const PixelSize frame{420, 330};
    const PixelRect screen{0, 0, 1024, 768};
    // In the plan window row below, the right would end at 1010 + 420 = 1430, past 1024, and the
    // left would span 280 to 700, over the plan's 0 to 600. Below, 700 moves in to 1024 - 420 =
    // 604.
    const PlaceCase cases[] = {
        {"no Tarnwick: the system's usual place", {}, screen, std::nullopt},
        {"on the main window's right", {{0, 0, 386, 295}}, screen, PixelRect{386, 0, 806, 330}},
        {"raised to show whole: 768 - 330 = 438",
         {{0, 500, 386, 795}},
         screen,
         PixelRect{386, 438, 806, 768}},
        {"no room on its right (1024 + 420): on its left",
         {{638, 100, 1024, 395}},
         screen,
         PixelRect{218, 100, 638, 430}},
        {"no room either side (724 + 420 past 1024, 300 - 420 past 0): below it",
         {{300, 0, 724, 295}},
         screen,
         PixelRect{300, 295, 720, 625}},
        {"nor below (735 + 330 past 768): above it",
         {{300, 440, 724, 735}},
         screen,
         PixelRect{300, 110, 720, 440}},
        {"its left covers the plan window: below it, moved in to end at the area's right edge",
         {{700, 0, 1010, 295}, {0, 0, 600, 768}},
         screen,
         PixelRect{604, 295, 1024, 625}},
        {"its right covers the plan window, its left and below are clear: its left",
         {{500, 100, 886, 395}, {886, 100, 1024, 647}},
         screen,
         PixelRect{80, 100, 500, 430}},
        {"every place clear of the main window covers the plan window: on its right 420 x 330 of "
         "it, below it 34 x 252 (from 386 to 420 across, 295 to 547 down): below it",
         {{0, 0, 386, 295}, {386, 0, 942, 547}},
         screen,
         PixelRect{0, 295, 420, 625}},
        {"no room anywhere on an 800 x 600 area: as the plan window would go",
         {{200, 150, 600, 450}},
         {0, 0, 800, 600},
         PixelRect{380, 150, 800, 480}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(StandinPlace(c.tarnwick, frame, c.workArea), c.place) << c.why;
}

} // namespace
} // namespace standin
} // namespace tarnwick
