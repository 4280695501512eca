// The profile panel: its places in pixels (worked out by hand: 15, 12 and 10 twips to the pixel
// at 96, 120 and 144 dpi), its figures from the classic boxes, and what it remembers.
#include "app/form/main_layout.h"
#include "app/form/profile_form.h"

#include "testing/geometry_printing.h"
#include "testing/map_field_texts.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include <cwctype>
#include <string>
#include <vector>

namespace tarnwick {

namespace {

using C = ControlId;

TEST(PanelLayout, AddsItsOwnHeightBelowTheClassicClientArea) {
    EXPECT_EQ(PanelHeight(96), 333); // 4995 twips: two status lines at its foot
    EXPECT_EQ(PanelHeight(120), 416);
    EXPECT_EQ(PanelHeight(144), 500); // 499.5, half away from zero
    EXPECT_EQ(MainClientSize(96, true), (PixelSize{370, 589}));
    EXPECT_EQ(MainClientSize(120, true), (PixelSize{463, 736}));
    EXPECT_EQ(MainClientSize(144, true), (PixelSize{555, 884}));
    EXPECT_EQ(MainClientSize(96, false), (PixelSize{370, 256}));
}

struct PanelPlace {
    ControlId id;
    unsigned dpi;
    PixelRect expected;
};

class PanelPlaceTest : public testing::TestWithParam<PanelPlace> {};

// Tops count from the panel's top, which is the classic area's bottom (256, 320, 384 pixels).
TEST_P(PanelPlaceTest, PutsTheControlWhereThePanelsDesignSays) {
    EXPECT_EQ(PlacedRect(Design(GetParam().id), GetParam().dpi, 0), GetParam().expected)
        << Design(GetParam().id).name;
}

INSTANTIATE_TEST_SUITE_P(Controls, PanelPlaceTest,
                         testing::Values(PanelPlace{C::Frame3, 96, {8, 262, 362, 585}},
                                         PanelPlace{C::lblStatus, 96, {16, 544, 354, 561}},
                                         PanelPlace{C::lblStatusDetail, 96, {16, 561, 354, 578}},
                                         PanelPlace{C::lblPathAngle, 96, {16, 280, 216, 297}},
                                         PanelPlace{C::txtPathAngle, 96, {224, 280, 354, 299}},
                                         PanelPlace{C::txtStartDownTime, 96, {224, 472, 354, 491}},
                                         PanelPlace{C::txtStartDownTime, 120, {280, 590, 443, 614}},
                                         PanelPlace{C::Frame3, 144, {12, 393, 543, 878}},
                                         PanelPlace{C::lblStatusDetail, 144, {24, 842, 531, 868}},
                                         PanelPlace{C::txtPathAngle, 144, {336, 420, 531, 449}}));

TEST(PanelDesign, ItsInputComesFirstRightAfterItsLabelAndTheRestAreReadOnly) {
    const auto panel = PanelControls();
    ASSERT_EQ(panel.size(), 25u);
    EXPECT_EQ(panel[1].id, C::lblPathAngle);
    EXPECT_EQ(panel[2].id, C::txtPathAngle);
    EXPECT_EQ(panel[2].note, ControlNote::Input);
    for (std::size_t i = 3; i < panel.size(); ++i) {
        if (panel[i].kind == ControlKind::TextBox && panel[i].id != C::txtFollowPeriod) {
            EXPECT_EQ(panel[i].note, ControlNote::ReadOnly) << panel[i].name;
        }
    }
    EXPECT_TRUE(InPanel(C::Frame3));
    EXPECT_TRUE(InPanel(C::txtStartDownTime));
    EXPECT_FALSE(InPanel(C::optDistDME2));
    EXPECT_FALSE(InPanel(static_cast<ControlId>(MenuId::mnuProfile)));
}

// The letter after a single "&", lower case; 0 for none ("&&" shows an ampersand).
wchar_t AccessKey(const wchar_t* caption) {
    for (const wchar_t* c = caption; c[0] != L'\0' && c[1] != L'\0'; ++c) {
        if (c[0] == L'&' && c[1] == L'&')
            ++c;
        else if (c[0] == L'&')
            return static_cast<wchar_t>(std::towlower(c[1]));
    }
    return 0;
}

// Alt and a letter reach one thing only: the menu bar's menus, the buttons and the panel's label.
// The angle's label is 200 pixels wide at 96 dpi (3000 twips, ending at x 216) and may not grow
// into the frame; "every (s)" has 56 (840 twips).
TEST(PanelDesign, ALabelFitsItsDesignedWidthOnly) {
    const auto width = [](int angleLabel) {
        return [angleLabel](const wchar_t* caption) {
            const std::wstring text(caption);
            return text == L"every (s)" ? 56 : text.starts_with(L"Planned") ? angleLabel : 10;
        };
    };
    EXPECT_TRUE(LabelsFit(PanelControls(), width(200), 96, LabelRoom::DesignedWidth));
    EXPECT_FALSE(LabelsFit(PanelControls(), width(201), 96, LabelRoom::DesignedWidth));
    EXPECT_TRUE(LabelsFit(PanelControls(), width(216), 96, LabelRoom::ToClientEdge))
        << "reaching the client edge would pass where the frame forbids it";
}

TEST(PanelDesign, EveryAccessKeyOfTheWindowIsItsOwn) {
    std::vector<std::wstring> owners(128);
    const auto claim = [&owners](const wchar_t* caption, const wchar_t* owner) {
        const wchar_t key = AccessKey(caption);
        if (key == 0)
            return;
        ASSERT_LT(key, 128);
        EXPECT_EQ(owners[key], L"") << "both " << owners[key] << " and " << owner;
        owners[key] = owner;
    };
    std::wstring lastMenu;
    for (const MenuDesign& menu : MainMenu()) {
        if (menu.name != lastMenu)
            claim(menu.caption, menu.name); // a menu's items share its bar caption
        lastMenu = menu.name;
    }
    for (const auto& table : {MainControls(), PanelControls()})
        for (const ControlDesign& design : table)
            claim(design.caption, design.name);
    EXPECT_EQ(owners[L'a'], L"lblPathAngle");
    EXPECT_EQ(owners[L's'], L"btnReadFromFS");
    EXPECT_EQ(owners[L'v'], L"mnuView");
    EXPECT_EQ(owners[L'o'], L"chkFollow");
    EXPECT_EQ(owners[L'c'], L"chkCues");
}

using Form = InputTexts;

// 35000 to 3000 ft at 450 kt: 2.5 degrees over 120 NM; 32000 ft at 3 degrees needs 100.5 NM,
// so start down in 19.5 NM, 2 min 36 s at 7.5 NM a minute. Over 90 NM it is 10.5 NM too late.
TEST(ProfileFromFields, WorksOutThePanelsFiguresFromTheClassicInputs) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    ProfileTexts texts = ProfileFromFields(form.texts, L"3.0", L'.').texts;
    EXPECT_EQ(texts.pathAngle, L"2.5");
    EXPECT_EQ(texts.exactRate, L"2000");
    EXPECT_EQ(texts.plannedRate, L"2388");
    EXPECT_EQ(texts.topOfDescent, L"100.5");
    EXPECT_EQ(texts.startDownIn, L"19.5");
    EXPECT_EQ(texts.startDownTime, L"2:36");
    EXPECT_FALSE(texts.late);

