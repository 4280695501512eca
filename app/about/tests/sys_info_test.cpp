/*
 * Checks the registry lookup and the tool start behind System Info, with a scripted platform and a
 * recording message box in place of the real ones. One table gives GetKeyValue a single value
 * under key K and checks the result, the fault flag and the text left behind. The other gives
 * StartSysInfo the two real key paths and checks which keys were opened, which files were tested,
 * what was started and whether the message appeared. Both also check that no key stays open. Each
 * test builds its own platform, so no case depends on another.
 */
#include "app/about/sys_info.h"

#include "testing/recording_message_box.h"
#include "testing/scripted_about_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

// The two keys under HKEY_LOCAL_MACHINE, and the value each is asked for.
const std::string kFirst = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Both paths are spelled out apart from the constants in sys_info.h, so a change to either
// constant shows up as failing cases.
const std::string kSecond = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Adds the NUL that a registry text usually ends with, so the value is one byte longer than
// `text`. This matters at the buffer's limit of 1024 bytes.
ScriptedValue Text(const std::string& text) {
    return {kRegistryText, text + '\0'};
}

// ---- GetKeyValue --------------------------------------------------------------------------

struct KeyValueCase {
    const char* name;
    bool keyExists;
    // No case sets this without keyExists, since a value needs its key.
    bool valueExists;
    ScriptedValue value;
    bool read;
    // True only for a value of no bytes; a missing key, a missing value and one that is too long
    // all leave it false.
    bool faulted;
    std::wstring keyVal; // what KeyVal holds afterwards; it holds "before" on entry
};

class GetKeyValueTest : public testing::TestWithParam<KeyValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey) {
    const auto& c = GetParam();
    ScriptedAboutPlatform platform;
    if (c.keyExists)
        platform.keys["K"] = {};
    if (c.valueExists)
        platform.keys["K"]["V"] = c.value;

    // A text that is neither empty nor expected from any value tells a cleared KeyVal from one
    // left alone.
    std::wstring keyVal = L"before";
    // Starts as true so that the test also proves GetKeyValue resets it, even when it returns
    // early because the key does not open.
    bool faulted = true;
    EXPECT_EQ(GetKeyValue(platform, RegistryRoot::LocalMachine, "K", "V", keyVal, faulted), c.read);
    EXPECT_EQ(faulted, c.faulted);
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(platform.KeysOpenNow(), 0u);
    EXPECT_EQ(platform.badCloses, 0);
}

// These sit on either side of the limit: Text(k1023) is 1024 bytes and just fits, Text(k1024) is
// 1025 and is refused.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

