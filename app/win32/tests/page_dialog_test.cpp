// The Second screen dialog on the real window: opened from View, its texts and a new user's
// choices, the addresses as the choices change, the keyboard, the clipboard, the list made again
// and a DPI change.
#include "app/win32/page_dialog.h"
#include "app/win32/tests/page_dialog_fixture.h"
#include "page/win32/page_key.h"
#include "win32/dpi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

// Runs the real dialog through steps handed to InDialog, which are called while it is open; each
// test's last step closes it with Escape, or with Enter to keep the choices. A step usually ends
// with a key press or a posted message, and the next one checks what came of it. The fixture's
// memory store and interface list feed the dialog, so keys and settings are saved there before it
// opens, and what it kept is read back from there after it closes.
TEST_F(PageDialogTest, OpensFromTheViewMenuWithItsTextsAndANewUsersChoices) {
    OpenWithTestInterfaces();
    // Set at the end of the step. A failed ASSERT inside the lambda leaves only the lambda, so
    // this flag also shows that the checks ran to their end.
    bool seen = false;
    InDialog({[&] {
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(WindowText(Dialog()), L"Second screen");
        // The dialog is modal: its owner is disabled while it is open and must be enabled again
        // once it has closed, as checked after InDialog.
        EXPECT_FALSE(IsWindowEnabled(window->Handle()));
        EXPECT_EQ(GetForegroundWindow(), Dialog());
        const std::pair<P, const wchar_t*> texts[] = {
            {P::chkServe, L"&Serve the descent page"},
            {P::fraWho, L"Who may open it"},
            {P::optComputer, L"This &computer only"},
            {P::optNetwork, L"Other devices on my &network"},
            {P::lblInterfaces, L"&Interfaces"},
            {P::lblPort, L"P&ort"},
            {P::txtPort, L"8744"},
            {P::lblAddresses, L"&Addresses to open"},
            {P::txtAddresses, L"http://127.0.0.1:8744/"},
            {P::btnCopyAddress, L"Co&py address"},
            {P::btnNewKey, L"New &key"},
            {P::lblProblem, L""},
            {P::btnOK, L"OK"},
            {P::btnCancel, L"Cancel"},
        };
        for (const auto& [id, text] : texts)
            EXPECT_EQ(Text(id), text) << int(id);
        EXPECT_FALSE(Checked(P::chkServe));
        EXPECT_TRUE(Checked(P::optComputer));
        EXPECT_FALSE(Checked(P::optNetwork));
        // Only the private address is ticked; the list waits for the network to be chosen.
        EXPECT_EQ(ListRows(), (Rows{{L"Test loopback 127.0.0.2", false},
                                    {L"Office 10.1.2.3", true},
                                    {L"Wi-Fi 169.254.3.4", false}}));
        EXPECT_FALSE(IsWindowEnabled(Item(P::lstInterfaces)));
        EXPECT_EQ(GetFocus(), Item(P::chkServe));
        // Fonts are compared by height and face name, because two handles to equal fonts need not
        // be the same handle.
        const LOGFONTW expected = MessageFont(GetDpiForWindow(Dialog()));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(P::btnOK), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, expected.lfHeight);
        EXPECT_EQ(std::wstring(font.lfFaceName), expected.lfFaceName);
        seen = true;
        PressKeys({VK_ESCAPE});
    }});
    EXPECT_TRUE(seen);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window->Handle()));
    // A new user's key is made at first need, and kept; nothing else is stored.
    EXPECT_NE(Stored(L"key"), L"<none>");
    EXPECT_EQ(Stored(L"serve"), L"<none>");
    EXPECT_EQ(Stored(L"port"), L"<none>");
}

