// The Second screen dialog's portable half: its design table, what it remembers, which of the
// computer's interfaces are ticked and the addresses a pilot opens on a tablet or phone.
#pragma once

#include "app/form/control_design.h"
#include "base/geometry.h"
#include "page/page_server.h"
#include "settings/settings_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// OK and Cancel have the ids the dialog manager sends for Enter and Esc.
enum class PageControlId : int {
    btnOK = 1,
    btnCancel = 2,
    chkServe = 100,
    fraWho,
    optComputer,
    optNetwork,
    lblInterfaces,
    lstInterfaces,
    lblPort,
    txtPort,
    lblAddresses,
    txtAddresses,
    btnCopyAddress,
    btnNewKey,
    lblProblem,
};

// The client area as designed, in twips.
inline constexpr int kPageClientWidthTwips = 6000;
inline constexpr int kPageClientHeightTwips = 6900;

// In creation order, which is the tab order; an option's place counts from its frame's.
std::span<const ControlDesign> PageControls();
PixelRect PageControlRect(const ControlDesign& control, unsigned dpi);
PixelSize PageClientSize(unsigned dpi);

// One IPv4 address of one of the computer's interfaces, under the interface's name.
struct PageInterface {
    std::wstring name;   // "Ethernet"
    std::string address; // "192.168.1.20"
    bool operator==(const PageInterface&) const = default;
};

// The computer's interfaces now, the loopback left out: it is always served.
using PageInterfaceSource = std::function<std::vector<PageInterface>()>;

inline constexpr std::uint16_t kDefaultPagePort = 8744;
inline constexpr char kLoopbackAddress[] = "127.0.0.1";

struct PageSettings {
    bool serve = false;
    bool network = false; // other devices on the network, not only this computer
    std::uint16_t port = kDefaultPagePort;
    // Addresses whose tick differs from the default; one in neither list is ticked when private.
    std::vector<std::string> ticked;
    std::vector<std::string> unticked;
    bool operator==(const PageSettings&) const = default;
};

inline constexpr wchar_t kPageSection[] = L"page";
inline constexpr wchar_t kPageServeKey[] = L"serve";       // "1" or "0"
inline constexpr wchar_t kPageNetworkKey[] = L"network";   // "1" or "0"
inline constexpr wchar_t kPagePortKey[] = L"port";         // "8744"
inline constexpr wchar_t kPageTickedKey[] = L"ticked";     // "192.168.1.20,10.0.0.5"
inline constexpr wchar_t kPageUntickedKey[] = L"unticked"; // likewise
inline constexpr wchar_t kPageKeyKey[] = L"key"; // the key, protected for the user, as hex

// A value not understood, or not readable, is the default: a new user's choice.
PageSettings LoadPageSettings(SettingsStore& store);
void SavePageSettings(SettingsStore& store, const PageSettings& settings);

// Dotted IPv4, four decimal parts of 0 to 255 without leading zeros: "192.168.1.20".
bool IsIpv4(std::string_view address);
// In 10/8, 172.16/12 or 192.168/16. A link-local address (169.254/16) is not: a computer gives
// itself one when no network gave it an address, so it is rarely where a tablet is.
bool IsPrivateIpv4(std::string_view address);
bool Ticked(const PageSettings& settings, const PageInterface& entry);
void SetTicked(PageSettings& settings, const std::string& address, bool ticked);

// As the list shows it: "Ethernet 192.168.1.20".
std::wstring InterfaceText(const PageInterface& entry);

// "127.0.0.1" first, then each ticked interface's address when the network is chosen.
std::vector<std::string> ServedAddresses(const PageSettings& settings,
                                         std::span<const PageInterface> interfaces);
// The addresses to open, a line each (CRLF between): the loopback's without the key, every
// other with it: "http://192.168.1.20:8744/?key=K7QF-2MXD".
std::wstring PageAddressesText(const PageSettings& settings,
                               std::span<const PageInterface> interfaces, std::wstring_view key);

// A whole number from 1024 to 65535, in digits only.
std::optional<std::uint16_t> PortFromText(std::wstring_view text);

inline constexpr wchar_t kPortProblemText[] = L"The port must be a whole number from 1024 to 65535";

// What keeps the settings from being applied, before the server is tried: nothing to serve on
// when the network is chosen. Empty when nothing does.
std::wstring PageSettingsProblem(const PageSettings& settings,
                                 std::span<const PageInterface> interfaces);

// `--page-test-interface=127.0.0.2` on the command line: that address as the computer's only
// interface, "Test loopback", so that a test never serves a real network's address. An address
// outside 127.0.0.0/8 is not taken.
std::optional<PageInterface> PageTestInterface(std::wstring_view commandLine);
// `--page-test-key=K7QF-2MXD` beside it: the key the tests' pages are opened with. Only with the
// test's interface, whose addresses are all this computer's own, and only a key as one is made.
std::optional<std::string> PageTestKey(std::wstring_view commandLine);

} // namespace tarnwick
