// The descent plan window's portable half: its places in pixels (worked out by hand: 15, 12 and
// 10 twips to the pixel at 96, 120 and 144 dpi, halves away from zero), its design, what it
// remembers, and the plan from the classic boxes.
#include "app/form/plan_form.h"
#include "app/presenter/descent_presenter.h"

#include "testing/geometry_printing.h"
#include "testing/map_field_texts.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarnwick {

inline void PrintTo(const PlanRow& row, std::ostream* out) {
    *out << "{";
    for (const std::wstring* text : {&row.fix, &row.miles, &row.constraint, &row.path, &row.note})
        *out << testing::PrintToString(*text) << (text == &row.note ? "}" : ", ");
}

namespace {

// The plan as the windows get it for a change of the boxes, the angle, what the simulator says,
// the lines and the option.
Plan PlanOf(const FieldTexts& texts, const std::wstring& pathAngle, wchar_t separator,
            const SimAside& aside, const std::wstring& constraints, bool slowDown) {
    return PresentDescent(texts, {pathAngle, aside, constraints, slowDown, separator}).plan;
}

using C = PlanControlId;

TEST(PlanLayout, TheDesignedClientAreaIs8880By8640Twips) {
    EXPECT_EQ(PlanClientSize(96), (PixelSize{592, 576}));
    EXPECT_EQ(PlanClientSize(120), (PixelSize{740, 720}));
    EXPECT_EQ(PlanClientSize(144), (PixelSize{888, 864}));
}

struct PlanPlace {
    PlanControlId id;
    unsigned dpi;
    PixelSize client;
    PixelRect expected;
};

class PlanPlaceTest : public testing::TestWithParam<PlanPlace> {};

TEST_P(PlanPlaceTest, PutsTheControlWhereTheDesignSaysForTheClientArea) {
    const PlanPlace& place = GetParam();
    EXPECT_EQ(PlanControlRect(PlanDesign(place.id), place.client, place.dpi), place.expected)
        << PlanDesign(place.id).name << " at " << place.dpi << " in " << place.client.width << " x "
        << place.client.height;
}

// 38 pixels wider and 90 taller at 96 dpi: the constraints box keeps its height, the list takes
// 45 of the height and the picture the other 45, and the figures and the status move down by all
// 90; whatever reaches the right margin is 38 wider.
INSTANTIATE_TEST_SUITE_P(
    Controls, PlanPlaceTest,
    testing::Values(
        PlanPlace{C::lblConstraints, 96, {592, 576}, {8, 8, 208, 25}},
        PlanPlace{C::txtConstraints, 96, {592, 576}, {8, 26, 584, 100}},
        PlanPlace{C::chkSlowDown, 96, {592, 576}, {8, 108, 584, 127}},
        PlanPlace{C::lstPlan, 96, {592, 576}, {8, 134, 584, 238}},
        PlanPlace{C::picProfile, 96, {592, 576}, {8, 246, 584, 330}},
        PlanPlace{C::lblTopOfDescent, 96, {592, 576}, {8, 340, 208, 357}},
        PlanPlace{C::txtTopOfDescent, 96, {592, 576}, {216, 340, 584, 359}},
        PlanPlace{C::txtAngleToNext, 96, {592, 576}, {216, 508, 584, 527}},
        PlanPlace{C::lblStatus, 96, {592, 576}, {8, 535, 584, 569}},
        PlanPlace{C::lblConstraints, 96, {630, 666}, {8, 8, 208, 25}},
        PlanPlace{C::txtConstraints, 96, {630, 666}, {8, 26, 622, 100}},
        PlanPlace{C::chkSlowDown, 96, {630, 666}, {8, 108, 622, 127}},
        PlanPlace{C::lstPlan, 96, {630, 666}, {8, 134, 622, 283}},
        PlanPlace{C::picProfile, 96, {630, 666}, {8, 291, 622, 420}},
        PlanPlace{C::lblTopOfDescent, 96, {630, 666}, {8, 430, 208, 447}},
        PlanPlace{C::txtTopOfDescent, 96, {630, 666}, {216, 430, 622, 449}},
        PlanPlace{C::lblStatus, 96, {630, 666}, {8, 625, 622, 659}},
        // Narrower or lower than designed counts as designed: the window keeps that size least.
        PlanPlace{C::lstPlan, 96, {300, 200}, {8, 134, 584, 238}},
        PlanPlace{C::picProfile, 96, {300, 200}, {8, 246, 584, 330}},
        // Half of 101 is 50 for the list; the picture takes the other 51.
        PlanPlace{C::txtConstraints, 96, {592, 677}, {8, 26, 584, 100}},
        PlanPlace{C::lstPlan, 96, {592, 677}, {8, 134, 584, 288}},
        PlanPlace{C::picProfile, 96, {592, 677}, {8, 296, 584, 431}},
        PlanPlace{C::txtConstraints, 120, {740, 720}, {10, 33, 730, 126}},
        PlanPlace{C::picProfile, 120, {740, 720}, {10, 308, 730, 413}},
        PlanPlace{C::lblTopOfDescent, 120, {740, 720}, {10, 425, 260, 446}},
        PlanPlace{C::txtAngleToNext, 120, {740, 720}, {270, 635, 730, 659}},
        PlanPlace{C::txtConstraints, 144, {888, 864}, {12, 39, 876, 150}},
        PlanPlace{C::lstPlan, 144, {888, 864}, {12, 201, 876, 357}},
        PlanPlace{C::picProfile, 144, {888, 864}, {12, 369, 876, 495}},
        PlanPlace{C::txtTopOfDescent, 144, {888, 864}, {324, 510, 876, 539}},
        PlanPlace{C::lblStatus, 144, {888, 864}, {12, 803, 876, 854}}));

// A text measured 80 pixels wide needs 80 + 16 at 96 dpi, 80 + 24 at 144; the notes keep 1500
// twips (100 pixels at 96 dpi, 150 at 144) however short their heading.
TEST(PlanLayout, AColumnNeedsItsWidestTextAndItsMargins) {
    const PlanColumnDesign& fix = PlanColumns()[0];
    const PlanColumnDesign& note = PlanColumns()[4];
    EXPECT_EQ(PlanColumnNeed(fix, 80, 96), 96);
    EXPECT_EQ(PlanColumnNeed(fix, 80, 144), 104);
    EXPECT_EQ(PlanColumnNeed(fix, 120, 144), 144);
    EXPECT_EQ(PlanColumnNeed(note, 25, 96), 100);
    EXPECT_EQ(PlanColumnNeed(note, 38, 144), 150);
    EXPECT_EQ(PlanColumnNeed(note, 130, 96), 146) << "a heading wider than the least";
}

// Needs of 96 + 86 + 137 + 61 + 100 = 480 pixels.
TEST(PlanLayout, TheListsSpareRoomIsSharedAmongEveryColumn) {
    const std::vector<int> needs{96, 86, 137, 61, 100};
    struct Share {
        int room;
        std::vector<int> widths;
    };
    const Share shares[] = {
        {503, {101, 91, 142, 65, 104}},  // 23 spare: 4 each, the 3 left over to the first three
        {580, {116, 106, 157, 81, 120}}, // 100 spare: 20 each
        {480, {96, 86, 137, 61, 100}},   // nothing spare
        {400, {96, 86, 137, 61, 100}},   // narrower than the needs: each its need, and it scrolls
        {0, {96, 86, 137, 61, 100}},
    };
    for (const Share& share : shares)
        EXPECT_EQ(SharePlanColumns(needs, share.room), share.widths) << share.room;
    EXPECT_EQ(SharePlanColumns({}, 500), std::vector<int>{});
}

// The texts each column is fitted to, as a row shows them.
TEST(PlanDesign, EachColumnIsFittedToItsLongestTexts) {
    using Texts = std::vector<std::wstring>;
    const Texts longest[] = {
        {L"ABCDEFGHIJKL", L"slow-down"},
        {L"142.0 to 122.0"},
        {L"between 25000 and 28000", L"between 11000 and 13000", L"at or above 15000"},
        {L"37000"},
        {L"binds; down again at 37.7"},
    };
    ASSERT_EQ(PlanColumns().size(), std::size(longest));
    for (std::size_t i = 0; i < std::size(longest); ++i) {
        Texts texts;
        for (const wchar_t* text : PlanColumns()[i].longest)
            if (text != nullptr)
                texts.emplace_back(text);
        EXPECT_EQ(texts, longest[i]) << i;
    }
    EXPECT_EQ(PlanColumns()[4].leastWidth, 1500);
}

TEST(PlanDesign, HasTheColumnsItsRowsNeed) {
    const std::vector<std::wstring> headings{L"Fix", L"NM", L"Constraint", L"Path (ft)", L"Note"};
    ASSERT_EQ(PlanColumns().size(), headings.size());
    const PlanRow row{L"ROBIN", L"60", L"at or below 15000", L"15000", L"binds"};
    const std::vector<std::wstring> texts{L"ROBIN", L"60", L"at or below 15000", L"15000",
                                          L"binds"};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        EXPECT_EQ(PlanColumns()[i].caption, headings[i]);
        EXPECT_EQ(row.*PlanColumns()[i].text, texts[i]) << headings[i];
    }
}