TEST_F(PageDialogTest, TheAddressesFollowTheChoicesWithTheKey) {
    // A known key is stored first, so that the expected addresses can be written out in full.
    page::SavePageKey(memory, "K7QF-2MXD");
    OpenWithTestInterfaces();
    InDialog({[&] {
        Click(P::optNetwork);
        EXPECT_TRUE(IsWindowEnabled(Item(P::lstInterfaces)));
        EXPECT_EQ(Text(P::txtAddresses),
                  L"http://127.0.0.1:8744/\r\nhttp://10.1.2.3:8744/?key=K7QF-2MXD");
        // Row 0 is the test loopback. Its line goes before Office's although it was ticked later:
        // the addresses keep the list's order, not the order of ticking. It has the key even
        // though it is a loopback address.
        Tick(0, true);
        EXPECT_EQ(Text(P::txtAddresses), L"http://127.0.0.1:8744/\r\n"
                                         L"http://127.0.0.2:8744/?key=K7QF-2MXD\r\n"
                                         L"http://10.1.2.3:8744/?key=K7QF-2MXD");
        Tick(1, false);
        EXPECT_EQ(Text(P::txtAddresses),
                  L"http://127.0.0.1:8744/\r\nhttp://127.0.0.2:8744/?key=K7QF-2MXD");
        SetPort(L"9000");
        EXPECT_EQ(Text(P::txtAddresses),
                  L"http://127.0.0.1:9000/\r\nhttp://127.0.0.2:9000/?key=K7QF-2MXD");
        SetPort(L"90"); // on the way to 9001: no address to open yet
        EXPECT_EQ(Text(P::txtAddresses), L"");
        SetPort(L"9001");
        EXPECT_EQ(Text(P::txtAddresses),
                  L"http://127.0.0.1:9001/\r\nhttp://127.0.0.2:9001/?key=K7QF-2MXD");
        // Back to this computer only: the ticked interface's line goes, and the port typed
        // meanwhile stays.
        Click(P::optComputer);
        EXPECT_FALSE(IsWindowEnabled(Item(P::lstInterfaces)));
        EXPECT_EQ(Text(P::txtAddresses), L"http://127.0.0.1:9001/");
        PressKeys({VK_ESCAPE});
    }});
}

// The options by the arrow keys, the ticks by the space bar, the port by its label's key, and
// Enter for OK, from a box of each kind.
TEST_F(PageDialogTest, TheKeyboardReachesEveryChoiceAndEnterKeepsThem) {
    page::SavePageKey(memory, "K7QF-2MXD");
    const std::wstring port = FreePort();
    OpenWithTestInterfaces();
    InDialog({[] {
                  PressKeys({VK_MENU, 'S'});
              },
              [&] {
                  EXPECT_TRUE(Checked(P::chkServe));
                  PressKeys({VK_TAB});
              },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(P::optComputer));
                  // In a group of option buttons the arrow key moves the focus and the choice
                  // together, so no space bar is needed.
                  PressKeys({VK_DOWN});
              },
              [&] {
                  EXPECT_TRUE(Checked(P::optNetwork));
                  PressKeys({VK_TAB});
              },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(P::lstInterfaces));
                  // The first row has the list's focus, so this ticks the test loopback; the next
                  // two steps go down one row and untick Office. One change each way fills both
                  // stored lists.
                  PressKeys({VK_SPACE});
              },
              [] { PressKeys({VK_DOWN}); }, [] { PressKeys({VK_SPACE}); },
              [&] {
                  EXPECT_EQ(ListRows(), (Rows{{L"Test loopback 127.0.0.2", true},
                                              {L"Office 10.1.2.3", false},
                                              {L"Wi-Fi 169.254.3.4", false}}));
                  // P&ort is a label and cannot take the focus, so its key passes it to the
                  // control after it, the port box.
                  PressKeys({VK_MENU, 'O'});
              },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(P::txtPort));
                  TypeText(port);
              },
              [&] {
                  EXPECT_EQ(Text(P::txtPort), port) << "typed over the selected port";
                  PressKeys({VK_MENU, 'A'});
              },
              [&] {
                  EXPECT_EQ(GetFocus(), Item(P::txtAddresses));
                  // Enter is pressed in a box that shows several lines, and must still act as OK
                  // there rather than be kept by the box.
                  PressKeys({VK_RETURN});
              }});
    EXPECT_EQ(Stored(L"serve"), L"1");
    EXPECT_EQ(Stored(L"network"), L"1");
    EXPECT_EQ(Stored(L"port"), port);
    // Only the rows changed by hand are stored. Wi-Fi, left unticked as it was, is in neither
    // list.
    EXPECT_EQ(Stored(L"ticked"), L"127.0.0.2");
    EXPECT_EQ(Stored(L"unticked"), L"10.1.2.3");
    EXPECT_EQ(page::LoadOrMakePageKey(memory), "K7QF-2MXD");
}

