// The start-up load and the recalculate-then-store order, over the in-memory store.
#include "app/form/remembered_inputs.h"

#include "settings/last_settings.h"
#include "testing/map_field_texts.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

using F = Field;

// Gives each box the short label its writes carry in the log, so an expected line reads "now=900".
// A field outside the switch comes out as "?", which shows up in a failing comparison instead of
// going unnoticed.
const wchar_t* Name(Field field) {
    switch (field) {
    case F::txtMilesRemaining:
        return L"miles";
    case F::txtSpeed:
        return L"speed";
    case F::txtAltitudeNow:
        return L"now";
    case F::txtAltitudeTarget:
        return L"target";
    case F::txtAltitudeRemaining:
        return L"remaining";
    case F::txtMinutesRemaining:
        return L"minutes";
    case F::txtReqDescentRate:
        return L"rate";
    }
    return L"?";
}

// Box writes and store writes in one log, so that their order shows.
struct LoggingTexts : MapFieldTexts {
    // The base class stores the text first, so the box already holds it when its line enters the
    // log. The log pointer is followed without a check and has to be set before the first write.
    void SetText(Field field, const std::wstring& text) override {
        MapFieldTexts::SetText(field, text);
        log->push_back(std::wstring(Name(field)) + L"=" + text);
    }
    std::vector<std::wstring>* log = nullptr;
};

struct LoggingStore : MemorySettingsStore {
    // The attempt is logged before the base class runs, so a "save" line proves that a save was
    // asked for, not that it succeeded. The stored values tell the latter.
    bool Save(const std::wstring& application, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) override {
        log->push_back(L"save " + key + L"=" + value);
        return MemorySettingsStore::Save(application, section, key, value);
    }
    std::vector<std::wstring>* log = nullptr;
};

// The window's boxes in miniature: an assignment writes the box and then runs its change.
struct Form {
    // The log pointers are set in the body, after inputs has been constructed, so constructing
    // RememberedInputs must not write to a box or the store. Copying a Form would leave the copy's
    // pointers on the source's log.
    explicit Form(wchar_t separator = L'.') : inputs(texts, store, separator) {
        texts.log = &log;
        store.log = &log;
    }
    // The box has to be written before InputChanged runs, because the recalculation and the save
    // both take the text from the box.
    void Assign(Field input, const std::wstring& text) {
        texts.SetText(input, text);
        inputs.InputChanged(input);
    }
    // Each loaded value goes through Assign, so it recalculates and is saved again just like a
    // typed one. This is why a load leaves "save" lines in the log.
    void Load() {
        inputs.LoadInputs([this](Field input, const std::wstring& text) { Assign(input, text); });
    }
    // Puts a value straight into the map, past Save, so seeding adds no log line.
    void Stored(const std::wstring& key, const std::wstring& value) {
        store.values[{L"Tarnwick", L"lastsettings", key}] = value;
    }
    // The lookup throws when the key is missing, which fails the test instead of passing for an
    // empty text. Where a key may be absent, HasStored is the one to ask.
    std::wstring StoredValue(const std::wstring& key) {
        return store.values.at({L"Tarnwick", L"lastsettings", key});
    }
    bool HasStored(const std::wstring& key) {
        return store.values.count({L"Tarnwick", L"lastsettings", key}) != 0;
    }

    // Members are constructed in this order: inputs comes last because it is given texts and
    // store, and the log outlives the two that point at it.
    std::vector<std::wstring> log;
    LoggingTexts texts;
    LoggingStore store;
    RememberedInputs inputs;
};

TEST(LoadInputsTest, FirstRunShowsEmptyInputsAndErrMinutesAndStoresFourEmptyTexts) {
    Form form;
    form.Load();
    // Each row is one input: its box, the output that follows from it, then its save. An empty
    // altitude counts as 0, so the remaining height is 0, while an empty speed gives ERR. No row
    // has a "rate" line, so the 0 checked below was not written by the load.
    const std::vector<std::wstring> expected = {
        L"now=",    L"remaining=0", L"save altitudenow=",
        L"target=", L"remaining=0", L"save altitudetarget=",
        L"speed=",  L"minutes=ERR", L"save speed=",
        L"miles=",  L"minutes=ERR", L"save milesremaining=",
    };
    EXPECT_EQ(form.log, expected);
    EXPECT_EQ(form.texts.Text(F::txtReqDescentRate), L"0");
    for (const StoredInput& input : kStoredInputs)
        EXPECT_EQ(form.StoredValue(input.key), L"");
}