// A screen reader names a box after the static made just before it, and Tab follows the order
// of creation: each label right before its box, the figures top to bottom.
TEST(PlanDesign, EachFigureComesRightAfterItsLabel) {
    struct Pair {
        PlanControlId label;
        const wchar_t* caption;
        PlanControlId box;
    };
    const Pair pairs[] = {
        {C::lblConstraints, L"&Constraints", C::txtConstraints},
        {C::lblTopOfDescent, L"Top of descent (NM)", C::txtTopOfDescent},
        {C::lblStartDownIn, L"Start down in (NM)", C::txtStartDownIn},
        {C::lblStartDownTime, L"Start down in (min:s)", C::txtStartDownTime},
        {C::lblAbovePath, L"Above path (ft)", C::txtAbovePath},
        {C::lblRateOnPath, L"Rate on path (ft/min)", C::txtRateOnPath},
        {C::lblNextConstraint, L"Next constraint", C::txtNextConstraint},
        {C::lblRateToNext, L"Rate to next (ft/min)", C::txtRateToNext},
        {C::lblAngleToNext, L"Angle to next (\u00B0)", C::txtAngleToNext},
    };
    const auto controls = PlanControls();
    for (const Pair& pair : pairs) {
        const std::size_t label = PlanControlIndex(pair.label);
        ASSERT_LT(label + 1, controls.size());
        EXPECT_EQ(controls[label].id.As<PlanControlId>(), pair.label);
        EXPECT_EQ(std::wstring(controls[label].caption), pair.caption);
        EXPECT_EQ(controls[label].kind, ControlKind::Label) << pair.caption;
        EXPECT_EQ(controls[label + 1].id.As<PlanControlId>(), pair.box) << pair.caption;
    }
    EXPECT_EQ(std::wstring(PlanDesign(C::chkSlowDown).caption), L"&Slow to 250 kt at 10,000 ft");
    EXPECT_EQ(PlanOutputs().size(), 8u);
    for (const PlanOutput& output : PlanOutputs())
        EXPECT_TRUE(PlanDesign(output.box).kind == ControlKind::TextBox &&
                    PlanDesign(output.box).note == ControlNote::ReadOnly)
            << PlanDesign(output.box).name;
}

