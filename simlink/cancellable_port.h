// A link OS port that can be told to give up: from then on no module is found, no send is made
// and no sleep is slept, so a batch under way ends at once after the send that is running.
#pragma once

#include "simlink/link_os_port.h"

#include <atomic>

namespace tarnwick {

class CancellablePort : public LinkOsPort {
public:
    explicit CancellablePort(LinkOsPort& port) : port_(port) {}

    // From any thread.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

    WindowRef FindTopLevelWindow(const std::string& className) override {
        return Cancelled() ? 0 : port_.FindTopLevelWindow(className);
    }
    std::uint32_t RegisterMessage(const std::string& name) override {
        return port_.RegisterMessage(name);
    }
    std::uint16_t AddGlobalAtom(const std::string& name) override {
        return port_.AddGlobalAtom(name);
    }
    void DeleteGlobalAtom(std::uint16_t atom) override { port_.DeleteGlobalAtom(atom); }
    MappingRef CreateMapping(const std::string& name, std::uint32_t size,
                             bool& alreadyExisted) override {
        return port_.CreateMapping(name, size, alreadyExisted);
    }
    void CloseMapping(MappingRef mapping) override { port_.CloseMapping(mapping); }
    std::byte* MapView(MappingRef mapping) override { return port_.MapView(mapping); }
    void UnmapView(std::byte* view) override { port_.UnmapView(view); }
    // A cancelled send fails with no error of the system's: the link reports a timeout.
    bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                         std::intptr_t lParam, std::uint32_t timeoutMs,
                         std::uintptr_t& reply) override {
        if (Cancelled()) {
            lastErrorCancelled_ = true;
            return false;
        }
        lastErrorCancelled_ = false;
        return port_.SendWithTimeout(window, message, wParam, lParam, timeoutMs, reply);
    }
    std::uint32_t LastError() override { return lastErrorCancelled_ ? 0 : port_.LastError(); }
    std::uint32_t CurrentProcessId() override { return port_.CurrentProcessId(); }
    void Sleep(std::uint32_t milliseconds) override {
        if (!Cancelled())
            port_.Sleep(milliseconds);
    }

private:
    LinkOsPort& port_;
    std::atomic<bool> cancelled_ = false;
    bool lastErrorCancelled_ = false; // the worker's own: only the link's thread sends
};

} // namespace tarnwick
