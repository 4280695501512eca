// The registry store against the real registry of the user, under an application of the test's own.
#include "settings/win32/registry_settings_store.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

// Runs the registry store against the current user's real registry, through a fixture that gives
// each test an empty subtree of its own. The constructor and the destructor both delete that
// subtree, so the tests can reuse the same key names without seeing each other's values. The tests
// write through the store and read back through it or straight from the registry.
class RegistryStoreTest : public testing::Test {
protected:
    // Its own application name, so that tests running side by side never share a key.
    RegistryStoreTest()
        : application(L"TarnwickStoreTest" + std::to_wstring(GetCurrentProcessId())),
          root(L"Software\\" + application) {
        // A killed run can leave its tree behind and process ids are reused, so the tree is
        // cleared beforehand too; a missing tree is no error here.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str());
    }
    ~RegistryStoreTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str()); }

    void PutDword(const std::wstring& key, DWORD value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, (root + L"\\lastsettings").c_str(),
                                  key.c_str(), REG_DWORD, &value, sizeof value),
                  ERROR_SUCCESS);
    }

    RegistrySettingsStore store;
    std::wstring application;
    // Must stay declared after application: members are initialised in declaration order, and root
    // is built from it.
    std::wstring root;
};

TEST_F(RegistryStoreTest, GivesBackEveryTextExactly) {
    // The 5000 characters outgrow Load's first buffer of 64 and force its retry; the "0" after
    // them shows that a shorter text fully replaces a longer one.
    const std::wstring texts[] = {
        L"7.5", L"abc", L"", L" 12 ", L"\u00c4\u2192\u00df", std::wstring(5000, L'9'), L"0"};
    for (const std::wstring& text : texts) {
        ASSERT_TRUE(store.Save(application, L"lastsettings", L"speed", text));
        EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), text)
            << "length " << text.size();
    }
}

TEST_F(RegistryStoreTest, KeepsOneRegSzValuePerKeyUnderTheSection) {
    ASSERT_TRUE(store.Save(application, L"lastsettings", L"altitudenow", L"7.5"));
    ASSERT_TRUE(store.Save(application, L"lastsettings", L"speed", L""));
    DWORD type = 0;
    wchar_t data[16] = {};
    DWORD bytes = sizeof data;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, (root + L"\\lastsettings").c_str(), L"altitudenow",
                           RRF_RT_ANY, &type, data, &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Three characters and the terminating NUL, so 4 * 2 = 8 bytes.
    EXPECT_EQ(bytes, 4 * sizeof(wchar_t));
    EXPECT_STREQ(data, L"7.5");
    // The last call left the value's size in bytes; it has to hold the buffer's capacity again.
    bytes = sizeof data;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, (root + L"\\lastsettings").c_str(), L"speed",
                           RRF_RT_ANY, &type, data, &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(bytes, sizeof(wchar_t));
}

TEST_F(RegistryStoreTest, AnythingMissingGivesAnEmptyText) {
    EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), L"");
    // Now the application's key exists but not the section; the save after it creates the section
    // without the value.
    ASSERT_TRUE(store.Save(application, L"other", L"speed", L"250"));
    EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), L"");
    ASSERT_TRUE(store.Save(application, L"lastsettings", L"altitudenow", L"900"));
    EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), L"");
}

TEST_F(RegistryStoreTest, AValueThatIsNotTextCannotBeReadAndSavingReplacesIt) {
    // Load asks for REG_SZ only, so a REG_DWORD ends as nullopt, not as the empty text of a
    // missing value.
    PutDword(L"speed", 250);
    EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), std::nullopt);
    ASSERT_TRUE(store.Save(application, L"lastsettings", L"speed", L"250"));
    EXPECT_EQ(store.Load(application, L"lastsettings", L"speed"), L"250");
}

TEST_F(RegistryStoreTest, ASectionTheRegistryRefusesFailsQuietly) {
    const std::wstring tooLong(300, L's'); // key names are limited to 255 characters
    EXPECT_FALSE(store.Save(application, tooLong, L"speed", L"250"));
    // Either an empty text or nullopt passes.
    EXPECT_NE(store.Load(application, tooLong, L"speed"), L"250");
}

} // namespace
} // namespace tarnwick