// A 386 x 295 main frame at (100, 50), a 556 x 547 plan frame, a 1024 x 768 work area.
TEST(DefaultPlanPlace, BesideTheMainWindowWhereTheMonitorHasRoom) {
    const PixelSize plan{556, 547};
    const PixelRect screen{0, 0, 1024, 768};
    EXPECT_EQ(DefaultPlanPlace({20, 50, 406, 345}, plan, screen), (PixelRect{406, 50, 962, 597}));
    EXPECT_EQ(DefaultPlanPlace({600, 50, 986, 345}, plan, screen), (PixelRect{44, 50, 600, 597}))
        << "on its left";
    EXPECT_EQ(DefaultPlanPlace({300, 400, 686, 695}, plan, screen),
              (PixelRect{468, 221, 1024, 768}))
        << "no room either side (686 + 556 is past 1024, 300 - 556 past 0): against the right "
           "edge, raised to show whole";
    EXPECT_EQ(DefaultPlanPlace({20, -30, 406, 265}, plan, screen), (PixelRect{406, 0, 962, 547}))
        << "never above the work area";
    EXPECT_EQ(DefaultPlanPlace({20, 50, 406, 345}, plan, {0, 0, 500, 400}),
              (PixelRect{0, 0, 556, 547}))
        << "a work area smaller than the window: its top left corner";
}

