// The link's state: one per process, owned by the link module; all of it zero while closed.
#pragma once

#include "simlink/link_os_port.h"

#include <cstddef>
#include <cstdint>

namespace tarnwick {

struct LinkState {
    WindowRef window = 0;
    std::uint32_t message = 0;
    AtomResource atom;
    MappingResource mapping;
    ViewResource view; // set exactly while the link is open
    // Where the next record goes, counted from the start of the view: 0 when nothing is queued.
    std::size_t next = 0;
    std::int32_t moduleVersion = 0;
    // The whole version as read; only the simulator kind once the open's checks have passed.
    std::uint32_t simVersion = 0;
    std::uint16_t clientVersion = 0;

    bool IsOpen() const { return static_cast<bool>(view); }
    // The atom as the module expects it in the message's first parameter: sign-extended.
    std::int32_t AtomParameter() const { return static_cast<std::int16_t>(atom.Get()); }
};

} // namespace tarnwick
