// The Second screen dialog's portable half: what it remembers, which interfaces are ticked, the
// addresses to open, the port typed, the test interface and the design.
#include "app/form/page_form.h"

#include "settings/last_settings.h"
#include "testing/memory_settings_store.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using C = PageControlId;

std::wstring Stored(MemorySettingsStore& store, const wchar_t* key) {
    const auto found = store.values.find({kSettingsApplication, L"page", key});
    return found == store.values.end() ? L"<none>" : found->second;
}

// The lists are taken by value and moved into the aggregate, in the member order of PageSettings.
// The default port equals the one a new user gets, so cases that leave it out differ from the
// defaults just in what they name.
PageSettings Settings(bool serve, bool network, std::uint16_t port = 8744,
                      std::vector<std::string> ticked = {},
                      std::vector<std::string> unticked = {}) {
    return {serve, network, port, std::move(ticked), std::move(unticked)};
}

TEST(PageSettings, ANewUserServesNothingOnTheDefaultPort) {
    MemorySettingsStore store;
    const PageSettings settings = LoadPageSettings(store);
    EXPECT_FALSE(settings.serve);
    EXPECT_FALSE(settings.network);
    EXPECT_EQ(settings.port, 8744);
    EXPECT_TRUE(settings.ticked.empty());
    EXPECT_TRUE(settings.unticked.empty());
    // A load has no way to report a failure here: a store that fails must give the same settings
    // as an empty one.
    store.SetFailing(true);
    EXPECT_EQ(LoadPageSettings(store), PageSettings{});
}

TEST(PageSettings, AreStoredOneTextAKeyAndReadBack) {
    MemorySettingsStore store;
    // The addresses are not in numeric order, and the comparison after loading is of vectors, so
    // this also holds the lists to the order in which they were given.
    const PageSettings chosen = Settings(true, true, 9000, {"127.0.0.2", "8.8.4.4"}, {"10.1.2.3"});
    SavePageSettings(store, chosen);
    EXPECT_EQ(Stored(store, L"serve"), L"1");
    EXPECT_EQ(Stored(store, L"network"), L"1");
    EXPECT_EQ(Stored(store, L"port"), L"9000");
    EXPECT_EQ(Stored(store, L"ticked"), L"127.0.0.2,8.8.4.4");
    EXPECT_EQ(Stored(store, L"unticked"), L"10.1.2.3");
    EXPECT_EQ(LoadPageSettings(store), chosen);

    // Saving the defaults must write over the earlier values. A key left alone would bring back
    // port 9000 or the old lists at the next load.
    SavePageSettings(store, PageSettings{});
    EXPECT_EQ(Stored(store, L"serve"), L"0");
    EXPECT_EQ(Stored(store, L"network"), L"0");
    EXPECT_EQ(Stored(store, L"port"), L"8744");
    EXPECT_EQ(Stored(store, L"ticked"), L"");
    EXPECT_EQ(Stored(store, L"unticked"), L"");
    EXPECT_EQ(LoadPageSettings(store), PageSettings{});
}

TEST(PageSettings, AValueNotUnderstoodIsTheDefault) {
    struct Case {
        const wchar_t* key;
        const wchar_t* stored;
    };
    // A switch is on for the exact text "1": "11" and " 1" both contain it and still count as off.
    // Port 65536 would wrap to 0 in 16 bits, and the twenty-digit one is too large even for 64
    // bits. The last entry begins with an Arabic-Indic digit, which is a digit to Unicode but not
    // in an address.
    const Case cases[] = {
        {L"serve", L"yes"},
        {L"serve", L"true"},
        {L"serve", L"11"},
        {L"network", L"on"},
        {L"network", L" 1"},
        {L"port", L"80"},
        {L"port", L"65536"},
        {L"port", L"8744x"},
        {L"port", L"99999999999999999999"},
        {L"port", L"-8744"},
        {L"ticked", L"nonsense"},
        {L"ticked", L",,,"},
        {L"unticked", L"10.0.0"},
        {L"unticked", L"\u0661.1.1.1"},
    };
    for (const Case& c : cases) {
        // A fresh store for every case leaves the bad value as the sole one stored. Comparing the
        // whole settings then shows that it falls back itself and disturbs no other field.
        MemorySettingsStore store;
        store.Save(kSettingsApplication, L"page", c.key, c.stored);
        EXPECT_EQ(LoadPageSettings(store), PageSettings{}) << c.key << "=" << c.stored;
    }
    // What is understood of a list is kept, each address once.
    MemorySettingsStore store;
    // Of the six pieces between commas, the empty one, "bad" and the last, with its leading space,
    // are dropped. The repeated address is dropped too, and its first occurrence keeps its place.
    store.Save(kSettingsApplication, L"page", L"ticked",
               L"10.0.0.1,,bad,192.168.0.9,10.0.0.1, 1.2.3.4");
    EXPECT_EQ(LoadPageSettings(store).ticked,
              (std::vector<std::string>{"10.0.0.1", "192.168.0.9"}));
}

