#include "app/about/win32/about_dialog.h"

#include "app/about/about_design.h"

#include "app/win32/main_window.h"
#include "testing/memory_settings_store.h"
#include "win32/dpi.h"
#include "win32/message_loop.h"

#include "app/about/about_texts.h"
#include "app/about/sys_info.h"
#include "app/about/win32/tests/probe.h"
#include "app/about/win32/tests/step_driver.h"
#include "app/about/win32/tests/test_registry.h"
#include "testing/win32/message_box_watch.h"
#include "testing/win32/window_test_support.h"
#include "win32/window_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwick {
namespace {

using test::DialogsOwnedBy;
using test::MessageBoxText;
using test::PressKeys;
using test::Probe;
using test::RegistryOverride;
using test::StepDriver;
using test::TestFolder;
using test::TextValue;

const wchar_t kFirstKey[] = L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const wchar_t kSecondKey[] = L"SOFTWARE\\Microsoft\\Shared Tools Location";

class AboutDialogTest : public testing::Test {
protected:
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
        // Keyboard input goes to the foreground window's thread, so the owner takes the foreground
        // before a dialog opens over it.
        SetForegroundWindow(owner_);
    }
    void TearDown() override { DestroyWindow(owner_); }

    // Opens frmAbout over the owner and runs the steps inside it; the last must close it.
    void RunAbout(std::vector<std::function<void()>> steps) {
        StepDriver driver(std::move(steps));
        // Has to come before ShowAbout, which blocks: the first step's timer then fires in the
        // dialog's own loop.
        driver.Start();
        ShowAbout(owner_);
        // Catches a dialog that closed too early: with three steps and a close after the first,
        // the driver stands at 1 of 3. A failed step also counts as finished, because the driver
        // then jumps to the end, but that failure is already recorded.
        EXPECT_TRUE(driver.Finished());
        EXPECT_TRUE(DialogsOwnedBy(owner_).empty());
        EXPECT_TRUE(IsWindowEnabled(owner_));
    }

    // Looks the dialog up anew on each call and gives null unless the owner has exactly one, so a
    // second dialog is noticed as well as a missing one.
    HWND About() const {
        const auto dialogs = DialogsOwnedBy(owner_);
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
    HWND Item(int id) const { return GetDlgItem(About(), id); }

    HWND owner_ = nullptr;
};

TEST_F(AboutDialogTest, OpensModallyAtItsPlaceWithItsTextsAndTheFocusOnOk) {
    RunAbout({[&] {
        HWND about = About();
        // An ASSERT inside a step returns from that lambda only. The driver then sees the recorded
        // failure, drops the remaining steps and closes the dialogs, so RunAbout still returns.
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(WindowText(about), L"About Tarnwick");
        EXPECT_EQ(WindowText(Item(lblTitle)), L"Tarnwick");
        EXPECT_EQ(WindowText(Item(lblVersion)), ProgramVersionText()); // its text: about_texts_test
        EXPECT_EQ(WindowText(Item(lblDescription)),
                  L"Useful for working out what descent rate a virtual pilot needs to be keeping "
                  L"to cross navigation aids and intersections at the altitudes specified by "
                  L"STARs, SIDs and virtual ATC.");
        EXPECT_EQ(WindowText(Item(Label2)), L"https://tarnwick.example/");
        const std::wstring licence = WindowText(Item(Label1));
        EXPECT_NE(licence.find(L"MIT"), std::wstring::npos) << licence;
        EXPECT_NE(licence.find(L"without warranty"), std::wstring::npos) << licence;
        EXPECT_EQ(WindowText(Item(cmdSysInfo)), L"&System Info...");
        // STM_GETICON returns the icon's handle, or 0 when the control has none.
        EXPECT_NE(SendMessageW(Item(picIcon), STM_GETICON, 0, 0), 0);
        EXPECT_EQ(GetFocus(), Item(cmdOK));

        EXPECT_FALSE(IsWindowEnabled(owner_)); // modal
        EXPECT_EQ(GetWindow(about, GW_OWNER), owner_);
        const auto style = GetWindowLongPtrW(about, GWL_STYLE);
        EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
        EXPECT_EQ(GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

        // The design's measures count 1440 to the inch, so they scale with the window's DPI. At 96
        // DPI the client area starts at (156, 129) on the screen and is 382 by 237 pixels.
        const int dpi = static_cast<int>(GetDpiForWindow(about));
        POINT corner{0, 0};
        // Converts the client area's origin, not the frame's, so the thickness of the title bar
        // and borders does not affect the check.
        ClientToScreen(about, &corner);
        RECT client{};
        GetClientRect(about, &client);
        EXPECT_EQ(corner.x, MulDiv(2340, dpi, 1440));
        EXPECT_EQ(corner.y, MulDiv(1935, dpi, 1440));
        EXPECT_EQ(client.right, MulDiv(5730, dpi, 1440));
        EXPECT_EQ(client.bottom, MulDiv(3555, dpi, 1440));
        // Each test's last step has to close the dialog; otherwise the driver's next timer reports
        // a failure and closes it by force.
        PressKeys({VK_RETURN});
    }});
}

// The message fonts are wider than the one the design was drawn for: the description wrapped
// to five lines in a box of four, and its last words were cut off.
TEST_F(AboutDialogTest, EveryLabelShowsItsWholeText) {
    RunAbout({[&] {
        for (const AboutControlDesign& design : kAboutControls) {
            if (design.kind != AboutKind::Label)
                continue;
            HWND label = Item(design.id);
            RECT rect{};
            GetClientRect(label, &rect);
            const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
            // Measures the text as wrapped at the label's own width and in its own font. A client
            // rectangle starts at 0,0, so right and bottom are the width and height available.
            EXPECT_LE(WrappedTextHeight(font, WindowText(label).c_str(), rect.right), rect.bottom)
                << WindowText(label);
        }
        PressKeys({VK_ESCAPE});
    }});
}

class AboutClosingKeyTest : public AboutDialogTest, public testing::WithParamInterface<WORD> {};

TEST_P(AboutClosingKeyTest, KeyClosesItAndItLoadsAfreshNextTime) {
    // Two openings in one process show that the first leaves nothing behind that changes the
    // second. Each RunAbout call builds its own driver and checks that the owner is enabled again.
    for (int opening = 0; opening < 2; ++opening)
        RunAbout({[&] {
            ASSERT_EQ(WindowText(About()), L"About Tarnwick");
            EXPECT_EQ(WindowText(Item(lblVersion)),
                      ProgramVersionText()); // its text: about_texts_test
            PressKeys({GetParam()});
        }});
}

INSTANTIATE_TEST_SUITE_P(EnterAndEsc, AboutClosingKeyTest, testing::Values(VK_RETURN, VK_ESCAPE));

TEST_F(AboutDialogTest, TabGoesFromOkToSystemInfoAndBack) {
    // Each Tab gets a step of its own, because the focus moves only once the dialog's loop has
    // handled the key. The second Tab returning to OK shows that the tab order holds just these
    // two controls.
    RunAbout({[&] { PressKeys({VK_TAB}); },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(cmdSysInfo));
                  PressKeys({VK_TAB});
              },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(cmdOK));
                  PressKeys({VK_ESCAPE});
              }});
}

