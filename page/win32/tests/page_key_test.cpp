// The page's key: made from the system's generator in the page's own symbols, kept protected in
// the store and read back, and made again when what is kept is not a key.
#include "page/win32/page_key.h"

#include "settings/last_settings.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarnwick::page {
namespace {

// Four symbols, a hyphen and four more, each one of the 32 (no 0, O, 1 or I).
bool LooksLikeAKey(const std::string& key) {
    constexpr std::string_view symbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (key.size() != 9 || key[4] != '-')
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (i != 4 && symbols.find(key[i]) == std::string_view::npos)
            return false;
    return true;
}

std::wstring& StoredKey(MemorySettingsStore& store) {
    return store.values[{L"Tarnwick", L"page", L"key"}];
}

TEST(PageKey, NewKeysAreInThePagesSymbolsAndDiffer) {
    std::set<std::string> keys;
    for (int i = 0; i < 20; ++i) {
        const std::string key = NewPageKey();
        EXPECT_TRUE(LooksLikeAKey(key)) << key;
        keys.insert(key);
    }
    // 40 random bits each: twenty alike in a row would be a generator that does not run.
    EXPECT_GT(keys.size(), 18u);
}

TEST(PageKey, IsKeptProtectedAsHexAndReadBack) {
    MemorySettingsStore store;
    SavePageKey(store, "K7QF-2MXD");
    const std::wstring stored = StoredKey(store);
    EXPECT_GT(stored.size(), 18u);
    EXPECT_EQ(stored.find_first_not_of(L"0123456789ABCDEF"), std::wstring::npos) << stored;
    EXPECT_EQ(stored.find(L"4B375146"), std::wstring::npos) << "K7QF in the clear";
    EXPECT_EQ(LoadOrMakePageKey(store), "K7QF-2MXD");
    EXPECT_EQ(StoredKey(store), stored) << "a key read is not written again";
}

TEST(PageKey, ANewUserGetsAKeyMadeAndKept) {
    MemorySettingsStore store;
    const std::string key = LoadOrMakePageKey(store);
    EXPECT_TRUE(LooksLikeAKey(key)) << key;
    EXPECT_NE(StoredKey(store), L"");
    EXPECT_EQ(LoadOrMakePageKey(store), key);
}

TEST(PageKey, AValueThatIsNoProtectedKeyIsReplacedByANewOne) {
    MemorySettingsStore other;
    SavePageKey(other, "not a key"); // protected, but no key once unprotected
    const std::wstring protectedNonsense = StoredKey(other);
    SavePageKey(other, "k7qf-2mxd"); // a key in small letters is not how one is kept
    const std::wstring protectedSmall = StoredKey(other);
    const std::wstring cases[] = {
        L"K7QF-2MXD", // in the clear: it does not unprotect
        L"4B3751462D324D5844", L"zz",          L"ABC",
        protectedNonsense,     protectedSmall, protectedSmall.substr(0, protectedSmall.size() - 2),
    };
    for (const std::wstring& value : cases) {
        MemorySettingsStore store;
        StoredKey(store) = value;
        const std::string key = LoadOrMakePageKey(store);
        EXPECT_TRUE(LooksLikeAKey(key)) << key;
        EXPECT_NE(StoredKey(store), value);
        EXPECT_EQ(LoadOrMakePageKey(store), key);
    }
}

TEST(PageKey, AValueTheStoreCannotGiveIsNotWrittenOver) {
    MemorySettingsStore store;
    StoredKey(store) = L"kept";
    store.failReads = true;
    EXPECT_TRUE(LooksLikeAKey(LoadOrMakePageKey(store)));
    EXPECT_EQ(StoredKey(store), L"kept");
}

} // namespace
} // namespace tarnwick::page
