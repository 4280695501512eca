// The Second screen dialog opened on the real window from View, over the test's own interfaces:
// every one served is a loopback address, the others are only texts in a list.
#pragma once

#include <winsock2.h>

#include "app/form/page_form.h"
#include "app/win32/tests/view_dialog_fixture.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick::test {

using P = PageControlId;
using Rows = std::vector<std::pair<std::wstring, bool>>;

class PageDialogTest : public ViewDialogTest {
protected:
    void OpenWithTestInterfaces() {
        Open();
        window->SetPageInterfaces([this] { return interfaces; });
    }
    void InDialog(std::vector<std::function<void()>> steps) { InViewDialog('S', std::move(steps)); }
    HWND Item(P id) const { return GetDlgItem(Dialog(), static_cast<int>(id)); }
    std::wstring Text(P id) const { return WindowText(Item(id)); }
    bool Checked(P id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Click(P id) const { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    void SetPort(const wchar_t* text) const { SetWindowTextW(Item(P::txtPort), text); }
    // Each row's text and whether it is ticked.
    Rows ListRows() const {
        HWND list = Item(P::lstInterfaces);
        Rows rows;
        for (int i = 0; i < ListView_GetItemCount(list); ++i) {
            wchar_t text[128] = {};
            ListView_GetItemText(list, i, 0, text, 128);
            const auto state = SendMessageW(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
            rows.emplace_back(text, (state >> 12) == 2);
        }
        return rows;
    }
    void Tick(int row, bool on) const { ListView_SetCheckState(Item(P::lstInterfaces), row, on); }
    // What the store holds of the page, the main window's own settings left out.
    std::map<MemorySettingsStore::Address, std::wstring> PageValues() const {
        std::map<MemorySettingsStore::Address, std::wstring> values;
        for (const auto& [address, value] : memory.values)
            if (std::get<1>(address) == L"page")
                values[address] = value;
        return values;
    }
    std::wstring Stored(const wchar_t* key) {
        const auto found = memory.values.find({L"Tarnwick", L"page", key});
        return found == memory.values.end() ? L"<none>" : found->second;
    }
    std::wstring Clipboard() const {
        std::wstring text;
        if (!OpenClipboard(nullptr))
            return L"<not opened>";
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = locked;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    std::vector<PageInterface> interfaces{
        {L"Test loopback", "127.0.0.2"},
        {L"Office", "10.1.2.3"},
        {L"Wi-Fi", "169.254.3.4"},
    };
};

// A port on the loopback held by the test's own socket, the system's choice among the free ones,
// so that the server cannot have it.
class HeldPort {
public:
    HeldPort() {
        WSADATA data{};
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof address;
        held_ = socket_ != INVALID_SOCKET &&
                bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                listen(socket_, 1) == 0 &&
                getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        port_ = ntohs(address.sin_port);
    }
    ~HeldPort() {
        if (socket_ != INVALID_SOCKET)
            closesocket(socket_);
        if (started_)
            WSACleanup();
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    bool Held() const { return held_; }
    std::uint16_t Port() const { return port_; }

private:
    bool started_ = false;
    SOCKET socket_ = INVALID_SOCKET;
    bool held_ = false;
    std::uint16_t port_ = 0;
};

// A port free on the loopback now, as the text a pilot types: a fixed one could be any
// program's, or the system's for a connection of its own.
inline std::wstring FreePort() {
    const HeldPort held;
    return std::to_wstring(held.Port());
}

// The key a line of the addresses carries.
inline std::string KeyIn(const std::wstring& addresses) {
    const auto at = addresses.find(L"?key=");
    if (at == std::wstring::npos || at + 5 + 9 > addresses.size())
        return "";
    const std::wstring key = addresses.substr(at + 5, 9);
    return std::string(key.begin(), key.end());
}

} // namespace tarnwick::test
