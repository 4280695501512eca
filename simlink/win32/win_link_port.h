// The link OS port on Windows: the real calls, nothing else.
#pragma once

#include "simlink/link_os_port.h"

namespace tarnwick {

// Implements the link's OS port with the real Windows calls and has no fields, so whatever a call
// acquires is tracked by the caller alone.
class WinLinkPort : public LinkOsPort {
public:
    WindowRef FindTopLevelWindow(const std::string& className) override;
    std::uint32_t RegisterMessage(const std::string& name) override;
    std::uint16_t AddGlobalAtom(const std::string& name) override;
    void DeleteGlobalAtom(std::uint16_t atom) override;
    MappingRef CreateMapping(const std::string& name, std::uint32_t size,
                             bool& alreadyExisted) override;
    void CloseMapping(MappingRef mapping) override;
    std::byte* MapView(MappingRef mapping) override;
    void UnmapView(std::byte* view) override;
    bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                         std::intptr_t lParam, std::uint32_t timeoutMs,
                         std::uintptr_t& reply) override;
    // Holds the calling thread's latest error, so ask right after the call that failed, before
    // another Windows call replaces it.
    std::uint32_t LastError() override;
    std::uint32_t CurrentProcessId() override;
    void Sleep(std::uint32_t milliseconds) override;
};

} // namespace tarnwick
