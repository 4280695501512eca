// The interfaces from GetAdaptersAddresses; their changes from the IP helper's notifications. The
// IP helper is loaded when first asked: a start with the page off never asks.
// Before the IP helper's headers, which need their types for the notifications.
#include <winsock2.h>
#include <ws2ipdef.h>

#include "page/win32/page_interfaces.h"

#include <iphlpapi.h>
#include <netioapi.h>

#include "win32/system_function.h"

#include <cstdint>
#include <string>

namespace tarnwick::page {
namespace {

// The usual answer fits in 15 KB; the system says how much more it needs, and an interface
// may come between asking and asking again.
constexpr ULONG kFirstBufferSize = 15 * 1024;
constexpr int kTries = 3;
constexpr wchar_t kIpHelper[] = L"iphlpapi.dll";

std::string Dotted(const sockaddr_in& address) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address.sin_addr);
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." +
           std::to_string(bytes[2]) + "." + std::to_string(bytes[3]);
}

void AddInterface(const IP_ADAPTER_ADDRESSES& adapter, std::vector<PageInterface>& interfaces) {
    if (adapter.IfType == IF_TYPE_SOFTWARE_LOOPBACK || adapter.OperStatus != IfOperStatusUp)
        return;
    const std::wstring name = adapter.FriendlyName != nullptr ? adapter.FriendlyName : L"";
    for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter.FirstUnicastAddress;
         unicast != nullptr; unicast = unicast->Next) {
        const SOCKADDR* socketAddress = unicast->Address.lpSockaddr;
        if (socketAddress == nullptr || socketAddress->sa_family != AF_INET ||
            unicast->Address.iSockaddrLength < static_cast<INT>(sizeof(sockaddr_in)))
            continue;
        const std::string address = Dotted(*reinterpret_cast<const sockaddr_in*>(socketAddress));
        if (!address.starts_with("127."))
            interfaces.push_back({name, address});
    }
}

void NTAPI AddressChanged(void* context, MIB_UNICASTIPADDRESS_ROW*, MIB_NOTIFICATION_TYPE type) {
    const auto* target = static_cast<const AddressChangeWatch::Target*>(context);
    if (type != MibInitialNotification)
        PostMessageW(target->window, target->message, 0, 0);
}

void NTAPI InterfaceChanged(void* context, MIB_IPINTERFACE_ROW*, MIB_NOTIFICATION_TYPE type) {
    AddressChanged(context, nullptr, type);
}

} // namespace

std::vector<PageInterface> Ipv4Interfaces() {
    constexpr ULONG flags =
        GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = kFirstBufferSize;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // In 8-byte units, so that the adapters' records are aligned as the system writes them.
        std::vector<std::uint64_t> buffer((size + sizeof(std::uint64_t) - 1) /
                                          sizeof(std::uint64_t));
        auto* first = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
        const auto adapters =
            SystemFunction<decltype(GetAdaptersAddresses)>(kIpHelper, "GetAdaptersAddresses");
        if (adapters == nullptr)
            return {};
        const ULONG result = adapters(AF_INET, flags, nullptr, first, &size);
        if (result == ERROR_BUFFER_OVERFLOW)
            continue;
        std::vector<PageInterface> interfaces;
        if (result != NO_ERROR) // ERROR_NO_DATA among them: no interface at all
            return interfaces;
        for (const IP_ADAPTER_ADDRESSES* adapter = first; adapter != nullptr;
             adapter = adapter->Next)
            AddInterface(*adapter, interfaces);
        return interfaces;
    }
    return {};
}

void CancelChangeNotification(HANDLE notification) {
    // Waits for a callback under way, so that none runs once this has returned.
    if (const auto cancel =
            SystemFunction<decltype(CancelMibChangeNotify2)>(kIpHelper, "CancelMibChangeNotify2"))
        cancel(notification);
}

AddressChangeWatch::AddressChangeWatch(HWND window, UINT message) : target_{window, message} {
    HANDLE handle = nullptr;
    const auto addresses = SystemFunction<decltype(NotifyUnicastIpAddressChange)>(
        kIpHelper, "NotifyUnicastIpAddressChange");
    if (addresses != nullptr &&
        addresses(AF_INET, &AddressChanged, &target_, FALSE, &handle) == NO_ERROR)
        addresses_ = UniqueChangeNotification(handle);
    handle = nullptr;
    const auto interfaces =
        SystemFunction<decltype(NotifyIpInterfaceChange)>(kIpHelper, "NotifyIpInterfaceChange");
    if (interfaces != nullptr &&
        interfaces(AF_INET, &InterfaceChanged, &target_, FALSE, &handle) == NO_ERROR)
        interfaces_ = UniqueChangeNotification(handle);
}

} // namespace tarnwick::page
