// The simulator-side module's names, block size and addresses as the tests know them: written out
// apart from the client's contract, so that a test whose module serves here catches a client that
// looks elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnwick::facts {

inline constexpr char kModuleClass[] = "UIPCMAIN";
inline constexpr char kLegacyModuleClass[] = "FS98MAIN";
inline constexpr char kMessageName[] = "FSASMLIB:IPC";
inline constexpr std::size_t kBlockSize = 0x8000;

struct Address {
    std::int32_t offset;
    std::int32_t size;
};

inline constexpr Address kGroundSpeed{0x02B4, 4};       // metres per second x 65536, unsigned
inline constexpr Address kTrueAirspeed{0x02B8, 4};      // knots x 128
inline constexpr Address kIndicatedAirspeed{0x02BC, 4}; // knots x 128
inline constexpr Address kVerticalSpeed{0x02C8, 4};     // metres per second x 256, signed
inline constexpr Address kAltitude{0x0574, 4};          // whole metres
inline constexpr Address kDme1Distance{0x0C29, 5};      // text
inline constexpr Address kDme1Speed{0x0C2E, 5};         // text
inline constexpr Address kDme2Distance{0x0C33, 5};      // text
inline constexpr Address kDme2Speed{0x0C38, 5};         // text
inline constexpr Address kModuleVersion{0x3304, 4};
inline constexpr Address kSimVersion{0x3308, 4};
// Overlaps the simulator version's high word, but is only ever written, by the client.
inline constexpr Address kClientVersion{0x330A, 2};

} // namespace tarnwick::facts
