/*
 * Runs the Windows platform class against real files, processes and the registry. The start test
 * puts copies of a probe program into a test folder, launches one of them and then compares what
 * the probe noted about its own run. The registry cases put one value in place, read it through
 * GetKeyValue and check the result, the fault flag and the text together, since these three vary
 * independently.
 */
#include "app/about/win32/win_about_platform.h"

#include "app/about/sys_info.h"
#include "app/about/win32/tests/probe.h"
#include "app/about/win32/tests/test_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

using test::Probe;
using test::RawValue;
using test::RegistryOverride;
using test::TestFolder;
using test::TextValue;

// Paths are compared without regard to case, as Windows file names are; -1 tells the call that
// both strings end at their null.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(WinAboutPlatformTest, StartsExactlyTheNamedFileThoughItsPathHasSpaces) {
    // Run as a command line, the unquoted path would start "with.exe" instead.
    TestFolder folder;
    folder.MakeFolder(L"with space");
    const std::wstring tool = folder.Copy(Probe::ProgramPath(), L"with space\\tool.exe");
    folder.Copy(Probe::ProgramPath(), L"with.exe");
    Probe probe;
    WinAboutPlatform platform;

    ASSERT_TRUE(platform.StartProgram(tool));
    // StartProgram returns once the process exists, not when it has finished, so the runs are read
    // only after this wait.
    ASSERT_TRUE(probe.WaitForRun());

    const auto runs = probe.Runs();
    // Must stop the test on failure, because runs[0] is indexed below.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(SamePath(runs[0].program, tool)) << runs[0].program;
    EXPECT_EQ(runs[0].show, std::to_wstring(SW_SHOWNORMAL));
    EXPECT_EQ(runs[0].commandLine, L"\"" + tool + L"\"");
}

TEST(WinAboutPlatformTest, StartsNothingWhereThereIsNoProgram) {
    TestFolder folder;
    WinAboutPlatform platform;
    // The empty path is refused before any system call; the missing file and the folder named like
    // a program are refused by CreateProcessW.
    for (const std::wstring& path :
         {std::wstring(), folder.Path() + L"\\missing.exe", folder.MakeFolder(L"folder.exe")})
        EXPECT_FALSE(platform.StartProgram(path)) << path;
}

TEST(WinAboutPlatformTest, FileExistsOnlyForFiles) {
    TestFolder folder;
    WinAboutPlatform platform;
    EXPECT_TRUE(platform.FileExists(folder.Copy(Probe::ProgramPath(), L"MSINFO32.EXE")));
    EXPECT_FALSE(platform.FileExists(folder.Path() + L"\\missing.exe"));
    // A folder has valid attributes too, so only the directory bit tells it from a file.
    EXPECT_FALSE(platform.FileExists(folder.MakeFolder(L"folder")));
}

// GetKeyValue over the real registry, in a key of the tests' own.
struct RegistryCase {
    const char* name;
    std::optional<RawValue> value;
    bool read;
    bool faulted;
    std::wstring keyVal; // it holds "before" on entry
};

class RealRegistryTest : public testing::TestWithParam<RegistryCase> {};

TEST_P(RealRegistryTest, GetKeyValueReadsTheSingleByteForm) {
    const auto& c = GetParam();
    // A key of each case's own: the cases run in parallel processes.
    const std::string key = std::string("SOFTWARE\\Tarnwick About Test ") + c.name;
    // Widening char by char is right only for ASCII, so case names have to stay ASCII.
    const RegistryOverride value(std::wstring(key.begin(), key.end()), L"Value", c.value);
    if (!value.Ok())
        GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be changed here";
    WinAboutPlatform platform;
    // The starting text tells untouched from cleared: Binary leaves "before" standing, while
    // NoValue ends with an empty string.
    std::wstring keyVal = L"before";
    bool faulted = false;

    EXPECT_EQ(GetKeyValue(platform, RegistryRoot::LocalMachine, key, "Value", keyVal, faulted),
              c.read);
    EXPECT_EQ(faulted, c.faulted);
    EXPECT_EQ(keyVal, c.keyVal);
}

// Takes raw bytes so that a case can hold malformed data, such as a REG_SZ of no bytes at all.
RawValue Bytes(DWORD type, std::vector<BYTE> bytes) {
    return {type, std::move(bytes)};
}

// The two long texts sit on either side of the limit: 1023 characters and a null make 1024 bytes
// and are read, one more is not. Each name becomes both a test name and part of a registry key, so
// it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealRegistryTest,
    testing::Values(RegistryCase{"Text", TextValue(L"C:\\Program Files\\x.exe"), true, false,
                                 L"C:\\Program Files\\x.exe"},
                    RegistryCase{"TextFillingTheBuffer", TextValue(std::wstring(1023, L'a')), true,
                                 false, std::wstring(1023, L'a')},
                    RegistryCase{"TextOneLongerIsMissing", TextValue(std::wstring(1024, L'a')),
                                 false, false, L""},
                    RegistryCase{"TextInTheAnsiCodePage", TextValue(L"C:\\Syst\u00E8me"), true,
                                 false, L"C:\\Syst\u00E8me"},
                    RegistryCase{"TextWithoutBytes", Bytes(REG_SZ, {}), false, true, L"before"},
                    RegistryCase{"Number", Bytes(REG_DWORD, {1, 0, 0, 0}), true, false, L""},
                    RegistryCase{"Binary", Bytes(REG_BINARY, {1, 2, 3}), true, false, L"before"},
                    RegistryCase{"NoValue", std::nullopt, false, false, L""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
