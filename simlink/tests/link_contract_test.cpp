// The client's named offsets against the module's addresses as the tests know them: a module
// that serves each value where the simulator holds it gives every name its own value.
#include "simlink/link_contract.h"
#include "simlink/tests/link_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct NamedCase {
    const char* name;
    link::SimOffset named;          // as the client reads it
    std::vector<std::uint8_t> read; // what the module serves there, its bytes worked by hand
};

// Each value differs from its neighbours, so that a name one address off reads something else.
void ServeTheSimulatorsValues(SparseMemory& memory) {
    memory.SetU32(facts::kGroundSpeed.offset, 15171584); // 231.5 m/s x 65536: 450 kt
    memory.SetU32(facts::kTrueAirspeed.offset, 290 * 128);
    memory.SetU32(facts::kIndicatedAirspeed.offset, 250 * 128);
    memory.SetU32(facts::kVerticalSpeed.offset, 0xFFFFF5D7); // -2601: 2000 ft/min down
    memory.SetU32(facts::kAltitude.offset, 3048);
    memory.SetBytes(facts::kDme1Distance.offset, {'2', '5', '.', '0', 0});
    memory.SetBytes(facts::kDme1Speed.offset, {'2', '5', '0', 0, 0});
    memory.SetBytes(facts::kDme2Distance.offset, {'1', '2', '.', '5', 0});
    memory.SetBytes(facts::kDme2Speed.offset, {'1', '8', '0', 0, 0});
}

TEST(LinkContract, EachNamedOffsetReadsTheValueTheModuleServesThere) {
    const std::vector<NamedCase> cases{
        {"ground speed", link::kGroundSpeed, {0x00, 0x80, 0xE7, 0x00}},
        {"true airspeed", link::kTrueAirspeed, {0x00, 0x91, 0x00, 0x00}},
        {"indicated airspeed", link::kIndicatedAirspeed, {0x00, 0x7D, 0x00, 0x00}},
        {"vertical speed", link::kVerticalSpeed, {0xD7, 0xF5, 0xFF, 0xFF}},
        {"altitude", link::kAltitude, {0xE8, 0x0B, 0x00, 0x00}},
        {"DME 1 distance", link::kDme1Distance, {'2', '5', '.', '0', 0}},
        {"DME 1 speed", link::kDme1Speed, {'2', '5', '0', 0, 0}},
        {"DME 2 distance", link::kDme2Distance, {'1', '2', '.', '5', 0}},
        {"DME 2 speed", link::kDme2Speed, {'1', '8', '0', 0, 0}},
        {"module version", link::kModuleVersion, {0x05, 0x00, 0x98, 0x19}},
        {"simulator version", link::kSimVersion, {0x06, 0x00, 0xDE, 0xFA}},
    };
    OpenedLink opened;
    ServeTheSimulatorsValues(opened.port.memory);
    std::vector<std::vector<std::byte>> buffers;
    for (const NamedCase& c : cases)
        buffers.emplace_back(std::size_t(std::max(c.named.size, 0)));
    LinkResult result = LinkResult::BadData;
    for (std::size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(opened.link.AddReadRequest(cases[i].named.offset, cases[i].named.size,
                                               buffers[i], result))
            << cases[i].name;

    ASSERT_TRUE(opened.link.ProcessRequests(result)) << int(result);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::uint8_t> read;
        for (std::byte b : buffers[i])
            read.push_back(std::to_integer<std::uint8_t>(b));
        EXPECT_EQ(read, cases[i].read) << cases[i].name;
    }
}

} // namespace
} // namespace tarnwick