// The main frame 386 x 295 at (20, 50); the least plan frame 556 x 547; a 1024 x 768 screen.
TEST(PlanWindowPlace, RememberedUnlessOverTheMainWindow) {
    const PixelRect main{20, 50, 406, 345};
    const PixelSize least{556, 547};
    const PixelRect screen{0, 0, 1024, 768};
    EXPECT_EQ(PlanWindowPlace(std::nullopt, main, least, screen), (PixelRect{406, 50, 962, 597}));
    EXPECT_EQ(PlanWindowPlace(PixelRect{410, 60, 1000, 660}, main, least, screen),
              (PixelRect{410, 60, 1000, 660}))
        << "clear of it: where it was";
    EXPECT_EQ(PlanWindowPlace(PixelRect{410, 60, 500, 100}, main, least, screen),
              (PixelRect{410, 60, 966, 607}))
        << "never smaller than the design";
    // Under the main window by a pixel: beside it, at its own size.
    EXPECT_EQ(PlanWindowPlace(PixelRect{405, 60, 1005, 660}, main, least, screen),
              (PixelRect{406, 50, 1006, 650}));
    EXPECT_EQ(PlanWindowPlace(PixelRect{406, 60, 1000, 660}, main, least, screen),
              (PixelRect{406, 60, 1000, 660}))
        << "touching is not over";
}

// Cut at the end of the last whole line within 16,000 characters, CR LF and all.
TEST(PlanConstraintsLimit, CutsAtTheEndOfTheLastWholeLine) {
    const std::wstring fits(16000, L'9');
    EXPECT_EQ(KeepWithinLimit(fits).text, fits);
    EXPECT_FALSE(KeepWithinLimit(fits).cut);
    // 15999 characters, a CR LF at 15999 and 16000: the cut falls before the CR.
    const std::wstring crlf = std::wstring(15999, L'9') + L"\r\n12";
    EXPECT_EQ(KeepWithinLimit(crlf).text, std::wstring(15999, L'9'));
    EXPECT_TRUE(KeepWithinLimit(crlf).cut);
    // A paragraph separator at 100: only the first line is whole.
    const std::wstring one = std::wstring(100, L'8') + L"\u2029" + std::wstring(16000, L'7');
    EXPECT_EQ(KeepWithinLimit(one).text, std::wstring(100, L'8'));
    // One line longer than the limit: as much of it as fits.
    EXPECT_EQ(KeepWithinLimit(std::wstring(16001, L'6')).text.size(), 16000u);
    EXPECT_EQ(PlanStatusLine(L"Plan met", true),
              L"Plan met \u2014 Only the first 16,000 characters were kept");
    EXPECT_EQ(PlanStatusLine(L"Plan met", false), L"Plan met");
}

TEST(PlanSettings, StartHiddenWithNothingPlanned) {
    MemorySettingsStore store;
    const PlanSettings settings = LoadPlanSettings(store);
    EXPECT_FALSE(settings.shown);
    EXPECT_EQ(settings.constraints, L"");
    EXPECT_FALSE(settings.slowDown);
    EXPECT_EQ(LoadPlanPlace(store), std::nullopt);
    store.failReads = true;
    EXPECT_FALSE(LoadPlanSettings(store).shown);
    EXPECT_EQ(LoadPlanPlace(store), std::nullopt);
}

