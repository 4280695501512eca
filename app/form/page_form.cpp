// The Second screen dialog's design table, its settings, the interfaces ticked and the addresses.
#include "app/form/page_form.h"

#include "app/form/dialog_layout.h"

#include "page/page_gate.h"

#include "settings/last_settings.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

using C = PageControlId;
using K = ControlKind;
using N = ControlNote;

// clang-format off
constexpr ControlDesign kPageControls[] = {
//   Name                                  Kind            Caption                                Left  Top   Width Height Notes
    {C::chkServe, L"chkServe",             K::CheckBox,    L"&Serve the descent page",             120,  120, 5760,  285},
    {C::fraWho, L"fraWho",                 K::Frame,       L"Who may open it",                     120,  525, 5760, 2760},
    {C::optComputer, L"optComputer",       K::Option,      L"This &computer only",                 120,  285, 5520,  285, N::Selected, C::fraWho},
    {C::optNetwork, L"optNetwork",         K::Option,      L"Other devices on my &network",        120,  600, 5520,  285, N::None, C::fraWho},
    {C::lblInterfaces, L"lblInterfaces",   K::Label,       L"&Interfaces",                         360,  975, 5160,  255, N::None, C::fraWho},
    {C::lstInterfaces, L"lstInterfaces",   K::List,        L"",                                    360, 1230, 5160, 1380, N::None, C::fraWho},
    {C::lblPort, L"lblPort",               K::Label,       L"P&ort",                               120, 3465,  900,  255},
    {C::txtPort, L"txtPort",               K::TextBox,     L"",                                   1080, 3420, 1020,  315, N::Input},
    {C::lblAddresses, L"lblAddresses",     K::Label,       L"&Addresses to open",                  120, 3885, 5760,  255},
    {C::txtAddresses, L"txtAddresses",     K::MultiLineBox, L"",                                   120, 4140, 5760, 1065, N::ReadOnly},
    {C::btnCopyAddress, L"btnCopyAddress", K::Button,      L"Co&py address",                       120, 5325, 1500,  375},
    {C::btnNewKey, L"btnNewKey",           K::Button,      L"New &key",                           1740, 5325, 1500,  375},
    {C::lblProblem, L"lblProblem",         K::Label,       L"",                                    120, 5820, 5760,  480, N::StatusLines},
    {C::btnOK, L"btnOK",                   K::Button,      L"OK",                                 3720, 6405, 1020,  375},
    {C::btnCancel, L"btnCancel",           K::Button,      L"Cancel",                             4860, 6405, 1020,  375},
};
// clang-format on

constexpr std::uint16_t kLowestPort = 1024;