// The two registry values System Info looks for, as one test wants them.
struct SysInfoKeys {
    // An absent argument removes the registry value for the test instead of leaving the machine's
    // own in place, so the outcome does not depend on what is installed.
    SysInfoKeys(std::optional<std::wstring> path, std::optional<std::wstring> folder)
        : first(kFirstKey, L"PATH", path ? std::optional(TextValue(*path)) : std::nullopt),
          second(kSecondKey, L"MSINFO", folder ? std::optional(TextValue(*folder)) : std::nullopt) {
    }
    // Both overrides must have taken effect. If only one did, the test is skipped and the
    // destructors still run.
    bool Ok() const { return first.Ok() && second.Ok(); }
    RegistryOverride first;
    RegistryOverride second;
};

TEST_F(AboutDialogTest, SystemInfoStartsTheToolEachTimeAndTheDialogStaysOpen) {
    TestFolder folder;
    folder.MakeFolder(L"Shared Tools");
    const std::wstring tool = folder.Copy(Probe::ProgramPath(), L"Shared Tools\\msinfo32.exe");
    // Declared after the folder and so destroyed before it: the registry stops pointing at the
    // copied tool before that copy is deleted.
    const SysInfoKeys keys(tool, std::nullopt);
    if (!keys.Ok())
        GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be changed here";
    // Must exist before the button is pressed, since a started process takes its copy of the
    // environment variables at launch.
    Probe probe;
    // Alt+S is the mnemonic of "&System Info...". Pressing and waiting are separate steps because
    // the wait blocks this thread, and the dialog must handle the key before that.
    const auto pressAndSeeItRun = [&] { PressKeys({VK_MENU, 'S'}); };
    const auto ranAndStillOpen = [&] {
        // Each successful wait uses up one release of the semaphore, so the second wait needs a
        // second run and cannot pass on the first.
        ASSERT_TRUE(probe.WaitForRun());
        EXPECT_TRUE(IsWindowVisible(About()));
        EXPECT_TRUE(DialogsOwnedBy(About()).empty()); // no message box
    };
    RunAbout({pressAndSeeItRun, ranAndStillOpen, pressAndSeeItRun, ranAndStillOpen,
              [&] { PressKeys({VK_ESCAPE}); }});

    // The probe writes its line before it releases the semaphore, so after two waits both lines
    // are in the log.
    const auto runs = probe.Runs();
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& run : runs) {
        // Compares without regard to case, as Windows may report a path in a different case from
        // the one the test built.
        EXPECT_EQ(CompareStringOrdinal(run.program.c_str(), -1, tool.c_str(), -1, TRUE), CSTR_EQUAL)
            << run.program;
        // The probe logs the show command as a decimal number, here "1"; a "-" would mean that the
        // starter passed none.
        EXPECT_EQ(run.show, std::to_wstring(SW_SHOWNORMAL));
    }
}

