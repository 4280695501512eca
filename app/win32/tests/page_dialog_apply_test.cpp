// What the Second screen dialog's OK keeps and its Cancel does not: the choices and the key
// stored, a port or a network that cannot be served said in words with nothing stored, a port
// in use, and an apply that fails.
#include "app/win32/page_dialog.h"
#include "app/win32/tests/page_dialog_fixture.h"
#include "page/win32/page_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

// Two numbers are valid at the edges: 1024 and 65535. The tests below try 1023 and 65536 as
// refused, and 1024 as accepted.
constexpr wchar_t kPortWords[] = L"The port must be a whole number from 1024 to 65535";
constexpr wchar_t kNoInterfaceWords[] = L"No network interface to serve on";
// The 8744 is fixed because only the last test uses this text, with an apply of its own; the test
// with a really held port builds the words from that port's number.
constexpr wchar_t kPortInUseWords[] = L"Port 8744 is in use by another program: choose another";

TEST_F(PageDialogTest, CancelChangesNothingAndKeepsTheOldKey) {
    page::SavePageKey(memory, "K7QF-2MXD");
    SavePageSettings(memory, {false, false, 8800, {"127.0.0.2"}, {}});
    // Taken after both saves, so the comparison at the end is with a store that already holds
    // settings, not with an empty one.
    const auto before = PageValues();
    OpenWithTestInterfaces();
    InDialog({[&] {
        Click(P::chkServe);
        Click(P::optNetwork);
        Tick(1, false);
        SetPort(L"9000");
        Click(P::btnNewKey);
        // The new key shows in the dialog at once, while the store must still give the old one
        // after Escape.
        EXPECT_EQ(Text(P::txtAddresses).find(L"K7QF-2MXD"), std::wstring::npos);
        PressKeys({VK_ESCAPE});
    }});
    EXPECT_EQ(PageValues(), before);
    EXPECT_EQ(page::LoadOrMakePageKey(memory), "K7QF-2MXD");
}

TEST_F(PageDialogTest, OKStoresTheChoicesAndTheNewKeyForTheNextTime) {
    page::SavePageKey(memory, "K7QF-2MXD");
    // FreePort has closed its socket by the time it returns, so the number can be bound again when
    // OK is pressed.
    const std::wstring port = FreePort();
    OpenWithTestInterfaces();
    std::string newKey;
    InDialog({[&] {
        Click(P::chkServe);
        Click(P::optNetwork);
        Tick(0, true);
        Tick(1, false);
        SetPort(port.c_str());
        Click(P::btnNewKey);
        // Read before OK, while the box still exists. KeyIn gives an empty string when it finds no
        // key, which would pass the comparison with the old key; the length check of 9 catches
        // that.
        newKey = KeyIn(Text(P::txtAddresses));
        EXPECT_NE(newKey, "K7QF-2MXD");
        EXPECT_EQ(newKey.size(), 9u);
        Click(P::btnOK);
    }});
    EXPECT_EQ(Stored(L"serve"), L"1");
    EXPECT_EQ(Stored(L"network"), L"1");
    EXPECT_EQ(Stored(L"port"), port);
    EXPECT_EQ(Stored(L"ticked"), L"127.0.0.2");
    EXPECT_EQ(Stored(L"unticked"), L"10.1.2.3");
    EXPECT_EQ(page::LoadOrMakePageKey(memory), newKey);

    InDialog({[&] {
        EXPECT_TRUE(Checked(P::chkServe));
        EXPECT_TRUE(Checked(P::optNetwork));
        // The address of this machine carries no key; the network address does.
        EXPECT_EQ(Text(P::txtAddresses), L"http://127.0.0.1:" + port + L"/\r\nhttp://127.0.0.2:" +
                                             port + L"/?key=" +
                                             std::wstring(newKey.begin(), newKey.end()));
        PressKeys({VK_ESCAPE});
    }});
}

TEST_F(PageDialogTest, APortThatIsNoPortIsSaidAndNothingIsStored) {
    page::SavePageKey(memory, "K7QF-2MXD");
    const auto before = PageValues();
    OpenWithTestInterfaces();
    std::vector<std::function<void()>> steps;
    // Just below and just above the range, then texts that are no number or out of it. Cut to 16
    // bits, 65536 would become 0 and -1 would become 65535, a valid port.
    for (const wchar_t* port : {L"1023", L"65536", L"80", L"", L"87a4", L"-1", L"0"}) {
        // The port is captured by value, since the steps run in InDialog after this loop has
        // ended. chkServe is never clicked here, so the port is judged even when nothing is to be
        // served.
        steps.push_back([this, port] {
            SetPort(port);
            // The words of the port refused before are gone as soon as the text changes, so those
            // seen in the next step belong to this port.
            EXPECT_EQ(Text(P::lblProblem), L"");
            PressKeys({VK_RETURN});
        });
        steps.push_back([this, port] {
            ASSERT_NE(Dialog(), nullptr) << port;
            EXPECT_EQ(Text(P::lblProblem), kPortWords) << port;
            EXPECT_EQ(GetFocus(), Item(P::txtPort)) << port;
            EXPECT_EQ(Text(P::txtAddresses), L"") << port;
        });
    }
    steps.push_back([this] {
        SetPort(L"1024");
        EXPECT_EQ(Text(P::lblProblem), L"") << "a port once more";
        EXPECT_EQ(Text(P::txtAddresses), L"http://127.0.0.1:1024/");
        PressKeys({VK_ESCAPE});
    });
    InDialog(steps);
    EXPECT_EQ(PageValues(), before);
}

