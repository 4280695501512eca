// The main window under the keyboard and the mouse: typing, the tab order, entering a box,
// the disabled outputs and the option frames.
#include "app/win32/tests/window_fixture.h"

#include <vector>

namespace tarnwick::test {
namespace {

using C = ControlId;
using F = Field;

// The stored text has five characters, so a selection from 0 to 5 covers all of it.
TEST_F(WindowTest, StartsWithTheFocusInMilesAndItsWholeTextSelected) {
    Stored(L"milesremaining", L"123.5");
    Open();
    EXPECT_EQ(Focus(), Box(C::txtMilesRemaining));
    EXPECT_EQ(SelectionOf(Box(C::txtMilesRemaining)).start, 0u);
    EXPECT_EQ(SelectionOf(Box(C::txtMilesRemaining)).end, 5u);
}

// The first four texts are typed in the tab order of their boxes; an empty one clears its box. The
// last three are what the outputs must then show, compared as text, so 5.0 and 5 would differ.
struct TypedCase {
    const wchar_t* miles;
    const wchar_t* speed;
    const wchar_t* now;
    const wchar_t* target;
    const wchar_t* remaining;
    const wchar_t* minutes;
    const wchar_t* rate;
};

class TypingTest : public WindowTest, public testing::WithParamInterface<TypedCase> {};

// Every box already holds a text; entering it selects it, so typing replaces it. The load left
// the rate at 0.0 (4444 - 4444 over 60 minutes), and a rate without whole minutes keeps it.
TEST_P(TypingTest, KeystrokesDriveTheOutputsAndAreStored) {
    const TypedCase& c = GetParam();
    // The store is filled before Open, since the window reads it while loading. Equal altitudes
    // also keep the rate at 0.0 while miles and speed are typed key by key: the passing states on
    // the way to 150 knots may have whole minutes, but the difference to divide is still 0.
    for (const wchar_t* key : {L"milesremaining", L"speed", L"altitudenow", L"altitudetarget"})
        Stored(key, L"4444");
    Open();
    // No Tab comes first, because the window opens with the focus in Miles Remaining.
    Enter(c.miles);
    Key(VK_TAB);
    Enter(c.speed);
    Key(VK_TAB);
    Enter(c.now);
    Key(VK_TAB);
    Enter(c.target);
    EXPECT_EQ(Text(F::txtMilesRemaining), c.miles);
    EXPECT_EQ(Text(F::txtSpeed), c.speed);
    EXPECT_EQ(Text(F::txtAltitudeNow), c.now);
    EXPECT_EQ(Text(F::txtAltitudeTarget), c.target);
    EXPECT_EQ(Text(F::txtAltitudeRemaining), c.remaining);
    EXPECT_EQ(Text(F::txtMinutesRemaining), c.minutes);
    EXPECT_EQ(Text(F::txtReqDescentRate), c.rate);
    // The store must hold the text exactly as typed, so abc and an empty text are kept too,
    // although no number can be read from them.
    EXPECT_EQ(StoredValue(L"milesremaining"), c.miles);
    EXPECT_EQ(StoredValue(L"speed"), c.speed);
    EXPECT_EQ(StoredValue(L"altitudenow"), c.now);
    EXPECT_EQ(StoredValue(L"altitudetarget"), c.target);
}

// First case: 30 / 250 * 60 gives 7.2 minutes, 900 - 300 gives 600, and 600 over the 7 whole
// minutes gives 85.7. In the second the target lies above, so remaining and rate are negative:
// -300 / 5 is -60.0. In the third an empty target counts as 0, leaving 900, and abc makes the
// minutes ERR. In the last, 1 / 150 * 60 is 0.4, which has no whole minute, so the rate stays as
// loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    testing::Values(TypedCase{L"30", L"250", L"900", L"300", L"600", L"7.2", L"85.7"},
                    TypedCase{L"25", L"300", L"200", L"500", L"-300", L"5.0", L"-60.0"},
                    TypedCase{L"7.5", L"abc", L"900", L"", L"900", L"ERR", L"0.0"},
                    TypedCase{L"", L"", L"", L"", L"0", L"ERR", L"0.0"},
                    TypedCase{L"1", L"150", L"900", L"300", L"600", L"0.4", L"0.0"}));