TEST(Ipv4, DottedAddressesAndThePrivateRanges) {
    struct Case {
        const char* address;
        bool valid;
        bool isPrivate;
    };
    // The private pairs sit on the edges of their ranges: after 172, a second number of 16 or 31
    // is inside, 15 or 32 outside. A leading zero is refused because some parsers read such a
    // number as octal, so one text could mean two addresses.
    const Case cases[] = {
        {"10.0.0.1", true, true},         {"10.255.255.255", true, true},
        {"172.16.0.1", true, true},       {"172.31.255.255", true, true},
        {"172.15.255.255", true, false},  {"172.32.0.1", true, false},
        {"192.168.1.20", true, true},     {"192.169.0.1", true, false},
        {"169.254.3.4", true, false}, // link-local: not private, and not ticked at first
        {"127.0.0.2", true, false},       {"8.8.8.8", true, false},
        {"11.0.0.1", true, false},        {"0.0.0.0", true, false},
        {"255.255.255.255", true, false}, {"", false, false},
        {"10.0.0", false, false},         {"10.0.0.256", false, false},
        {"10.0.0.1.5", false, false},     {"010.0.0.1", false, false},
        {"10..0.1", false, false},        {".10.0.0.1", false, false},
        {"10.0.0.1.", false, false},      {" 10.0.0.1", false, false},
        {"10.0.0.1 ", false, false},      {"1e.0.0.1", false, false},
        {"1000.0.0.1", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsIpv4(c.address), c.valid) << c.address;
        // This is asked of the malformed texts as well: a text that is no address must not count
        // as private, even when it starts with 10.
        EXPECT_EQ(IsPrivateIpv4(c.address), c.isPrivate) << c.address;
    }
}

TEST(PageInterfaces, APrivateAddressIsTickedUntilThePilotSaysOtherwise) {
    const PageInterface office{L"Ethernet", "192.168.1.20"};
    const PageInterface linkLocal{L"Wi-Fi", "169.254.3.4"};
    PageSettings settings;
    EXPECT_TRUE(Ticked(settings, office));
    EXPECT_FALSE(Ticked(settings, linkLocal));

    SetTicked(settings, office.address, false);
    SetTicked(settings, linkLocal.address, true);
    EXPECT_FALSE(Ticked(settings, office));
    EXPECT_TRUE(Ticked(settings, linkLocal));
    // The lists hold departures from the default, not the state of every interface: a private
    // address appears when unticked, another kind when ticked. An address in neither list follows
    // its default.
    EXPECT_EQ(settings.ticked, std::vector<std::string>{"169.254.3.4"});
    EXPECT_EQ(settings.unticked, std::vector<std::string>{"192.168.1.20"});

    // Back to the default: nothing left to remember.
    SetTicked(settings, office.address, true);
    SetTicked(settings, linkLocal.address, false);
    EXPECT_TRUE(Ticked(settings, office));
    EXPECT_FALSE(Ticked(settings, linkLocal));
    EXPECT_TRUE(settings.ticked.empty());
    EXPECT_TRUE(settings.unticked.empty());
}

// Two private addresses with a link-local one between them: by default the first and third are
// served. The expected results below follow this order.
const std::vector<PageInterface> kInterfaces{
    {L"Ethernet", "192.168.1.20"},
    {L"Wi-Fi", "169.254.3.4"},
    {L"VPN", "10.8.0.2"},
};

