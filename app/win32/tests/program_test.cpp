// Tarnwick.exe as its own process: how it ends, and what the registry holds when it is killed.
#include "app/win32/tests/program_process.h"
#include "testing/win32/window_test_support.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <optional>
#include <string>

namespace tarnwick::test {
namespace {

// The box has handled the character, and with it its change, when SendMessage returns.
TEST_F(ProgramTest, AProgramKilledRightAfterAKeystrokeHasItsTextStored) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND speed = program.Box(ControlId::txtSpeed);
    ASSERT_NE(speed, nullptr);
    SendMessageW(speed, WM_CHAR, L'2', 1);
    SendMessageW(speed, WM_CHAR, L'5', 1);
    program.Kill();
    EXPECT_EQ(Stored(L"speed"), L"25");
    EXPECT_EQ(Stored(L"milesremaining"), L"");
}

TEST_F(ProgramTest, FileExitByItsAccessKeysEndsTheProgram) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    MakeForeground(window);
    TypeText(L"42");
    PressKeys({VK_MENU, 'F'});
    PressKeys({'X'});
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(Stored(L"milesremaining"), L"42");
}

// The user's decimal separator as the registry holds it for new processes, set for one test and
// put back afterwards.
class DecimalSeparatorSetting {
public:
    explicit DecimalSeparatorSetting(const wchar_t* separator) {
        wchar_t old[8] = {};
        DWORD bytes = sizeof old;
        if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, old,
                         &bytes) == ERROR_SUCCESS)
            previous_ = old;
        Set(separator);
    }
    ~DecimalSeparatorSetting() {
        if (previous_)
            Set(previous_->c_str());
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
    }
    DecimalSeparatorSetting(const DecimalSeparatorSetting&) = delete;
    DecimalSeparatorSetting& operator=(const DecimalSeparatorSetting&) = delete;

    bool Set(const wchar_t* separator) {
        const auto bytes = static_cast<DWORD>((std::wcslen(separator) + 1) * sizeof(wchar_t));
        return RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", REG_SZ, separator, bytes) ==
               ERROR_SUCCESS;
    }

private:
    static constexpr wchar_t kKey[] = L"Control Panel\\International";
    std::optional<std::wstring> previous_;
};

// Another process's box: GetWindowText would not ask it, the message does.
std::wstring BoxText(HWND box) {
    wchar_t text[64] = {};
    SendMessageW(box, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// The program reads the separator from the user's own settings: with a comma, a stored 9000,6
// counts as 9001 and every figure shows a comma.
TEST_F(ProgramTest, ShowsTheFiguresWithTheUsersDecimalSeparator) {
    DecimalSeparatorSetting comma(L",");
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"lastsettings", L"altitudenow", L"9000,6"));
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"lastsettings", L"altitudetarget", L"1000"));
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"lastsettings", L"speed", L"250"));
    ASSERT_TRUE(registry.Save(L"Tarnwick", L"lastsettings", L"milesremaining", L"30"));
    Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_NE(program.Window(), nullptr);

    EXPECT_EQ(BoxText(program.Box(ControlId::txtAltitudeRemaining)), L"8001");
    EXPECT_EQ(BoxText(program.Box(ControlId::txtMinutesRemaining)), L"7,2");
    EXPECT_EQ(BoxText(program.Box(ControlId::txtReqDescentRate)), L"1143,0");
    program.Kill();
}

TEST_F(ProgramTest, TheCloseBoxEndsTheProgramNormally) {
    Program program;
    ASSERT_TRUE(program.Started());
    PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(Stored(L"speed"), L"");
}

} // namespace
} // namespace tarnwick::test