TEST(PlanSettings, AreKeptInTheirOwnSection) {
    MemorySettingsStore store;
    SavePlanShown(store, true);
    SavePlanConstraints(store, L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    SavePlanSlowDown(store, true);
    SavePlanPlace(store, {-1200, 40, -600, 590});
    const std::map<MemorySettingsStore::Address, std::wstring> expected{
        {{L"Tarnwick", L"plan", L"shown"}, L"1"},
        {{L"Tarnwick", L"plan", L"constraints"}, L"ROBIN 60 15000B\r\nLIZZI 30 8000A"},
        {{L"Tarnwick", L"plan", L"slowdown"}, L"1"},
        {{L"Tarnwick", L"plan", L"left"}, L"-1200"},
        {{L"Tarnwick", L"plan", L"top"}, L"40"},
        {{L"Tarnwick", L"plan", L"width"}, L"600"},
        {{L"Tarnwick", L"plan", L"height"}, L"550"},
    };
    EXPECT_EQ(store.values, expected);

    const PlanSettings loaded = LoadPlanSettings(store);
    EXPECT_TRUE(loaded.shown);
    EXPECT_EQ(loaded.constraints, L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
    EXPECT_TRUE(loaded.slowDown);
    EXPECT_EQ(LoadPlanPlace(store), (PixelRect{-1200, 40, -600, 590}));

    SavePlanShown(store, false);
    SavePlanSlowDown(store, false);
    EXPECT_FALSE(LoadPlanSettings(store).shown);
    EXPECT_FALSE(LoadPlanSettings(store).slowDown);
}

// A place is taken only whole: four whole numbers, a width and a height above 0.
TEST(PlanSettings, APlaceNotStoredWholeIsNone) {
    const std::vector<std::vector<const wchar_t*>> cases{
        {L"10", L"20", L"300", L""},         {L"10", L"20", L"0", L"200"},
        {L"10", L"20", L"-300", L"200"},     {L"1O", L"20", L"300", L"200"},
        {L"10", L"2.5", L"300", L"200"},     {L"-", L"20", L"300", L"200"},
        {L"10", L"20", L"99999999", L"200"}, {L" 10", L"20", L"300", L"200"},
    };
    for (const auto& values : cases) {
        MemorySettingsStore store;
        const wchar_t* keys[] = {L"left", L"top", L"width", L"height"};
        for (std::size_t i = 0; i < 4; ++i)
            store.values[{L"Tarnwick", L"plan", keys[i]}] = values[i];
        EXPECT_EQ(LoadPlanPlace(store), std::nullopt) << values[0] << " " << values[2];
    }
}

using Form = InputTexts;

constexpr wchar_t kRobinLizzi[] = L"ROBIN 60 15000B\r\nLIZZI 30 8000A";

struct FigureCase {
    const wchar_t* miles;
    const wchar_t* speed;
    const wchar_t* now;
    const wchar_t* constraints;
    PlanTexts expected; // rows, then the figures and the status
};

class PlanFiguresTest : public testing::TestWithParam<FigureCase> {};

// g = 6076.12 x tan 3 = 318.436 ft per NM, down to 3000 ft at the fix.
TEST_P(PlanFiguresTest, WorksOutTheCheckValuesFromTheClassicBoxes) {
    const FigureCase& c = GetParam();
    Form form;
    form.Enter(c.now, L"3000", c.speed, c.miles);
    const PlanTexts texts = PlanOf(form.texts, L"3.0", L'.', {}, c.constraints, false).texts;
    EXPECT_EQ(texts.rows, c.expected.rows);
    EXPECT_EQ(texts.topOfDescent, c.expected.topOfDescent);
    EXPECT_EQ(texts.startDownIn, c.expected.startDownIn);
    EXPECT_EQ(texts.startDownTime, c.expected.startDownTime);
    EXPECT_EQ(texts.abovePath, c.expected.abovePath);
    EXPECT_EQ(texts.rateOnPath, c.expected.rateOnPath);
    EXPECT_EQ(texts.nextConstraint, c.expected.nextConstraint);
    EXPECT_EQ(texts.rateToNext, c.expected.rateToNext);
    EXPECT_EQ(texts.angleToNext, c.expected.angleToNext);
    EXPECT_EQ(texts.status, c.expected.status);
}

INSTANTIATE_TEST_SUITE_P(
    CheckValues, PlanFiguresTest,
    testing::Values(
        // 32000 ft at g: 100.5 NM; 19.5 NM to go at 7.5 NM a minute is 2:36; 450 kt x 101.27 ft
        // per NM a minute x tan 3 = 2388 ft/min. Nothing ahead: no next constraint.
        FigureCase{L"120",
                   L"450",
                   L"35000",
                   L"",
                   {{}, L"100.5", L"19.5", L"2:36", L"", L"2388", L"", L"", L"", L"Plan met"}},
        // LIZZI: 3000 + 30 g = 12553 passes 8000. ROBIN: 3000 + 60 g = 22106 is above 15000, held
        // from 12000 / g = 37.7 NM; on from 60 NM at g, 35000 ft at 60 + 20000 / g = 122.8 NM:
        // 2.8 NM late, and at 120 NM the path is 15000 + 60 g = 34106, 894 below. To ROBIN:
        // 20000 ft over 60 NM, 8 min at 450 kt, 2500 ft/min, atan(20000 / 364567) = 3.1 degrees.
        FigureCase{
            L"120",
            L"450",
            L"35000",
            kRobinLizzi,
            {{{L"ROBIN", L"60", L"at or below 15000", L"15000", L"binds; down again at 37.7"},
              {L"LIZZI", L"30", L"at or above 8000", L"12553", L""}},
             L"122.8",
             L"late by 2.8 NM",
             L"",
             L"894",
             L"2388",
             L"ROBIN, at or below 15000",
             L"2500",
             L"3.1",
             L"Plan met"}},
        // 12553 at 30 NM is below 14000: a steeper piece from the fix to 14000 at 30 NM; on at g,
        // 35000 at 30 + 21000 / g = 95.9 NM, 24.1 NM ahead, 192 s at 450 kt. At 35000 ft the
        // aircraft is above 14000 already: nothing to lose for it.
        FigureCase{L"120",
                   L"450",
                   L"35000",
                   L"30 14000A",
                   {{{L"", L"30", L"at or above 14000", L"14000", L"binds"}},
                    L"95.9",
                    L"24.1",
                    L"3:12",
                    L"",
                    L"2388",
                    L"30 NM, at or above 14000",
                    L"0",
                    L"0.0",
                    L"Plan met"}},
        // ROBIN is behind at 45 NM; the path is the plain one at g, 15000 ft at 12000 / g = 37.7
        // NM, 7.3 NM ahead, 88 s at 300 kt; 300 kt makes 1592 ft/min on it. LIZZI's 8000 is below
        // the aircraft: nothing to lose for it. A passed constraint has no path.
        FigureCase{L"45",
                   L"300",
                   L"15000",
                   kRobinLizzi,
                   {{{L"ROBIN", L"60", L"at or below 15000", L"", L"passed"},
                     {L"LIZZI", L"30", L"at or above 8000", L"12553", L""}},
                    L"37.7",
                    L"7.3",
                    L"1:28",
                    L"",
                    L"1592",
                    L"LIZZI, at or above 8000",
                    L"0",
                    L"0.0",
                    L"Plan met"}}));

// What the profile does, the plan does: an empty angle is 3 degrees, and what the simulator says
// stands in for the typed speed and the box's whole miles.
TEST(PlanFromFields, TakesItsInputsAsTheProfileDoes) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    const Plan typed = PlanOf(form.texts, L"", L'.', {}, kRobinLizzi, false);
    EXPECT_EQ(typed.texts.topOfDescent, L"122.8") << "3 degrees";
    EXPECT_TRUE(typed.hasFigures);
    // 2.807 NM behind at 7.5 NM a minute: 22.46 s.
    ASSERT_TRUE(typed.secondsToStartDown);
    EXPECT_NEAR(*typed.secondsToStartDown, -22.46, 0.01);

    // 3.5 degrees: 32000 ft at 6076.12 x tan 3.5 = 371.6 ft per NM takes 86.1 NM.
    EXPECT_EQ(PlanOf(form.texts, L"3.5", L'.', {}, L"", false).texts.topOfDescent, L"86.1");

    // 390 kt over the ground: 390 x 101.27 x tan 3 = 2070 ft/min on the path, and ROBIN's 20000
    // ft in 60 / 390 h = 9.23 min is 2167 ft/min.
    const Plan wind = PlanOf(form.texts, L"3.0", L'.', {390.0, std::nullopt}, kRobinLizzi, false);
    EXPECT_EQ(wind.texts.rateOnPath, L"2070");
    EXPECT_EQ(wind.texts.rateToNext, L"2167");

    // 119.6 NM as read: 122.807 - 119.6 = 3.2 NM late; the path there is 15000 + 59.6 g = 33979,
    // 1021 below; 20000 ft in 59.6 / 450 h = 7.95 min is 2517 ft/min.
    const Plan read = PlanOf(form.texts, L"3.0", L'.', {std::nullopt, 119.6}, kRobinLizzi, false);
    EXPECT_EQ(read.texts.startDownIn, L"late by 3.2 NM");
    EXPECT_EQ(read.texts.abovePath, L"1021");
    EXPECT_EQ(read.texts.rateToNext, L"2517");
}

// 24.05 NM to the top of descent at 7.5 NM a minute: 192.42 s.
TEST(PlanFromFields, GivesTheSecondsToItsTopOfDescentForTheCues) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    const Plan plan = PlanOf(form.texts, L"3.0", L'.', {}, L"30 14000A", false);
    ASSERT_TRUE(plan.secondsToStartDown);
    EXPECT_NEAR(*plan.secondsToStartDown, 192.42, 0.01);
}

