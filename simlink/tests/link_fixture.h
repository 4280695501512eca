// A link opened against the scripted module, with the open's own traffic cleared from the record.
#pragma once

#include "simlink/fsuipc.h"
#include "testing/module_facts.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarnwick {

// Opens the link against the scripted port while it is constructed, then zeroes the port's
// records, counters and clock, so that a test counts only the traffic it causes itself.
struct OpenedLink {
    OpenedLink() {
        // Starts as a failure code, so that Okay below can only have been written by the open.
        LinkResult result = LinkResult::BadData;
        EXPECT_TRUE(link.OpenLink(0, result));
        EXPECT_EQ(result, LinkResult::Okay);
        ForgetTraffic();
    }
    void ForgetTraffic() {
        port.calls.clear();
        port.sendCalls.clear();
        port.blocksSent.clear();
        port.sends = 0;
        port.sleeps = 0;
        port.now = {};
        port.slept = {};
    }
    BlockSpan Block() const { return BlockSpan(link.State().view.Get(), facts::kBlockSize); }
    std::vector<std::uint8_t> BlockBytes(std::size_t count) const {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i)
            bytes.push_back(std::to_integer<std::uint8_t>(Block()[i]));
        return bytes;
    }

    // Declared before the link, whose initializer takes it; members are destroyed in reverse, so
    // the port outlives the link.
    ScriptedPort port;
    Fsuipc link{port};
};

inline std::vector<std::byte> Bytes(std::initializer_list<std::uint8_t> values) {
    std::vector<std::byte> bytes;
    for (auto value : values)
        bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

} // namespace tarnwick
