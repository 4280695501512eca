// What the link needs from the operating system, as one small interface: the real Windows calls
// live in win32/, and the tests script a module behind it on a virtual clock.
#pragma once

#include "base/unique_resource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnwick {

// Opaque values the port hands out; 0 means "none".
using WindowRef = std::uintptr_t;
using MappingRef = std::uintptr_t;

class LinkOsPort {
public:
    virtual ~LinkOsPort() = default;

    // A top-level window of that class with any title, or 0.
    virtual WindowRef FindTopLevelWindow(const std::string& className) = 0;
    // The message identifier registered under that name, or 0.
    virtual std::uint32_t RegisterMessage(const std::string& name) = 0;
    // A global atom for the name, or 0.
    virtual std::uint16_t AddGlobalAtom(const std::string& name) = 0;
    virtual void DeleteGlobalAtom(std::uint16_t atom) = 0;
    // A read/write mapping of `size` bytes backed by the paging file, or 0. `alreadyExisted` is
    // set when the name was taken before this call (the handle then refers to that mapping).
    virtual MappingRef CreateMapping(const std::string& name, std::uint32_t size,
                                     bool& alreadyExisted) = 0;
    virtual void CloseMapping(MappingRef mapping) = 0;
    // A writable view of the whole mapping, or nullptr.
    virtual std::byte* MapView(MappingRef mapping) = 0;
    virtual void UnmapView(std::byte* view) = 0;
    // Sends and waits for the reply, handling no other messages meanwhile; false when the send
    // timed out or was not delivered.
    virtual bool SendWithTimeout(WindowRef window, std::uint32_t message, std::intptr_t wParam,
                                 std::intptr_t lParam, std::uint32_t timeoutMs,
                                 std::uintptr_t& reply) = 0;
    virtual std::uint32_t LastError() = 0;
    virtual std::uint32_t CurrentProcessId() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

// Something taken from the port that must be given back to it exactly once: on Reset, on
// assignment over it, or when it goes out of scope.
template <typename V, auto Free>
struct PortTraits {
    using Value = V;
    static constexpr Value Empty() { return Value{}; }
    static constexpr bool IsValid(Value value) { return value != Value{}; }
    void Release(Value value) const {
        if (port != nullptr)
            (port->*Free)(value);
    }
    LinkOsPort* port = nullptr;
};

template <typename V, auto Free>
using PortResource = UniqueResource<PortTraits<V, Free>>;

// `value` as taken from `port`, owned.
template <typename Resource>
Resource TakenFrom(LinkOsPort& port, typename Resource::Value value) {
    return Resource(value, {&port});
}

using AtomResource = PortResource<std::uint16_t, &LinkOsPort::DeleteGlobalAtom>;
using MappingResource = PortResource<MappingRef, &LinkOsPort::CloseMapping>;
using ViewResource = PortResource<std::byte*, &LinkOsPort::UnmapView>;

} // namespace tarnwick