// At most one trailing NUL is dropped: the four bytes of "ab\0\0" give three characters, the last
// still a NUL. Strings with NULs inside are built with an explicit length, as a plain literal
// would stop at the first one. Types 2 and 3 are neither kRegistryText nor kRegistryNumber, so the
// read succeeds yet KeyVal keeps "before".
const KeyValueCase kKeyValueCases[] = {
    KeyValueCase{"NoKey", false, false, {}, false, false, L""},
    KeyValueCase{"NoValue", true, false, {}, false, false, L""},
    KeyValueCase{"TextWithItsNul", true, true, Text("C:\\a b\\x.exe"), true, false,
                 L"C:\\a b\\x.exe"},
    KeyValueCase{"TextWithoutNul", true, true, {kRegistryText, "abc"}, true, false, L"abc"},
    KeyValueCase{"OnlyTheLastNulGoes",
                 true,
                 true,
                 {kRegistryText, std::string("ab\0\0", 4)},
                 true,
                 false,
                 std::wstring(L"ab\0", 3)},
    KeyValueCase{"FillsTheBufferWithItsNulLast", true, true, Text(k1023), true, false,
                 std::wstring(1023, L'a')},
    KeyValueCase{"FillsTheBufferWithoutNul",
                 true,
                 true,
                 {kRegistryText, k1024},
                 true,
                 false,
                 std::wstring(1024, L'b')},
    KeyValueCase{"OneByteTooLongIsMissing", true, true, Text(k1024), false, false, L""},
    KeyValueCase{"NoBytesAtAllIsAFault", true, true, {kRegistryText, ""}, false, true, L"before"},
    KeyValueCase{"AnsiBytesBecomeCharacters", true, true, Text("C:\\Syst\xE8me"), true, false,
                 L"C:\\Syst\u00E8me"},
    KeyValueCase{"NumberGivesNoText",
                 true,
                 true,
                 {kRegistryNumber, std::string("\x78\x56\x34\x12", 4)},
                 true,
                 false,
                 L""},
    KeyValueCase{"OtherTypeKeepsTheText",
                 true,
                 true,
                 {3, std::string("\x01\x02", 2)},
                 true,
                 false,
                 L"before"},
    KeyValueCase{
        "ExpandableTextIsNotText", true, true, {2, "%SystemRoot%\\x.exe"}, true, false, L"before"}};

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, GetKeyValueTest, testing::ValuesIn(kKeyValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- StartSysInfo -------------------------------------------------------------------------

struct SysInfoCase {
    const char* name;
    std::vector<std::pair<std::string, ScriptedValue>> values; // (key, its one value)
    // The files that exist. They decide starting as well as the existence test: C:\gone.exe is not
    // listed in its case and so does not start.
    std::vector<std::wstring> files;
    // Attempts in order, whether or not the key exists. A list with kFirst alone proves that the
    // second key was not tried.
    std::vector<std::string> keysOpened;
    // Stays empty when the first key gives a path, because that path is started without a test;
    // only the path built from the second key is tested.
    std::vector<std::wstring> existenceTests;
    std::vector<std::wstring> started;
    bool unavailable;
};

class StartSysInfoTest : public testing::TestWithParam<SysInfoCase> {};

TEST_P(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable) {
    const auto& c = GetParam();
    ScriptedAboutPlatform platform;
    // Each key holds its value under the name StartSysInfo asks for: PATH in the first key, MSINFO
    // in the second.
    for (const auto& [key, value] : c.values)
        platform.keys[key][key == kFirst ? "PATH" : "MSINFO"] = value;
    platform.files.insert(c.files.begin(), c.files.end());
    RecordingMessageBox box;

    StartSysInfo(platform, box);

    EXPECT_EQ(platform.keysOpened, c.keysOpened);
    EXPECT_EQ(platform.existenceTests, c.existenceTests);
    EXPECT_EQ(platform.started, c.started);
    const std::vector<std::wstring> texts =
        c.unavailable ? std::vector<std::wstring>{L"System Information Is Unavailable At This Time"}
                      : std::vector<std::wstring>{};
    // Comparing the whole list also catches a message shown twice, or one shown although the tool
    // started.
    EXPECT_EQ(box.texts, texts);
    EXPECT_EQ(platform.KeysOpenNow(), 0u);
    EXPECT_EQ(platform.badCloses, 0);
}

const std::wstring kTool =
    L"C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
// The second key holds only a folder: C:\Tools followed by \MSINFO32.EXE gives this path.
const std::wstring kFolderTool = L"C:\\Tools\\MSINFO32.EXE";

// The second key is tried only when the first cannot be read, which includes a path that is too
// long. A first value without bytes is a fault and ends the search; one that is a number or
// another type reads as an empty path and ends it too. SecondFolderWithoutBytes lists
// \MSINFO32.EXE as existing because an empty folder would produce that path: if the fault were
// ignored, the tool would be found and the case would fail.
const SysInfoCase kSysInfoCases[] = {
    SysInfoCase{"NeitherKey", {}, {}, {kFirst, kSecond}, {}, {}, true},
    SysInfoCase{"FirstKeyStartedAsItIsWithoutLookingForIt",
                {{kFirst, Text("C:\\Program Files\\Common Files\\Microsoft "
                               "Shared\\MSInfo\\msinfo32.exe")},
                 {kSecond, Text("C:\\Tools")}},
                {kTool, kFolderTool},
                {kFirst},
                {},
                {kTool},
                false},
    SysInfoCase{"FirstKeyNamesNoProgramSecondNotTried",
                {{kFirst, Text("C:\\gone.exe")}, {kSecond, Text("C:\\Tools")}},
                {kFolderTool},
                {kFirst},
                {},
                {},
                true},
    SysInfoCase{"OnlySecondKeyWithTheTool",
                {{kSecond, Text("C:\\Tools")}},
                {kFolderTool},
                {kFirst, kSecond},
                {kFolderTool},
                {kFolderTool},
                false},
    SysInfoCase{"OnlySecondKeyWithoutTheTool",
                {{kSecond, Text("C:\\Tools")}},
                {},
                {kFirst, kSecond},
                {kFolderTool},
                {},
                true},
    SysInfoCase{"FirstPathTooLongCountsAsMissing",
                {{kFirst, Text(std::string(1024, 'x'))}, {kSecond, Text("C:\\Tools")}},
                {kFolderTool},
                {kFirst, kSecond},
                {kFolderTool},
                {kFolderTool},
                false},
    SysInfoCase{"FirstPathWithoutBytesSecondNotTried",
                {{kFirst, {kRegistryText, ""}}, {kSecond, Text("C:\\Tools")}},
                {kFolderTool},
                {kFirst},
                {},
                {},
                true},
    SysInfoCase{"FirstPathNotTextSecondNotTried",
                {{kFirst, {3, "C:\\Tools\\MSINFO32.EXE"}}, {kSecond, Text("C:\\Tools")}},
                {kFolderTool},
                {kFirst},
                {},
                {},
                true},
    SysInfoCase{
        "FirstPathNumberSecondNotTried",
        {{kFirst, {kRegistryNumber, std::string("\x01\0\0\0", 4)}}, {kSecond, Text("C:\\Tools")}},
        {kFolderTool},
        {kFirst},
        {},
        {},
        true},
    SysInfoCase{"SecondFolderWithoutBytes",
                {{kSecond, {kRegistryText, ""}}},
                {L"\\MSINFO32.EXE"},
                {kFirst, kSecond},
                {},
                {},
                true},
    SysInfoCase{"SecondFolderInTheAnsiCodePage",
                {{kSecond, Text("C:\\Syst\xE8me")}},
                {L"C:\\Syst\u00E8me\\MSINFO32.EXE"},
                {kFirst, kSecond},
                {L"C:\\Syst\u00E8me\\MSINFO32.EXE"},
                {L"C:\\Syst\u00E8me\\MSINFO32.EXE"},
                false}};

INSTANTIATE_TEST_SUITE_P(Cases, StartSysInfoTest, testing::ValuesIn(kSysInfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is remembered between calls, so a second press looks the path up again and starts
// another copy.
TEST(StartSysInfoTest, PressedTwiceStartsTheToolTwice) {
    ScriptedAboutPlatform platform;
    platform.keys[kFirst]["PATH"] = Text("C:\\msinfo32.exe");
    platform.files.insert(L"C:\\msinfo32.exe");
    RecordingMessageBox box;

    StartSysInfo(platform, box);
    StartSysInfo(platform, box);

    EXPECT_EQ(platform.started,
              (std::vector<std::wstring>{L"C:\\msinfo32.exe", L"C:\\msinfo32.exe"}));
    EXPECT_TRUE(box.texts.empty());
}

} // namespace
} // namespace tarnwick