    form.texts.SetText(Field::txtMilesRemaining, L"90");
    texts = ProfileFromFields(form.texts, L"3.0", L'.').texts;
    EXPECT_EQ(texts.pathAngle, L"3.3");
    EXPECT_EQ(texts.startDownIn, L"late by 10.5 NM");
    EXPECT_EQ(texts.startDownTime, L"");
    EXPECT_TRUE(texts.late);
}

// The start-down point 19.51 NM ahead is 156.1 s away at 450 kt; at a ground speed of 390 kt (a
// head wind) 180.1 s, shown 3:00, and the planned rate is 390 x 101.2687 x tan 3 = 2070 ft/min.
TEST(ProfileFromFields, WhileFollowingTheGroundSpeedStandsInForTheTypedOne) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    EXPECT_NEAR(*ProfileFromFields(form.texts, L"3.0", L'.').secondsToStartDown, 156.07, 0.01);
    const Profile withWind = ProfileFromFields(form.texts, L"3.0", L'.', {390.0, std::nullopt});
    EXPECT_NEAR(*withWind.secondsToStartDown, 180.08, 0.01);
    EXPECT_EQ(withWind.texts.startDownTime, L"3:00");
    EXPECT_EQ(withWind.texts.plannedRate, L"2070");
    EXPECT_EQ(withWind.texts.exactRate, L"1733") << "32000 ft over 120 NM at 390 kt: 18.46 min";
    form.texts.SetText(Field::txtMilesRemaining, L"90");
    EXPECT_LT(*ProfileFromFields(form.texts, L"3.0", L'.').secondsToStartDown, 0) << "late";
}

