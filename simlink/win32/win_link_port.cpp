// The link's Windows calls, in their single-byte forms as the module expects the names.
#include "simlink/win32/win_link_port.h"

#include <windows.h>

namespace tarnwick {

namespace {

// Turns each port call into one Windows call and casts handles between the port's integer
// references and Windows' pointer types, so a null handle reaches the caller as 0. The class keeps
// no state: atoms, mappings and views stay held until the caller passes them back to the matching
// release method.
HWND AsWindow(WindowRef window) {
    return reinterpret_cast<HWND>(window);
}
HANDLE AsHandle(MappingRef mapping) {
    return reinterpret_cast<HANDLE>(mapping);
}

} // namespace

WindowRef WinLinkPort::FindTopLevelWindow(const std::string& className) {
    return reinterpret_cast<WindowRef>(FindWindowExA(nullptr, nullptr, className.c_str(), nullptr));
}

std::uint32_t WinLinkPort::RegisterMessage(const std::string& name) {
    return RegisterWindowMessageA(name.c_str());
}

std::uint16_t WinLinkPort::AddGlobalAtom(const std::string& name) {
    return GlobalAddAtomA(name.c_str());
}

void WinLinkPort::DeleteGlobalAtom(std::uint16_t atom) {
    GlobalDeleteAtom(atom);
}

MappingRef WinLinkPort::CreateMapping(const std::string& name, std::uint32_t size,
                                      bool& alreadyExisted) {
    // INVALID_HANDLE_VALUE backs the block with the paging file instead of a file on disk.
    HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str());
    // Read straight after the create, before another Windows call can overwrite the thread's last
    // error. A taken name still yields a valid handle, to the existing mapping.
    alreadyExisted = GetLastError() == ERROR_ALREADY_EXISTS;
    return reinterpret_cast<MappingRef>(mapping);
}

void WinLinkPort::CloseMapping(MappingRef mapping) {
    CloseHandle(AsHandle(mapping));
}

// A length of 0 maps the whole block; write access includes reading. Returns null on failure.
std::byte* WinLinkPort::MapView(MappingRef mapping) {
    return static_cast<std::byte*>(MapViewOfFile(AsHandle(mapping), FILE_MAP_WRITE, 0, 0, 0));
}

void WinLinkPort::UnmapView(std::byte* view) {
    UnmapViewOfFile(view);
}

bool WinLinkPort::SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                                  std::intptr_t lParam, std::uint32_t timeoutMs,
                                  std::uintptr_t& reply) {
    DWORD_PTR result = 0;
    const LRESULT sent =
        SendMessageTimeoutA(AsWindow(window), message, static_cast<WPARAM>(wParam),
                            static_cast<LPARAM>(lParam), SMTO_BLOCK, timeoutMs, &result);
    reply = result;
    return sent != 0;
}

std::uint32_t WinLinkPort::LastError() {
    return GetLastError();
}

std::uint32_t WinLinkPort::CurrentProcessId() {
    return GetCurrentProcessId();
}

// The `::` below is needed: a plain Sleep would call this method again without end.
void WinLinkPort::Sleep(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

} // namespace tarnwick