TEST_F(AboutDialogTest, SystemInfoFindsTheToolInTheSharedToolsFolder) {
    TestFolder folder;
    const std::wstring tools = folder.MakeFolder(L"Common Files");
    const std::wstring tool = folder.Copy(Probe::ProgramPath(), L"Common Files\\MSINFO32.EXE");
    // With the first value removed, only the folder in the second can lead to the tool. That value
    // names the folder alone, so the program's file name has to be added to it.
    const SysInfoKeys keys(std::nullopt, tools);
    if (!keys.Ok())
        GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be changed here";
    Probe probe;
    RunAbout({[&] {
                  PressKeys({VK_MENU, 'S'});
              },
              [&] {
                  ASSERT_TRUE(probe.WaitForRun());
                  PressKeys({VK_RETURN});
              }});

    const auto runs = probe.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(CompareStringOrdinal(runs[0].program.c_str(), -1, tool.c_str(), -1, TRUE), CSTR_EQUAL)
        << runs[0].program;
}

TEST_F(AboutDialogTest, WithoutTheKeysSystemInfoSaysItIsUnavailable) {
    const SysInfoKeys keys(std::nullopt, std::nullopt);
    if (!keys.Ok())
        GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be changed here";
    HWND about = nullptr;
    RunAbout({[&] {
                  about = About();
                  PressKeys({VK_MENU, 'S'});
              },
              [&] {
                  // The driver's window belongs to this thread, so its timer also fires inside the
                  // message box's loop. The box is owned by the dialog, not by the owner window.
                  const auto boxes = DialogsOwnedBy(about);
                  ASSERT_EQ(boxes.size(), 1u);
                  EXPECT_EQ(WindowText(boxes[0]), L"Tarnwick");
                  EXPECT_EQ(MessageBoxText(boxes[0]),
                            L"System Information Is Unavailable At This Time");
                  // Enter should dismiss the message box only; the next step checks that the
                  // dialog under it is still there.
                  PressKeys({VK_RETURN});
              },
              [&] {
                  EXPECT_TRUE(DialogsOwnedBy(about).empty());
                  EXPECT_TRUE(IsWindowVisible(about));
                  PressKeys({VK_ESCAPE});
              }});
}

class AboutFromTheMainWindowTest : public testing::Test {
protected:
    void TearDown() override {
        // The window goes first so that the loop below also removes what its destruction posts. A
        // WM_QUIT left in the queue would end the next test's message loop at once.
        window.reset();
        MSG message; // the window's WM_QUIT, and anything else it left behind
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    MemorySettingsStore store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(AboutFromTheMainWindowTest, HelpAboutByTheKeyboardOpensItModallyOverTheWindow) {
    window = std::make_unique<MainWindow>(store, L'.');
    ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
    window->Show(SW_SHOWNORMAL);
    HWND main = window->Handle();
    SetForegroundWindow(main);
    // Finished() also turns true after a failed step, so this flag records separately that the
    // step inside the dialog got past its assertion.
    bool opened = false;
    // Alt+H opens the Help menu and A picks the entry. The second step runs in the menu's modal
    // loop and the third in the dialog's.
    StepDriver driver({[&] {
                           PressKeys({VK_MENU, 'H'});
                       },
                       [&] { PressKeys({'A'}); },
                       [&] {
                           const auto dialogs = DialogsOwnedBy(main);
                           ASSERT_EQ(dialogs.size(), 1u);
                           EXPECT_EQ(WindowText(dialogs[0]), L"About Tarnwick");
                           EXPECT_FALSE(IsWindowEnabled(main));
                           EXPECT_NE(
                               SendMessageW(GetDlgItem(dialogs[0], picIcon), STM_GETICON, 0, 0), 0);
                           opened = true;
                           PressKeys({VK_ESCAPE});
                       }});
    driver.Start();
    MSG message;
    // Finished() is tested first, so the loop does not wait for another message after the last
    // step. The comparison with 0 stops it on WM_QUIT (0) and on an error (-1).
    while (!driver.Finished() && GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchForWindow(main, message);

    EXPECT_TRUE(opened);
    EXPECT_TRUE(DialogsOwnedBy(main).empty());
    EXPECT_TRUE(IsWindowEnabled(main));
}

} // namespace
} // namespace tarnwick