// The miles box shows 120 as the classic readout rounds " 119.6"; the profile works from the
// 119.6 NM read: the start-down point 19.51 NM ahead becomes 19.11 NM (19.1), 152.9 s at 450 kt.
TEST(ProfileFromFields, TheDistanceAsReadStandsInForTheBoxsWholeMiles) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120");
    EXPECT_EQ(ProfileFromFields(form.texts, L"3.0", L'.').texts.startDownIn, L"19.5");
    const Profile asRead = ProfileFromFields(form.texts, L"3.0", L'.', {std::nullopt, 119.6});
    EXPECT_EQ(asRead.texts.startDownIn, L"19.1");
    EXPECT_NEAR(*asRead.secondsToStartDown, 152.87, 0.01);
}

// The cues' start-down point: 32000 ft at 3 degrees (318.44 ft per NM) is 100.49 NM before the
// fix, 19.51 NM ahead at 7.5 NM a minute, 156.07 s. Level at the target or climbing there is none.
TEST(ProfileFromFields, GivesTheStartDownPointForTheCues) {
    struct Case {
        const wchar_t* now;
        const wchar_t* target;
        const wchar_t* speed;
        const wchar_t* miles;
        std::optional<double> topOfDescentMiles;
        std::optional<double> seconds;
    };
    const std::optional<double> none;
    const Case cases[] = {
        {L"35000", L"3000", L"450", L"120", 100.49, 156.07},
        {L"35000", L"3000", L"", L"120", 100.49, none},
        {L"35000", L"35000", L"450", L"120", none, none},
        {L"3000", L"35000", L"450", L"120", none, none},
        {L"35000", L"3000", L"450", L"", none, none},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        Form form;
        form.Enter(c.now, c.target, c.speed, c.miles);
        const Profile profile = ProfileFromFields(form.texts, L"3.0", L'.');
        ASSERT_EQ(profile.topOfDescentMiles.has_value(), c.topOfDescentMiles.has_value());
        if (c.topOfDescentMiles) {
            EXPECT_NEAR(*profile.topOfDescentMiles, *c.topOfDescentMiles, 0.01);
        }
        ASSERT_EQ(profile.secondsToStartDown.has_value(), c.seconds.has_value());
        if (c.seconds) {
            EXPECT_NEAR(*profile.secondsToStartDown, *c.seconds, 0.01);
        }
    }
}