// The values are seeded in the reverse of the expected order, so the sequence in the log comes
// from the load itself.
TEST(LoadInputsTest, EachStoredValueIsAnOrdinaryChangeInTheFixedOrder) {
    Form form;
    form.Stored(L"milesremaining", L"30");
    form.Stored(L"speed", L"250");
    form.Stored(L"altitudetarget", L"300");
    form.Stored(L"altitudenow", L"900");
    form.Load();
    // Outputs appear as soon as their inputs allow: 900 - 0 = 900, then 900 - 300 = 600. With no
    // miles yet the time is 0.0 and no rate is written. 30 miles at 250 take 7.2 minutes, and the
    // rate divides by whole minutes: 600 / 7 = 85.7, not 600 / 7.2 = 83.3.
    const std::vector<std::wstring> expected = {
        L"now=900",
        L"remaining=900",
        L"save altitudenow=900",
        L"target=300",
        L"remaining=600",
        L"save altitudetarget=300",
        L"speed=250",
        L"minutes=0.0",
        L"save speed=250",
        L"miles=30",
        L"minutes=7.2",
        L"rate=85.7",
        L"save milesremaining=30",
    };
    EXPECT_EQ(form.log, expected);
}

// The four stored texts and the decimal separator go in; the last three are the output texts
// expected after the load.
struct StoredCase {
    const wchar_t* now;
    const wchar_t* target;
    const wchar_t* speed;
    const wchar_t* miles;
    wchar_t separator;
    const wchar_t* remaining;
    const wchar_t* minutes;
    const wchar_t* rate;
};

class StoredTextsTest : public testing::TestWithParam<StoredCase> {};

// Whatever was stored comes back exactly, is stored again exactly, and counts as its number.
TEST_P(StoredTextsTest, ComeBackUnchangedAndDriveTheOutputs) {
    const auto& c = GetParam();
    Form form(c.separator);
    form.Stored(L"altitudenow", c.now);
    form.Stored(L"altitudetarget", c.target);
    form.Stored(L"speed", c.speed);
    form.Stored(L"milesremaining", c.miles);
    form.Load();
    EXPECT_EQ(form.texts.Text(F::txtAltitudeNow), c.now);
    EXPECT_EQ(form.texts.Text(F::txtAltitudeTarget), c.target);
    EXPECT_EQ(form.texts.Text(F::txtSpeed), c.speed);
    EXPECT_EQ(form.texts.Text(F::txtMilesRemaining), c.miles);
    EXPECT_EQ(form.texts.Text(F::txtAltitudeRemaining), c.remaining);
    EXPECT_EQ(form.texts.Text(F::txtMinutesRemaining), c.minutes);
    EXPECT_EQ(form.texts.Text(F::txtReqDescentRate), c.rate);
    // The load saves every box again, so these catch any trimming or reformatting on the way: " 12
    // " must keep its spaces.
    EXPECT_EQ(form.StoredValue(L"altitudenow"), c.now);
    EXPECT_EQ(form.StoredValue(L"altitudetarget"), c.target);
    EXPECT_EQ(form.StoredValue(L"speed"), c.speed);
    EXPECT_EQ(form.StoredValue(L"milesremaining"), c.miles);
}

// Inputs are rounded to whole numbers before they count: 7.5 remaining shows as 8, and 7.5 miles
// at 60 take 8.0 minutes. With a comma, 900,6 counts as 901, so 601 / 8 gives 75,1. Text that is
// no number counts as 0. A speed of 0 or none gives ERR and leaves the rate at "0", whereas "0.0"
// is a rate worked out from no height.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTextsTest,
    testing::Values(StoredCase{L"900", L"300", L"250", L"30", L'.', L"600", L"7.2", L"85.7"},
                    StoredCase{L"7.5", L"abc", L"", L"30", L'.', L"8", L"ERR", L"0"},
                    StoredCase{L"abc", L"", L"60", L"7.5", L'.', L"0", L"8.0", L"0.0"},
                    StoredCase{L"900,6", L"300", L"60", L"7,5", L',', L"601", L"8,0", L"75,1"},
                    StoredCase{L" 12 ", L"-3", L"0", L"0", L'.', L"15", L"ERR", L"0"}));

