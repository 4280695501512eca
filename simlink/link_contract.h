// What the client and the simulator-side module agree on: names, block size, offsets and limits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnwick::link {

// The module's top-level window; the first is looked for first.
inline constexpr char kModuleClass[] = "UIPCMAIN";
inline constexpr char kLegacyModuleClass[] = "FS98MAIN";
inline constexpr char kMessageName[] = "FSASMLIB:IPC";

inline constexpr std::size_t kBlockSize = 0x8000;
// Records and their terminator must end at or below this; the top 256 bytes stay unused.
inline constexpr std::int64_t kBlockCapacity = 0x7F00;

inline constexpr std::uint32_t kSendTimeoutMs = 2000;
inline constexpr int kSendRetries = 10;
inline constexpr std::uint32_t kRetrySleepMs = 100;
inline constexpr std::uintptr_t kReplyProcessed = 1;

inline constexpr int kVersionAttempts = 5;
inline constexpr std::uint32_t kVersionSleepMs = 100;
inline constexpr std::int32_t kMinModuleVersion = 0x19980005;
// The high word of a genuine simulator version; the low word is the simulator kind.
inline constexpr std::uint32_t kSimVersionTag = 0xFADE;

struct SimOffset {
    std::int32_t offset;
    std::int32_t size;
};

inline constexpr SimOffset kTrueAirspeed{0x02B8, 4};      // knots x 128
inline constexpr SimOffset kIndicatedAirspeed{0x02BC, 4}; // knots x 128
inline constexpr SimOffset kAltitude{0x0574, 4};          // whole metres
inline constexpr SimOffset kDme1Distance{0x0C29, 5};      // text
inline constexpr SimOffset kDme1Speed{0x0C2E, 5};         // text
inline constexpr SimOffset kDme2Distance{0x0C33, 5};      // text
inline constexpr SimOffset kDme2Speed{0x0C38, 5};         // text
inline constexpr SimOffset kGroundSpeed{0x02B4, 4};       // metres per second x 65536, unsigned
inline constexpr SimOffset kVerticalSpeed{0x02C8, 4};     // metres per second x 256, signed
inline constexpr SimOffset kModuleVersion{0x3304, 4};
inline constexpr SimOffset kSimVersion{0x3308, 4};
inline constexpr SimOffset kClientVersion{0x330A, 2}; // written by the client

} // namespace tarnwick::link