TEST(PlanFromFields, ReadsAndWritesTheUsersDecimalSeparator) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120,0");
    const PlanTexts texts =
        PlanOf(form.texts, L"3,0", L',', {}, L"ROBIN 60,0 15000B\r\nLIZZI 30 8000A", false).texts;
    EXPECT_EQ(texts.topOfDescent, L"122,8");
    EXPECT_EQ(texts.startDownIn, L"late by 2,8 NM");
    EXPECT_EQ(texts.angleToNext, L"3,1");
    ASSERT_EQ(texts.rows.size(), 2u);
    EXPECT_EQ(texts.rows[0].miles, L"60,0") << "as typed";
    EXPECT_EQ(texts.rows[0].note, L"binds; down again at 37,7");
}

// The cues follow the plan only when it holds something of the pilot's, every line understood.
TEST(PlanFromFields, HasFiguresOnlyForAConstraintOrTheSlowDown) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    EXPECT_FALSE(PlanOf(form.texts, L"3.0", L'.', {}, L"", false).hasFigures);
    EXPECT_FALSE(PlanOf(form.texts, L"3.0", L'.', {}, L"\r\n  \r\n", false).hasFigures);
    EXPECT_TRUE(PlanOf(form.texts, L"3.0", L'.', {}, L"", true).hasFigures);
    EXPECT_TRUE(PlanOf(form.texts, L"3.0", L'.', {}, L"30 14000A", false).hasFigures);
    const Plan wrong = PlanOf(form.texts, L"3.0", L'.', {}, L"30 14000A\r\nLIZZI", false);
    EXPECT_FALSE(wrong.hasFigures);
    EXPECT_EQ(wrong.texts.topOfDescent, L"") << "a plan that drops a line is worse than none";
    EXPECT_TRUE(wrong.texts.status.starts_with(L"Line 2 not understood: "));
}

} // namespace
} // namespace tarnwick