TEST_F(PageDialogTest, TabFollowsTheDesignedOrderAndSkipsTheListForThisComputer) {
    // Opens the dialog afresh and returns count + 1 control ids: the focus before each Tab, then
    // the focus before Escape.
    const auto tabs = [this](int count) {
        std::vector<int> ids;
        std::vector<std::function<void()>> steps;
        for (int i = 0; i < count; ++i)
            steps.push_back([&ids] {
                ids.push_back(GetDlgCtrlID(GetFocus()));
                PressKeys({VK_TAB});
            });
        steps.push_back([&ids] {
            ids.push_back(GetDlgCtrlID(GetFocus()));
            PressKeys({VK_ESCAPE});
        });
        InDialog(steps);
        return ids;
    };
    OpenWithTestInterfaces();
    // Eight tabs give nine ids, the last being the first control again, so the order is seen to
    // wrap. The two options are one tab stop, and the disabled list is passed over.
    EXPECT_EQ(tabs(8),
              (std::vector<int>{int(P::chkServe), int(P::optComputer), int(P::txtPort),
                                int(P::txtAddresses), int(P::btnCopyAddress), int(P::btnNewKey),
                                int(P::btnOK), int(P::btnCancel), int(P::chkServe)}));
    // Saved between two openings: the dialog reads its settings each time it opens. With the
    // network chosen, the list is enabled and takes its place before the port.
    SavePageSettings(memory, {false, true, 8744, {}, {}});
    EXPECT_EQ(tabs(3), (std::vector<int>{int(P::chkServe), int(P::optNetwork),
                                         int(P::lstInterfaces), int(P::txtPort)}));
}

TEST_F(PageDialogTest, CopyAddressPutsTheAddressesOnTheClipboard) {
    page::SavePageKey(memory, "K7QF-2MXD");
    SavePageSettings(memory, {false, true, 8744, {}, {}});
    OpenWithTestInterfaces();
    InDialog({[] {
                  PressKeys({VK_MENU, 'P'});
              },
              [&] {
                  EXPECT_EQ(Clipboard(),
                            L"http://127.0.0.1:8744/\r\nhttp://10.1.2.3:8744/?key=K7QF-2MXD");
                  PressKeys({VK_ESCAPE});
              }});
}

TEST_F(PageDialogTest, TheListIsMadeAgainWhenTheAddressesChangeWithoutMovingTheFocus) {
    page::SavePageKey(memory, "K7QF-2MXD");
    // The last list holds addresses unticked by hand, so Office starts without its default tick.
    SavePageSettings(memory, {false, true, 8744, {}, {"10.1.2.3"}});
    OpenWithTestInterfaces();
    HWND focus = nullptr;
    InDialog({[&] {
                  focus = GetFocus();
                  // The list must be replaced before the message is posted, as the dialog reads it
                  // when it handles that message. Ethernet is new and private, so it comes ticked;
                  // Office keeps its stored untick.
                  interfaces = {{L"Ethernet", "192.168.1.20"}, {L"Office", "10.1.2.3"}};
                  PostMessageW(Dialog(), kPageInterfacesChanged, 0, 0);
              },
              [&] {
                  EXPECT_EQ(ListRows(),
                            (Rows{{L"Ethernet 192.168.1.20", true}, {L"Office 10.1.2.3", false}}));
                  EXPECT_EQ(Text(P::txtAddresses),
                            L"http://127.0.0.1:8744/\r\nhttp://192.168.1.20:8744/?key=K7QF-2MXD");
                  EXPECT_EQ(GetFocus(), focus);
                  PressKeys({VK_ESCAPE});
              }});
}

// Every control at its designed place for the new DPI, in the message font at that DPI: the OK
// button at 3720, 6405 twips, 1020 by 375, is at 372, 641 (640.5) and 102 by 38 (37.5) at 144.
TEST_F(PageDialogTest, FollowsADpiChange) {
    OpenWithTestInterfaces();
    InDialog({[&] {
        RECT frame{};
        GetWindowRect(Dialog(), &frame);
        RECT suggested{frame.left, frame.top, frame.left + (frame.right - frame.left) * 3 / 2,
                       frame.top + (frame.bottom - frame.top) * 3 / 2};
        // Sent, not posted, so the new layout is in place before the button is measured.
        SendMessageW(Dialog(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT ok{};
        GetWindowRect(Item(P::btnOK), &ok);
        // GetWindowRect gives screen coordinates; the rectangle's two corners are turned into the
        // dialog's client coordinates, in which the design's places are given.
        MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&ok), 2);
        EXPECT_EQ(ok.left, 372);
        EXPECT_EQ(ok.top, 641);
        EXPECT_EQ(ok.right - ok.left, 102);
        // At 144 DPI a pixel is 1440 / 144 = 10 twips. The height is rounded by itself: 37.5 gives
        // 38, whereas the difference of the rounded edges, 678 - 641, would give 37.
        EXPECT_EQ(ok.bottom - ok.top, 38);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(P::txtAddresses), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, MessageFont(144).lfHeight);
        PressKeys({VK_ESCAPE});
    }});
}

} // namespace
} // namespace tarnwick::test
