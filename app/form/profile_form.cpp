// The profile panel's figures and settings.
#include "app/form/profile_form.h"

#include "calc/number_text.h"
#include "settings/last_settings.h"

namespace tarnwick {
namespace {

// Turns the boxes' texts into the profile panel's figures and keeps the panel's settings in their
// own section. ProfileFromFields has ProfileInputsFromFields read the texts, bring them to feet,
// knots and nautical miles and put the simulator's figures over them, then hands the numbers to
// ProfileOf, which computes and formats. This table links each resulting text to its box. The load
// and save functions share only the section and its keys with each other, and hold no state.
constexpr ProfileOutput kOutputs[] = {
    {ControlId::txtPathAngleNeeded, &ProfileTexts::pathAngle},
    {ControlId::txtExactRate, &ProfileTexts::exactRate},
    {ControlId::txtPlannedRate, &ProfileTexts::plannedRate},
    {ControlId::txtTopOfDescent, &ProfileTexts::topOfDescent},
    {ControlId::txtStartDownIn, &ProfileTexts::startDownIn},
    {ControlId::txtStartDownTime, &ProfileTexts::startDownTime},
};

std::optional<std::wstring> Load(SettingsStore& store, const wchar_t* key) {
    return store.Load(kSettingsApplication, kProfileSection, key);
}

void Save(SettingsStore& store, const wchar_t* key, const std::wstring& value) {
    // A store that cannot take it changes nothing for the user: the panel still shows it.
    store.Save(kSettingsApplication, kProfileSection, key, value);
}

} // namespace

ProfileSettings LoadProfileSettings(SettingsStore& store, wchar_t decimalSeparator) {
    ProfileSettings settings;
    settings.shown = Load(store, kProfileShownKey).value_or(L"") == L"1";
    // An empty stored text counts as nothing stored, so saving an emptied box brings the default
    // back at the next load.
    const auto angle = Load(store, kPathAngleKey).value_or(L"");
    settings.pathAngleDefault = angle.empty();
    // Only the default is written with the current separator; a stored angle comes back as it was
    // saved, even if the separator has changed since.
    settings.pathAngle =
        angle.empty() ? FormatFixed(kDefaultPathAngle, 1, decimalSeparator) : angle;
    const auto period = Load(store, kFollowPeriodKey).value_or(L"");
    settings.followPeriodDefault = period.empty();
    settings.followPeriod = period.empty() ? FormatFixed(1.0, 1, decimalSeparator) : period;
    // Tested the other way round from shown: anything but "0" means on, so cues are on when
    // nothing is stored.
    settings.cues = Load(store, kCuesKey).value_or(L"") != L"0";
    return settings;
}

void SaveFollowPeriod(SettingsStore& store, const std::wstring& seconds) {
    Save(store, kFollowPeriodKey, seconds);
}

void SaveCues(SettingsStore& store, bool cues) {
    Save(store, kCuesKey, cues ? L"1" : L"0");
}

void SaveProfileShown(SettingsStore& store, bool shown) {
    Save(store, kProfileShownKey, shown ? L"1" : L"0");
}

void SavePathAngle(SettingsStore& store, const std::wstring& pathAngle) {
    Save(store, kPathAngleKey, pathAngle);
}

ProfileInputs ProfileInputsFromFields(const FieldTexts& texts, const std::wstring& pathAngle,
                                      wchar_t decimalSeparator, const SimAside& aside,
                                      const Units& units) {
    const ProfileInputTexts inputTexts{
        texts.Text(Field::txtAltitudeNow), texts.Text(Field::txtAltitudeTarget),
        texts.Text(Field::txtSpeed), texts.Text(Field::txtMilesRemaining), pathAngle};
    ProfileInputs inputs = ReadProfileInputs(inputTexts, decimalSeparator);
    // Converts a value in place and leaves a missing one missing, so an empty box does not become
    // zero.
    const auto inside = [&units](std::optional<double>& value, double (*of)(double, const Units&)) {
        if (value)
            value = of(*value, units);
    };
    inside(inputs.altitudeNow, FeetOf);
    inside(inputs.altitudeTarget, FeetOf);
    inside(inputs.speed, KnotsOf);
    inside(inputs.milesRemaining, MilesOf);
    // Must follow the conversions above: these figures are in knots and nautical miles already and
    // would otherwise be converted a second time. With 13 in the miles box and 12.5 in the aside,
    // the profile works from 12.5.
    if (aside.groundSpeed)
        inputs.speed = aside.groundSpeed;
    if (aside.miles)
        inputs.milesRemaining = aside.miles;
    return inputs;
}

Profile ProfileFromFields(const FieldTexts& texts, const std::wstring& pathAngle,
                          wchar_t decimalSeparator, const SimAside& aside, const Units& units) {
    return ProfileOf(ProfileInputsFromFields(texts, pathAngle, decimalSeparator, aside, units),
                     decimalSeparator, units);
}

Profile ProfileOf(const ProfileInputs& inputs, wchar_t decimalSeparator, const Units& units) {
    const ProfileFigures figures = ComputeProfile(inputs);
    Profile profile{FormatProfile(figures, Notation{decimalSeparator, units}), std::nullopt,
                    std::nullopt};
    // Taken as a number, not from the formatted text, so callers get it unrounded by the display;
    // any other kind leaves it empty.
    if (figures.startDownSeconds.kind == ProfileFigure::Kind::number)
        profile.secondsToStartDown = figures.startDownSeconds.value;
    // The miles to the start-down point decide here, not the top of descent's own kind, so the
    // distance is passed on only when there is a point to start down from.
    if (figures.startDownMiles.kind == ProfileFigure::Kind::number)
        profile.topOfDescentMiles = figures.topOfDescent.value;
    return profile;
}

std::wstring PathAngleNote(const std::wstring& pathAngle, wchar_t decimalSeparator) {
    const auto angle = ParseNumber(pathAngle, decimalSeparator);
    // Both limits count as accepted, and a text that does not parse gets no note.
    if (!angle || (*angle >= kShallowestPathAngle && *angle <= kSteepestPathAngle))
        return {};
    return PathAngleRangeNote(decimalSeparator);
}

std::span<const ProfileOutput> ProfileOutputs() {
    return kOutputs;
}

} // namespace tarnwick
