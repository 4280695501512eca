// The computer's IPv4 interfaces, as the Second screen dialog lists them, and word of their
// changes.
#pragma once

#include "app/form/page_form.h"
#include "base/unique_resource.h"

#include <windows.h>

#include <vector>

namespace tarnwick::page {

// Each IPv4 address of each interface that is up, under the interface's friendly name; the
// loopback left out. Nothing when the system cannot say.
std::vector<PageInterface> Ipv4Interfaces();

void CancelChangeNotification(HANDLE notification);
using UniqueChangeNotification = UniqueResource<FreedBy<HANDLE, CancelChangeNotification>>;

// Posts `message` to `window` from a system thread each time an IPv4 address comes, goes or
// changes, or an interface goes up or down, until it is destroyed; once destroyed, none is
// posted any more. Where the system has no such word (Wine has little), nothing is posted and
// the window looks again when it is activated.
class AddressChangeWatch {
public:
    AddressChangeWatch(HWND window, UINT message);
    AddressChangeWatch(const AddressChangeWatch&) = delete;
    AddressChangeWatch& operator=(const AddressChangeWatch&) = delete;

    bool Watching() const { return addresses_ || interfaces_; }

    struct Target {
        HWND window;
        UINT message;
    };

private:
    // The system's threads read it until the notifications are cancelled: declared first, it
    // outlives them.
    Target target_;
    UniqueChangeNotification addresses_;
    UniqueChangeNotification interfaces_;
};

} // namespace tarnwick::page
