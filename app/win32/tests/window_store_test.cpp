// The main window over the real registry of the test's user, and over a store that fails.
#include "app/win32/tests/user_settings_aside.h"
#include "app/win32/tests/window_fixture.h"

#include "settings/last_settings.h"
#include "settings/win32/registry_settings_store.h"

#include <optional>
#include <vector>

namespace tarnwick::test {
namespace {

using C = ControlId;
using F = Field;

// Looks at the top-level windows of this thread and counts any dialog, not just message boxes. The
// callback captures nothing, so the result travels through the LPARAM, and |= keeps a dialog found
// earlier when later windows are none.
bool ThreadShowsAMessageBox() {
    bool found = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            *reinterpret_cast<bool*>(found) |= IsDialogWindow(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Starts from no stored settings; the user's own come back once the window is gone.
class RegistryWindowTest : public WindowTest {
protected:
    // The old window is destroyed and its remaining messages are pumped before the next opens, so
    // the new one can take its texts from the registry alone.
    void Reopen() {
        window.reset();
        Settle();
        Open(registry);
    }

    // TearDown destroys the window before these members go, so no window is left to write once the
    // user's settings are back.
    UserSettingsAside userSettings;
    RegistrySettingsStore registry;
};

TEST_F(RegistryWindowTest, AFirstRunOpensEmptyAndStoresFourEmptyTexts) {
    Open(registry);
    for (F input : {F::txtMilesRemaining, F::txtSpeed, F::txtAltitudeNow, F::txtAltitudeTarget})
        EXPECT_EQ(Text(input), L"");
    EXPECT_EQ(Text(F::txtAltitudeRemaining), L"0");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"ERR");
    EXPECT_EQ(Text(F::txtReqDescentRate), L"0");
    // Nothing was typed: opening the window is enough to store the four texts.
    for (const StoredInput& input : kStoredInputs)
        EXPECT_EQ(RegistryValue(input.key), L"") << input.key;
}

TEST_F(RegistryWindowTest, ASecondRunRestoresEveryTextExactly) {
    Open(registry);
    Type(L"7.5");
    Key(VK_TAB);
    Type(L"abc");
    Key(VK_TAB);
    Type(L"9");
    Key(VK_BACK); // leaves the box empty
    Key(VK_TAB);
    Type(L"300");
    // Checked before the window closes, so the texts must be stored as they are typed, not on
    // exit.
    EXPECT_EQ(RegistryValue(L"milesremaining"), L"7.5");
    EXPECT_EQ(RegistryValue(L"altitudenow"), L"");

    Reopen();
    EXPECT_EQ(Text(F::txtMilesRemaining), L"7.5");
    EXPECT_EQ(Text(F::txtSpeed), L"abc");
    EXPECT_EQ(Text(F::txtAltitudeNow), L"");
    EXPECT_EQ(Text(F::txtAltitudeTarget), L"300");
    // The empty Altitude Now counts as 0, and 0 - 300 is -300.
    EXPECT_EQ(Text(F::txtAltitudeRemaining), L"-300");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"ERR");
    EXPECT_EQ(RegistryValue(L"milesremaining"), L"7.5");
    EXPECT_EQ(RegistryValue(L"speed"), L"abc");
    EXPECT_EQ(RegistryValue(L"altitudenow"), L"");
    EXPECT_EQ(RegistryValue(L"altitudetarget"), L"300");
    EXPECT_EQ(Focus(), Box(C::txtMilesRemaining));
    EXPECT_EQ(SelectionOf(Box(C::txtMilesRemaining)).end, 3u);
}

TEST_F(WindowTest, AFailingStoreShowsNothingAndTheCalculatorStillWorks) {
    Stored(L"speed", L"250");
    // The store fails before the window opens, so the load fails as well and the 250 stored above
    // must not appear.
    memory.SetFailing(true);
    Open();
    EXPECT_EQ(Text(F::txtSpeed), L"");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"ERR");
    Type(L"30");
    Key(VK_TAB);
    Type(L"250");
    EXPECT_EQ(Text(F::txtMinutesRemaining), L"7.2");
    EXPECT_FALSE(ThreadShowsAMessageBox());
    // StoredValue looks into the map directly and so still works here. The missing miles show that
    // the typed 30 was never written.
    EXPECT_EQ(StoredValue(L"speed"), L"250");
    EXPECT_EQ(StoredValue(L"milesremaining"), L"<none>");
}

} // namespace
} // namespace tarnwick::test