TEST(PathAngleNote, SaysSoForANumberOutsideTheAcceptedAngles) {
    const std::vector<std::tuple<const wchar_t*, wchar_t, const wchar_t*>> cases{
        {L"12", L'.', L"Planned angle: 0.1 to 10\u00B0"},
        {L"0.05", L'.', L"Planned angle: 0.1 to 10\u00B0"},
        {L"-3", L'.', L"Planned angle: 0.1 to 10\u00B0"},
        {L"0,05", L',', L"Planned angle: 0,1 to 10\u00B0"},
        {L"10", L'.', L""},
        {L"0.1", L'.', L""},
        {L"3.0", L'.', L""},
        {L"", L'.', L""},
        {L"steep", L'.', L""},
    };
    for (const auto& [angle, separator, note] : cases)
        EXPECT_EQ(PathAngleNote(angle, separator), note) << angle;
}

TEST(ProfileFromFields, ReadsAndWritesTheUsersDecimalSeparator) {
    Form form;
    form.Enter(L"35000", L"3000", L"450", L"120,0");
    const ProfileTexts texts = ProfileFromFields(form.texts, L"3,0", L',').texts;
    EXPECT_EQ(texts.pathAngle, L"2,5");
    EXPECT_EQ(texts.topOfDescent, L"100,5");
    EXPECT_EQ(texts.startDownIn, L"19,5");
}

// An empty angle box plans the usual 3 degrees; a climb and a missing speed blank what they must.
TEST(ProfileFromFields, BlanksWhatCannotBeWorkedOut) {
    Form form;
    form.Enter(L"3000", L"35000", L"", L"120");
    const ProfileTexts texts = ProfileFromFields(form.texts, L"", L'.').texts;
    EXPECT_EQ(texts.pathAngle, L"climb");
    EXPECT_EQ(texts.exactRate, L"");
    EXPECT_EQ(texts.plannedRate, L"");
    EXPECT_EQ(texts.startDownTime, L"");
}

TEST(ProfileSettings, StartHiddenWithThreeDegreesInTheUsersNotation) {
    MemorySettingsStore store;
    EXPECT_FALSE(LoadProfileSettings(store, L'.').shown);
    EXPECT_EQ(LoadProfileSettings(store, L',').followPeriod, L"1,0");
    EXPECT_TRUE(LoadProfileSettings(store, L'.').cues);
    EXPECT_EQ(LoadProfileSettings(store, L'.').pathAngle, L"3.0");
    EXPECT_EQ(LoadProfileSettings(store, L',').pathAngle, L"3,0");
    store.failReads = true;
    EXPECT_FALSE(LoadProfileSettings(store, L'.').shown);
    EXPECT_EQ(LoadProfileSettings(store, L'.').pathAngle, L"3.0");
}

TEST(ProfileSettings, AreKeptInTheirOwnSectionNeverInTheClassicOne) {
    MemorySettingsStore store;
    SaveProfileShown(store, true);
    SavePathAngle(store, L"3.5");
    EXPECT_EQ(store.values.size(), 2u);
    EXPECT_EQ((store.values[{L"Tarnwick", L"profile", L"shown"}]), L"1");
    EXPECT_EQ((store.values[{L"Tarnwick", L"profile", L"pathangle"}]), L"3.5");
    const ProfileSettings loaded = LoadProfileSettings(store, L'.');
    EXPECT_TRUE(loaded.shown);
    EXPECT_EQ(loaded.pathAngle, L"3.5");

    SaveFollowPeriod(store, L"2.5");
    SaveCues(store, false);
    EXPECT_EQ((store.values[{L"Tarnwick", L"profile", L"followperiod"}]), L"2.5");
    EXPECT_EQ((store.values[{L"Tarnwick", L"profile", L"cues"}]), L"0");
    EXPECT_FALSE(LoadProfileSettings(store, L'.').cues);
    EXPECT_EQ(LoadProfileSettings(store, L'.').followPeriod, L"2.5");

    SaveProfileShown(store, false);
    EXPECT_EQ((store.values[{L"Tarnwick", L"profile", L"shown"}]), L"0");
    EXPECT_FALSE(LoadProfileSettings(store, L'.').shown);
}

} // namespace
} // namespace tarnwick