// 300 / 250 * 60 gives 72.0 minutes; once Backspace has cut the speed to 25, the same miles give
// 720.0. The shortened text must reach the store as well.
TEST_F(WindowTest, BackspaceIsAChangeLikeAnyOther) {
    Open();
    Type(L"300");
    Key(VK_TAB);
    Type(L"250");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"72.0");
    Key(VK_BACK);
    EXPECT_EQ(Text(F::txtSpeed), L"25");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"720.0");
    EXPECT_EQ(StoredValue(L"speed"), L"25");
}

// Each box holds a text of another length, so that a selection sized by the wrong box shows.
class EnteringTest : public WindowTest {
protected:
    // The lengths are 1, 8, 0 and 4. The window is opened here, so each test of this fixture
    // begins with the focus in Miles Remaining.
    void SetUp() override {
        Stored(L"milesremaining", L"1");
        Stored(L"speed", L"12345678");
        Stored(L"altitudenow", L"");
        Stored(L"altitudetarget", L"42.5");
        Open();
    }
    // A failed ASSERT leaves just this helper, and the calling test goes on. For the empty
    // Altitude Now box the expected selection is 0 to 0.
    void ExpectAllSelected(HWND box) {
        ASSERT_EQ(Focus(), box);
        const Selection selection = SelectionOf(box);
        EXPECT_EQ(selection.start, 0u);
        EXPECT_EQ(selection.end, WindowText(box).size());
    }
};

TEST_F(EnteringTest, TabFollowsTheDesignedOrderAndSelectsEachBoxEntered) {
    // Starting from Miles Remaining, the eight stops lead back to it. A frame is a single stop, at
    // its selected option, here the ones selected on opening: optDME1 and optDistDME1. The
    // disabled outputs are passed over.
    const C order[] = {C::txtSpeed,      C::txtAltitudeNow,   C::txtAltitudeTarget,
                       C::btnReadFromFS, C::optDME1,          C::btnReadFSDistance,
                       C::optDistDME1,   C::txtMilesRemaining};
    for (C expected : order) {
        Key(VK_TAB);
        ASSERT_EQ(Focus(), Box(expected)) << Design(expected).name;
        // Buttons and options have no text to select, so the selection is checked just where the
        // control maps to a field.
        if (FieldOf(expected))
            ExpectAllSelected(Box(expected));
    }
}

// The same round backwards: the first step from Miles Remaining wraps to the last stop,
// optDistDME1.
TEST_F(EnteringTest, ShiftTabGoesBackAndSelectsEachBoxEntered) {
    const C order[] = {C::optDistDME1,   C::btnReadFSDistance, C::optDME1,
                       C::btnReadFromFS, C::txtAltitudeTarget, C::txtAltitudeNow,
                       C::txtSpeed,      C::txtMilesRemaining};
    for (C expected : order) {
        KeyWith(VK_SHIFT, VK_TAB);
        ASSERT_EQ(Focus(), Box(expected)) << Design(expected).name;
        if (FieldOf(expected))
            ExpectAllSelected(Box(expected));
    }
}

// The click places the caret after the box reports its focus; the selection must survive it.
TEST_F(EnteringTest, AClickIntoABoxSelectsItsWholeText) {
    // Miles Remaining has the focus at the start, so it isn't clicked first: each click here must
    // enter a box from another one, as a click into the focused box places the caret instead.
    for (C box : {C::txtSpeed, C::txtAltitudeTarget, C::txtMilesRemaining, C::txtAltitudeNow}) {
        Click(box);
        ExpectAllSelected(Box(box));
    }
}

// The second click lands away from the first, so that it is no double click.
TEST_F(EnteringTest, AClickIntoTheBoxThatHasTheFocusPlacesTheCaret) {
    // The first click enters Speed and selects its eight characters; the second must drop that
    // selection. A box with text is needed, because in an empty one start and end would be equal
    // anyway.
    Click(C::txtSpeed, 0.5);
    Click(C::txtSpeed, 0.1);
    const Selection selection = SelectionOf(Box(C::txtSpeed));
    EXPECT_EQ(selection.start, selection.end);
}