// Every case starts from 900, 300, 250 and 30 and sets one box to 12. For the three outputs the
// log holds only the test's own write, so a change there neither recalculates nor saves.
TEST(InputChangedTest, StoresTheBoxTextAfterTheRecalculation) {
    const struct {
        Field input;
        std::vector<std::wstring> log;
    } cases[] = {
        {F::txtAltitudeNow, {L"now=12", L"remaining=-288", L"rate=-41.1", L"save altitudenow=12"}},
        {F::txtAltitudeTarget,
         {L"target=12", L"remaining=888", L"rate=126.9", L"save altitudetarget=12"}},
        {F::txtSpeed, {L"speed=12", L"minutes=150.0", L"rate=4.0", L"save speed=12"}},
        {F::txtMilesRemaining,
         {L"miles=12", L"minutes=2.9", L"rate=200.0", L"save milesremaining=12"}},
        {F::txtAltitudeRemaining, {L"remaining=12"}},
        {F::txtMinutesRemaining, {L"minutes=12"}},
        {F::txtReqDescentRate, {L"rate=12"}},
    };
    for (const auto& c : cases) {
        Form form;
        form.Assign(F::txtAltitudeNow, L"900");
        form.Assign(F::txtAltitudeTarget, L"300");
        form.Assign(F::txtSpeed, L"250");
        form.Assign(F::txtMilesRemaining, L"30");
        // Drops the lines of the four set-up changes, leaving only what the change under test
        // causes.
        form.log.clear();
        form.Assign(c.input, L"12");
        EXPECT_EQ(form.log, c.log) << "field " << static_cast<int>(c.input);
    }
}

TEST(FailingStoreTest, TheCalculatorWorksAsOnAFirstRunAndNothingIsKept) {
    Form form;
    form.Stored(L"speed", L"250");
    // Fails reads and writes alike, unlike failReads below, and comes after the seeding so that
    // there is a value to miss.
    form.store.SetFailing(true);
    form.Load();
    EXPECT_EQ(form.texts.Text(F::txtSpeed), L"");
    EXPECT_EQ(form.texts.Text(F::txtMinutesRemaining), L"ERR");
    form.Assign(F::txtSpeed, L"250");
    form.Assign(F::txtMilesRemaining, L"30");
    EXPECT_EQ(form.texts.Text(F::txtMinutesRemaining), L"7.2");
    // This 250 is the seeded one. The absent miles key is what shows that the typed values did not
    // reach the store.
    EXPECT_EQ(form.StoredValue(L"speed"), L"250");
    EXPECT_FALSE(form.HasStored(L"milesremaining"));
}

// A store that can be written but not read must not have its values wiped by the load.
TEST(FailingStoreTest, AnUnreadableValueIsKeptUntilTheUserChangesTheBox) {
    Form form;
    form.Stored(L"altitudenow", L"900");
    form.Stored(L"speed", L"250");
    // Only reads fail here, so a save during the load would go through and overwrite the 900 and
    // 250.
    form.store.failReads = true;
    form.Load();
    EXPECT_EQ(form.texts.Text(F::txtAltitudeNow), L"");
    EXPECT_EQ(form.texts.Text(F::txtMinutesRemaining), L"ERR");
    EXPECT_EQ(form.StoredValue(L"altitudenow"), L"900");
    EXPECT_EQ(form.StoredValue(L"speed"), L"250");
    // On a first run the load stores an empty text for this key. When the read fails it must not,
    // even where nothing was stored.
    EXPECT_FALSE(form.HasStored(L"milesremaining"));
    // An empty text set by the user is a real change and does replace the stored 250.
    form.Assign(F::txtSpeed, L"");
    EXPECT_EQ(form.StoredValue(L"speed"), L"");
}

} // namespace
} // namespace tarnwick
