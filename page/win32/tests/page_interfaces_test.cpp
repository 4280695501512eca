// The computer's interfaces as the system gives them: dotted IPv4, the loopback left out; and
// the watch for their changes, which goes quietly where the system has none to give.
#include "page/win32/page_interfaces.h"

#include <gtest/gtest.h>

namespace tarnwick::page {
namespace {

TEST(PageInterfaces, AreDottedIpv4WithoutTheLoopback) {
    for (const PageInterface& entry : Ipv4Interfaces()) {
        EXPECT_TRUE(IsIpv4(entry.address)) << entry.address;
        EXPECT_FALSE(entry.address.starts_with("127.")) << entry.address;
    }
}

TEST(PageInterfaces, AWatchPostsNothingOfItsOwnAndEndsCleanly) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    {
        const AddressChangeWatch watch(window, WM_APP + 7);
        MSG message;
        // No first notification is asked for: a window is not told of what it has just read.
        EXPECT_FALSE(PeekMessageW(&message, window, WM_APP + 7, WM_APP + 7, PM_REMOVE));
    }
    DestroyWindow(window);
}

} // namespace
} // namespace tarnwick::page