TEST_F(WindowTest, OutputsTakeNoFocusAndCannotBeEdited) {
    Stored(L"altitudenow", L"900");
    Open();
    // Windows passes a click on a disabled child to its parent, so this also checks that the main
    // window leaves the focus where it was.
    for (C output : {C::txtAltitudeRemaining, C::txtMinutesRemaining, C::txtReqDescentRate}) {
        EXPECT_FALSE(IsWindowEnabled(Box(output))) << Design(output).name;
        Click(output);
        EXPECT_EQ(Focus(), Box(C::txtMilesRemaining)) << Design(output).name;
    }
    // The keys still land in Miles Remaining after the clicks on the outputs.
    Type(L"5");
    EXPECT_EQ(Text(F::txtMilesRemaining), L"5");
    // The empty target counts as 0, so 900 - 0 remains. Without a speed the minutes are ERR, and
    // the rate keeps its first text, 0 without a decimal, because no rate has been worked out yet.
    EXPECT_EQ(Text(F::txtAltitudeRemaining), L"900");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"ERR");
    EXPECT_EQ(Text(F::txtReqDescentRate), L"0");
}

// The selected list must follow the order in which the test asks the options, since vectors
// compare element by element.
struct OptionCase {
    std::vector<C> clicks;
    std::vector<C> selected; // every option selected afterwards
};

class OptionClickTest : public WindowTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(OptionClickTest, EachFrameKeepsExactlyOneSelected) {
    Open();
    for (C option : GetParam().clicks)
        Click(option);
    std::vector<C> selected;
    // The first four options share Frame1 and the last two Frame2, so a right result holds one
    // from each.
    for (C option :
         {C::optDME1, C::optDME2, C::optIAS, C::optTAS, C::optDistDME1, C::optDistDME2}) {
        if (window->IsSelected(option))
            selected.push_back(option);
    }
    EXPECT_EQ(selected, GetParam().selected);
}

// The case without clicks pins the options selected on opening. The others show that a click
// replaces the choice in its own frame and leaves the other frame alone, and that clicking a
// selected option again, as with optDistDME1, keeps it selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionClickTest,
    testing::Values(OptionCase{{}, {C::optDME1, C::optDistDME1}},
                    OptionCase{{C::optIAS}, {C::optIAS, C::optDistDME1}},
                    OptionCase{{C::optIAS, C::optTAS}, {C::optTAS, C::optDistDME1}},
                    OptionCase{{C::optDistDME2}, {C::optDME1, C::optDistDME2}},
                    OptionCase{{C::optDME2, C::optDistDME2, C::optDistDME1, C::optDistDME1},
                               {C::optDME2, C::optDistDME1}},
                    OptionCase{{C::optTAS, C::optDistDME2, C::optIAS},
                               {C::optIAS, C::optDistDME2}}));

struct ArrowCase {
    C start;
    WORD key;
    C selected; // focused and selected
};

class OptionArrowTest : public WindowTest, public testing::WithParamInterface<ArrowCase> {};

// Arrow keys move within the frame, in its own order, and wrap around without leaving it.
TEST_P(OptionArrowTest, ArrowKeysStayInTheirFrame) {
    const ArrowCase& c = GetParam();
    Open();
    Click(c.start);
    Key(c.key);
    EXPECT_EQ(Focus(), Box(c.selected)) << Design(c.selected).name;
    EXPECT_TRUE(window->IsSelected(c.selected));
    EXPECT_FALSE(window->IsSelected(c.start));
}

// The order is that of the tab order, not the one seen from left to right: IAS, TAS, DME1, DME2 in
// the first frame and DistDME2, DistDME1 in the second. So Right from DME2 wraps to IAS, Left from
// IAS wraps to DME2, and Down from DistDME1 wraps to DistDME2.
INSTANTIATE_TEST_SUITE_P(Cases, OptionArrowTest,
                         testing::Values(ArrowCase{C::optIAS, VK_RIGHT, C::optTAS},
                                         ArrowCase{C::optTAS, VK_DOWN, C::optDME1},
                                         ArrowCase{C::optDME2, VK_RIGHT, C::optIAS},
                                         ArrowCase{C::optIAS, VK_LEFT, C::optDME2},
                                         ArrowCase{C::optDistDME1, VK_DOWN, C::optDistDME2},
                                         ArrowCase{C::optDistDME2, VK_UP, C::optDistDME1}));

TEST_F(WindowTest, TabEntersAFrameAtItsSelectedOption) {
    Open();
    Click(C::optTAS);
    // The focus has to leave the frame first, so that Tab enters it anew.
    Click(C::txtMilesRemaining);
    // The five stops are Speed, Altitude Now, Altitude Target, the btnReadFromFS button and then
    // the first frame, which must be entered at TAS and not at its first option.
    for (int i = 0; i < 5; ++i)
        Key(VK_TAB);
    EXPECT_EQ(Focus(), Box(C::optTAS));
}

} // namespace
} // namespace tarnwick::test