TEST(PageAddresses, TheLoopbackFirstThenEachTickedInterfaceWithTheKey) {
    struct Case {
        PageSettings settings;
        std::vector<std::string> served;
        std::wstring text;
    };
    // Without the network option the loopback stands alone. The addresses do not depend on the
    // serve flag, as the fourth case shows: there the VPN stays, being private and not unticked.
    // The key goes on the network addresses but not on the loopback, and no line break follows the
    // last line.
    const Case cases[] = {
        {Settings(false, false), {"127.0.0.1"}, L"http://127.0.0.1:8744/"},
        {Settings(true, false, 9000), {"127.0.0.1"}, L"http://127.0.0.1:9000/"},
        {Settings(true, true),
         {"127.0.0.1", "192.168.1.20", "10.8.0.2"},
         L"http://127.0.0.1:8744/\r\nhttp://192.168.1.20:8744/?key=K7QF-2MXD\r\n"
         L"http://10.8.0.2:8744/?key=K7QF-2MXD"},
        {Settings(false, true, 65535, {"169.254.3.4"}, {"192.168.1.20"}),
         {"127.0.0.1", "169.254.3.4", "10.8.0.2"},
         L"http://127.0.0.1:65535/\r\nhttp://169.254.3.4:65535/?key=K7QF-2MXD\r\n"
         L"http://10.8.0.2:65535/?key=K7QF-2MXD"},
        {Settings(true, true, 1024, {}, {"192.168.1.20", "10.8.0.2"}),
         {"127.0.0.1"},
         L"http://127.0.0.1:1024/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServedAddresses(c.settings, kInterfaces), c.served);
        EXPECT_EQ(PageAddressesText(c.settings, kInterfaces, L"K7QF-2MXD"), c.text);
    }
    // Two interfaces on one address serve it once.
    const std::vector<PageInterface> twice{{L"A", "10.0.0.5"}, {L"B", "10.0.0.5"}};
    // Both entries are private and so ticked by default, which means the duplicate is dropped from
    // the served list and not by a tick.
    EXPECT_EQ(ServedAddresses(Settings(true, true), twice),
              (std::vector<std::string>{"127.0.0.1", "10.0.0.5"}));
    EXPECT_EQ(InterfaceText(kInterfaces[0]), L"Ethernet 192.168.1.20");
}

TEST(PageAddresses, NetworkWithNothingToServeOnIsAProblemOnlyWhenServing) {
    EXPECT_EQ(PageSettingsProblem(Settings(true, true), kInterfaces), L"");
    EXPECT_EQ(PageSettingsProblem(Settings(true, true), {}), L"No network interface to serve on");
    // Unticking both private addresses is enough, as the link-local one is not ticked by default.
    // Interfaces that exist but are unticked give the same message as having none.
    const PageSettings noneTicked = Settings(true, true, 8744, {}, {"192.168.1.20", "10.8.0.2"});
    EXPECT_EQ(PageSettingsProblem(noneTicked, kInterfaces), L"No network interface to serve on");
    EXPECT_EQ(PageSettingsProblem(Settings(false, true), {}), L"");
    EXPECT_EQ(PageSettingsProblem(Settings(true, false), {}), L"");
}

TEST(PagePort, IsAWholeNumberFrom1024To65535InDigits) {
    struct Case {
        const wchar_t* text;
        std::optional<std::uint16_t> port;
    };
    // A leading zero is accepted here, unlike in an address: "08744" is 8744. The value 4294975040
    // is 2^32 + 7744, so arithmetic that wrapped at 32 bits would take it for the valid port 7744.
    const Case cases[] = {
        {L"8744", 8744},     {L"1024", 1024},
        {L"65535", 65535},   {L"08744", 8744},
        {L"1023", {}},       {L"65536", {}},
        {L"80", {}},         {L"0", {}},
        {L"", {}},           {L"87a4", {}},
        {L"-8744", {}},      {L"+8744", {}},
        {L" 8744", {}},      {L"8744 ", {}},
        {L"8744.0", {}},     {L"100000", {}},
        {L"4294975040", {}}, {L"\u0668\u0667\u0664\u0664", {}}, // Arabic-Indic digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortFromText(c.text), c.port) << c.text;
}

TEST(PageTestInterface, TakesOnlyALoopbackAddressFromTheCommandLine) {
    struct Case {
        const wchar_t* commandLine;
        std::optional<std::string> address;
    };
    // The option counts at the start of the line or after white space, a tab included, so the one
    // behind an "x" is not found. Its value follows an equals sign and ends at the next space.
    const Case cases[] = {
        {L"--page-test-interface=127.0.0.2", "127.0.0.2"},
        {L"--standin --page-test-interface=127.5.6.7 --other", "127.5.6.7"},
        {L"\t--page-test-interface=127.255.255.254", "127.255.255.254"},
        {L"--page-test-interface=127.0.0.1", {}}, // served anyway, without the key
        {L"--page-test-interface=10.1.2.3", {}},
        {L"--page-test-interface=192.168.1.20", {}},
        {L"--page-test-interface=128.0.0.1", {}},
        {L"--page-test-interface=127.0.0", {}},
        {L"--page-test-interface=", {}},
        {L"--page-test-interface 127.0.0.2", {}},
        {L"x--page-test-interface=127.0.0.2", {}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        const auto found = PageTestInterface(c.commandLine);
        // ASSERT ends the test on a mismatch, so the expected address is not dereferenced below
        // when it is empty.
        ASSERT_EQ(found.has_value(), c.address.has_value()) << c.commandLine;
        if (found) {
            EXPECT_EQ(found->address, *c.address);
            EXPECT_EQ(found->name, L"Test loopback");
        }
    }
}

TEST(PageTestKey, TakesAKeyOnlyBesideTheTestsInterface) {
    struct Case {
        const wchar_t* commandLine;
        std::optional<std::string> key;
    };
    // The two options may come in either order. The key depends on the interface option being
    // accepted, not just present: beside a refused address a well-formed key is refused too. Lower
    // case is not folded, and the hyphen is required.
    const Case cases[] = {
        {L"--page-test-interface=127.0.0.2 --page-test-key=K7QF-2MXD", "K7QF-2MXD"},
        {L"--page-test-key=K7QF-2MXD --page-test-interface=127.0.0.2", "K7QF-2MXD"},
        {L"--page-test-key=K7QF-2MXD", {}}, // a real network's pages keep their own key
        {L"--page-test-interface=10.1.2.3 --page-test-key=K7QF-2MXD", {}},
        {L"--page-test-interface=127.0.0.2 --page-test-key=k7qf-2mxd", {}},
        {L"--page-test-interface=127.0.0.2 --page-test-key=K7QF2MXD", {}},
        {L"--page-test-interface=127.0.0.2 --page-test-key=K7QF-2MX0", {}}, // no 0 in a key
        {L"--page-test-interface=127.0.0.2 --page-test-key=", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageTestKey(c.commandLine), c.key) << c.commandLine;
}

TEST(PageDialog, ControlsFitTheClientAreaAndOptionsSitInTheirFrame) {
    // The bounds below are a margin of 8 pixels on every side: 400 - 8 = 392 across and 460 - 8 =
    // 452 down.
    const PixelSize client = PageClientSize(96);
    EXPECT_EQ(client.width, 400);
    EXPECT_EQ(client.height, 460);
    for (const ControlDesign& control : PageControls()) {
        const PixelRect rect = PageControlRect(control, 96);
        EXPECT_GE(rect.left, 8) << control.name;
        EXPECT_GE(rect.top, 8) << control.name;
        EXPECT_LE(rect.right, 392) << control.name;
        EXPECT_LE(rect.bottom, 452) << control.name;
    }
    // The list under its option, inside the frame: 120 + 360 twips in, 525 + 1230 down, which at
    // 144 dpi is 48 and 175.5 pixels, rounded to 176; 5160 by 1380 twips is 516 by 138 pixels.
    const PixelRect list = PageControlRect(PageControls()[5], 144);
    // The rectangle was taken by position in the design, so this shows that the sixth control is
    // still the list. If the order changes, this fails and explains the wrong numbers after it.
    // The right edge is 48 + 516 = 564 and the bottom 176 + 138 = 314.
    EXPECT_EQ(PageControls()[5].id, DesignId(C::lstInterfaces));
    EXPECT_EQ(list.left, 48);
    EXPECT_EQ(list.top, 176);
    EXPECT_EQ(list.right, 564);
    EXPECT_EQ(list.bottom, 314);
}

// Each its own: a key two controls shared would reach only one of them under Wine, and neither
// with one press on Windows.
TEST(PageDialog, AccessKeys) {
    // A multiset keeps duplicates: a letter used twice would appear twice and fail the comparison,
    // where a plain set would hide it.
    std::multiset<wchar_t> keys;
    for (const ControlDesign& control : PageControls()) {
        const std::wstring caption = control.caption;
        const auto amp = caption.find(L'&');
        // Captions without an ampersand have no access key and are skipped. Otherwise the letter
        // after it is the key, folded to lower case because access keys ignore case: "&S" and "&s"
        // would collide.
        if (amp != std::wstring::npos)
            keys.insert(static_cast<wchar_t>(std::towlower(caption[amp + 1])));
    }
    // The comparison is exact, so a control that loses its key fails here just as a shared or an
    // added one does.
    EXPECT_EQ(keys, (std::multiset<wchar_t>{L's', L'c', L'n', L'i', L'o', L'a', L'p', L'k'}));
}

} // namespace
} // namespace tarnwick