TEST_F(PageDialogTest, NetworkWithNothingToServeOnIsSaidUntilAnInterfaceIsTicked) {
    page::SavePageKey(memory, "K7QF-2MXD");
    const std::wstring port = FreePort();
    const auto before = PageValues();
    OpenWithTestInterfaces();
    InDialog({[&] {
                  Click(P::chkServe);
                  Click(P::optNetwork);
                  // Row 1 is the one ticked at the start, so this leaves no row to serve on.
                  Tick(1, false);
                  SetPort(port.c_str());
                  PressKeys({VK_RETURN});
              },
              [&] {
                  ASSERT_NE(Dialog(), nullptr);
                  EXPECT_EQ(Text(P::lblProblem), kNoInterfaceWords);
                  EXPECT_EQ(PageValues(), before);
                  Tick(0, true);
                  EXPECT_EQ(Text(P::lblProblem), L"");
                  PressKeys({VK_RETURN});
              }});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Stored(L"ticked"), L"127.0.0.2");
    EXPECT_EQ(Stored(L"unticked"), L"10.1.2.3");

    // No interface at all: the same words.
    interfaces.clear();
    // The dialog asks for the interfaces through a lambda that reads the member, so clearing it is
    // enough. Serving on the network was stored above, hence Return alone is refused.
    InDialog({[&] {
                  EXPECT_EQ(ListRows(), Rows{});
                  PressKeys({VK_RETURN});
              },
              [&] {
                  ASSERT_NE(Dialog(), nullptr);
                  EXPECT_EQ(Text(P::lblProblem), kNoInterfaceWords);
                  Click(P::chkServe); // not served: only remembered
                  PressKeys({VK_RETURN});
              }});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Stored(L"serve"), L"0");
}

TEST_F(PageDialogTest, APortInUseIsSaidWithItsNumberAndNothingIsStored) {
    const HeldPort held;
    // A port that was not held would fail for another reason than being in use.
    ASSERT_TRUE(held.Held());
    const std::wstring port = std::to_wstring(held.Port());
    page::SavePageKey(memory, "K7QF-2MXD");
    const auto before = PageValues();
    OpenWithTestInterfaces();
    InDialog({[&] {
                  Click(P::chkServe);
                  SetPort(port.c_str());
                  PressKeys({VK_RETURN});
              },
              [&] {
                  ASSERT_NE(Dialog(), nullptr);
                  EXPECT_EQ(Text(P::lblProblem),
                            L"Port " + port + L" is in use by another program: choose another");
                  EXPECT_TRUE(Checked(P::chkServe)) << "the choices as they were";
                  EXPECT_EQ(PageValues(), before);
                  PressKeys({VK_ESCAPE});
              }});
    EXPECT_EQ(PageValues(), before);
}

// Run over the main window with an apply that fails for 8744 as a port in use does.
TEST_F(PageDialogTest, AnApplyThatFailsKeepsTheDialogOpenWithItsWords) {
    OpenWithTestInterfaces();
    int applied = 0;
    // Alt+S ticks the serve box, and Return follows in a step of its own.
    StepDriver driver({[&] {
                           ASSERT_NE(Dialog(), nullptr);
                           PressKeys({VK_MENU, 'S'});
                       },
                       [] { PressKeys({VK_RETURN}); },
                       [&] {
                           ASSERT_NE(Dialog(), nullptr);
                           EXPECT_EQ(applied, 1);
                           EXPECT_EQ(Text(P::lblProblem), kPortInUseWords);
                           EXPECT_TRUE(Checked(P::chkServe)) << "the choices as they were";
                           EXPECT_EQ(Text(P::txtPort), L"8744");
                           SetPort(L"8745");
                           EXPECT_EQ(Text(P::lblProblem), L"");
                           PressKeys({VK_RETURN});
                       }});
    // Started first, because RunPageDialog returns only once the dialog has closed.
    driver.Start();
    // The default settings have port 8744, so the first Return fails. Words returned by the apply
    // keep the dialog open; an empty text, as for 8745, lets it close with a result.
    const auto result = RunPageDialog(
        window->Handle(), PageSettings{}, "K7QF-2MXD", [this] { return interfaces; },
        [&](const PageSettings& settings, const std::string&) -> std::wstring {
            ++applied;
            return settings.port == 8744 ? kPortInUseWords : L"";
        });
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(applied, 2);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->settings.serve);
    EXPECT_EQ(result->settings.port, 8745);
    EXPECT_EQ(result->key, "K7QF-2MXD");
    EXPECT_TRUE(PageValues().empty()) << "the apply given stores, and it stored nothing";
}

} // namespace
} // namespace tarnwick::test