// The four parts of a dotted address, or nothing.
std::optional<std::array<int, 4>> Ipv4Parts(std::string_view address) {
    // `part` is the index of the number being read, `digits` how many of its digits have been
    // seen.
    std::array<int, 4> parts{};
    std::size_t part = 0;
    std::size_t digits = 0;
    for (const char c : address) {
        if (c == '.') {
            // A dot must close a number that has digits, which bars "1..2". The fourth dot is
            // refused before `part` could index past the array.
            if (digits == 0 || ++part == parts.size())
                return std::nullopt;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            // A lone 0 passes; "00" and "01" fail at their second digit. Each address thus has one
            // spelling, and comparing texts compares addresses.
            if (digits > 0 && parts[part] == 0) // a leading zero, which some read as octal
                return std::nullopt;
            // The number was at most 255 before this digit, so it cannot overflow: 25 and then 6
            // gives 256, refused just below.
            parts[part] = parts[part] * 10 + (c - '0');
            if (++digits > 3 || parts[part] > 255)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // No dot closes the last number, so it is checked here: "1.2.3." has no digits left, "1.2.3"
    // ends at index 2 instead of 3, and an empty text fails too.
    if (digits == 0 || part != parts.size() - 1)
        return std::nullopt;
    return parts;
}

bool Contains(const std::vector<std::string>& list, std::string_view address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

// Widens char by char with no code page, which is right for ASCII only.
std::wstring Widened(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// Ties every read to the application and section that SavePageSettings writes to.
std::optional<std::wstring> Load(SettingsStore& store, const wchar_t* key) {
    return store.Load(kSettingsApplication, kPageSection, key);
}

// The valid addresses of a comma-separated list, each once.
std::vector<std::string> AddressList(const std::optional<std::wstring>& text) {
    std::vector<std::string> addresses;
    if (!text)
        return addresses;
    std::size_t start = 0;
    // The last piece ends at the text's size, which puts `start` one past it and ends the loop.
    // After a trailing comma `start` equals the size: one more, empty piece is read and dropped as
    // invalid.
    while (start <= text->size()) {
        const std::size_t end = std::min(text->find(L',', start), text->size());
        std::string address;
        // A plain cast would keep only the low byte and could turn a foreign character into a
        // digit, U+0131 into "1". The question mark makes IsIpv4 refuse the piece instead.
        for (std::size_t i = start; i < end; ++i)
            address.push_back((*text)[i] < 128 ? static_cast<char>((*text)[i]) : '?');
        // Blanks are not trimmed, so an address with a space beside its comma is dropped.
        if (IsIpv4(address) && !Contains(addresses, address))
            addresses.push_back(address);
        start = end + 1;
    }
    return addresses;
}

// Writes the form AddressList reads back; an empty list becomes an empty text.
std::wstring ListText(const std::vector<std::string>& addresses) {
    std::wstring text;
    for (const std::string& address : addresses)
        text += (text.empty() ? L"" : L",") + Widened(address);
    return text;
}

} // namespace

std::span<const ControlDesign> PageControls() {
    return kPageControls;
}

// The whole table goes along because an option's frame is looked up in it: optNetwork, at 120, 600
// in fraWho at 120, 525, lands at 240, 1125 twips.
PixelRect PageControlRect(const ControlDesign& control, unsigned dpi) {
    return DialogControlRect(kPageControls, control, dpi);
}

PixelSize PageClientSize(unsigned dpi) {
    return {TwipsToPixels(kPageClientWidthTwips, dpi), TwipsToPixels(kPageClientHeightTwips, dpi)};
}

PageSettings LoadPageSettings(SettingsStore& store) {
    PageSettings settings;
    // Only the exact text "1" turns a switch on; a missing value or any other text leaves it off.
    settings.serve = Load(store, kPageServeKey) == L"1";
    settings.network = Load(store, kPageNetworkKey) == L"1";
    // With nothing stored the port keeps its initial value; a stored text that is no usable port
    // gives the default.
    if (const auto port = Load(store, kPagePortKey))
        settings.port = PortFromText(*port).value_or(kDefaultPagePort);
    settings.ticked = AddressList(Load(store, kPageTickedKey));
    settings.unticked = AddressList(Load(store, kPageUntickedKey));
    return settings;
}

void SavePageSettings(SettingsStore& store, const PageSettings& settings) {
    // A store that cannot take it changes nothing now: the page is served as chosen.
    const auto save = [&store](const wchar_t* key, const std::wstring& value) {
        // Each setting is saved on its own, so one that fails does not keep the others from being
        // tried.
        store.Save(kSettingsApplication, kPageSection, key, value);
    };
    save(kPageServeKey, settings.serve ? L"1" : L"0");
    save(kPageNetworkKey, settings.network ? L"1" : L"0");
    save(kPagePortKey, std::to_wstring(settings.port));
    save(kPageTickedKey, ListText(settings.ticked));
    save(kPageUntickedKey, ListText(settings.unticked));
}

bool IsIpv4(std::string_view address) {
    return Ipv4Parts(address).has_value();
}

// True for 10.x, 172.16 to 172.31 and 192.168; 172.32 is already outside. A text that is no
// address is not private, and neither is a loopback one.
bool IsPrivateIpv4(std::string_view address) {
    const auto parts = Ipv4Parts(address);
    if (!parts)
        return false;
    const auto [a, b, c, d] = *parts;
    return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}

// The pilot's own choice comes first, and a tick wins if an address is in both lists. With no
// choice made, private addresses are ticked and others are not.
bool Ticked(const PageSettings& settings, const PageInterface& entry) {
    if (Contains(settings.ticked, entry.address))
        return true;
    if (Contains(settings.unticked, entry.address))
        return false;
    return IsPrivateIpv4(entry.address);
}

void SetTicked(PageSettings& settings, const std::string& address, bool ticked) {
    // Leaving both lists first keeps an address in one of them at most. Ticking a private address
    // then stores nothing, while unticking it puts it in `unticked`.
    std::erase(settings.ticked, address);
    std::erase(settings.unticked, address);
    // Only a choice that differs from the default is kept: the lists hold what the pilot chose.
    if (ticked != IsPrivateIpv4(address))
        (ticked ? settings.ticked : settings.unticked).push_back(address);
}

std::wstring InterfaceText(const PageInterface& entry) {
    return entry.name + L" " + Widened(entry.address);
}

// The loopback comes first, then the ticked interfaces in their given order. `serve` is not looked
// at: the list says where the page would be served.
std::vector<std::string> ServedAddresses(const PageSettings& settings,
                                         std::span<const PageInterface> interfaces) {
    std::vector<std::string> addresses{kLoopbackAddress};
    if (!settings.network)
        return addresses;
    for (const PageInterface& entry : interfaces) {
        // Ticks are matched as text, so an entry that is no IPv4 address could be ticked; it is
        // left out here, as is a repeat of the loopback.
        if (Ticked(settings, entry) && IsIpv4(entry.address) && !Contains(addresses, entry.address))
            addresses.push_back(entry.address);
    }
    return addresses;
}

std::wstring PageAddressesText(const PageSettings& settings,
                               std::span<const PageInterface> interfaces, std::wstring_view key) {
    std::wstring text;
    const std::wstring port = std::to_wstring(settings.port);
    for (const std::string& address : ServedAddresses(settings, interfaces)) {
        // The break goes between lines, so the text does not end in an empty one; an edit box
        // needs both characters.
        if (!text.empty())
            text += L"\r\n";
        text += L"http://" + Widened(address) + L":" + port + L"/";
        // Only the addresses other devices use carry the key.
        if (address != kLoopbackAddress)
            text += L"?key=" + std::wstring(key);
    }
    return text;
}

std::optional<std::uint16_t> PortFromText(std::wstring_view text) {
    // Five digits at most keep the sum within 99999, so it cannot overflow before the range check.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    unsigned port = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        port = port * 10 + static_cast<unsigned>(c - L'0');
    }
    // Leading zeros pass: "08080" is 8080. "65536" and "1023" have the right form but are refused
    // here.
    if (port < kLowestPort || port > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::wstring PageSettingsProblem(const PageSettings& settings,
                                 std::span<const PageInterface> interfaces) {
    // The loopback is always one of the addresses, so fewer than two means no interface is left to
    // serve the network on.
    if (settings.serve && settings.network && ServedAddresses(settings, interfaces).size() < 2)
        return page::kNoInterfaceText;
    return L"";
}

namespace {

// The value of `--option=value` on a command line, as ASCII (anything else as "?").
std::optional<std::string> OptionValue(std::wstring_view commandLine, std::wstring_view option) {
    // Splits at blanks only and gives quotes no meaning, so a value cannot contain a space. The
    // first match wins, and nothing after the equals sign gives an empty value, not a missing one.
    // Two blanks in a row yield an empty argument, which matches no option.
    std::size_t start = 0;
    while (start < commandLine.size()) {
        const std::size_t end =
            std::min(commandLine.find_first_of(L" \t", start), commandLine.size());
        const std::wstring_view argument = commandLine.substr(start, end - start);
        if (argument.starts_with(option)) {
            std::string value;
            for (const wchar_t c : argument.substr(option.size()))
                value.push_back(c < 128 ? static_cast<char>(c) : '?');
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<PageInterface> PageTestInterface(std::wstring_view commandLine) {
    const auto address = OptionValue(commandLine, L"--page-test-interface=");
    if (!address)
        return std::nullopt;
    // The loopback itself is served anyway: it cannot stand for a network's interface.
    const auto parts = Ipv4Parts(*address);
    // Only another address in 127 is accepted, so the option cannot name a real network's
    // interface. Not being private, it starts unticked.
    if (parts && (*parts)[0] == 127 && *address != kLoopbackAddress)
        return PageInterface{L"Test loopback", *address};
    return std::nullopt;
}

std::optional<std::string> PageTestKey(std::wstring_view commandLine) {
    // A key from the command line counts only beside a valid test interface; alone it is ignored.
    if (!PageTestInterface(commandLine))
        return std::nullopt;
    auto key = OptionValue(commandLine, L"--page-test-key=");
    if (!key || !page::IsKey(*key))
        return std::nullopt;
    return key;
}

} // namespace tarnwick
