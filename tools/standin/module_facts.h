// The simulator-side module as the stand-in knows it: names, block size, where each value lies,
// and the units it is held in. Written out here apart from the client's own contract, so that a
// wrong address or unit on either side shows in a test instead of being agreed on twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnwick::standin {

inline constexpr char kModuleClass[] = "UIPCMAIN";
inline constexpr char kLegacyModuleClass[] = "FS98MAIN";
inline constexpr char kMessageName[] = "FSASMLIB:IPC";
inline constexpr std::size_t kBlockSize = 0x8000;

struct Address {
    std::int32_t offset;
    std::int32_t size;
};

inline constexpr Address kGroundSpeedAt{0x02B4, 4};       // metres per second x 65536, unsigned
inline constexpr Address kTrueAirspeedAt{0x02B8, 4};      // knots x 128
inline constexpr Address kIndicatedAirspeedAt{0x02BC, 4}; // knots x 128
inline constexpr Address kVerticalSpeedAt{0x02C8, 4};     // metres per second x 256, signed
inline constexpr Address kAltitudeAt{0x0574, 4};          // whole metres
inline constexpr Address kDme1DistanceAt{0x0C29, 5};      // text
inline constexpr Address kDme1SpeedAt{0x0C2E, 5};         // text
inline constexpr Address kDme2DistanceAt{0x0C33, 5};      // text
inline constexpr Address kDme2SpeedAt{0x0C38, 5};         // text
inline constexpr Address kModuleVersionAt{0x3304, 4};
inline constexpr Address kSimVersionAt{0x3308, 4};
// Overlaps the simulator version's high word, but is only ever written, by the client.
inline constexpr Address kClientVersionAt{0x330A, 2};

inline constexpr double kMetresPerNauticalMile = 1852;
inline constexpr double kMetresPerFoot = 0.3048;

// Ground speed as held: metres per second x 65536.
double KnotsFromHeld(std::uint32_t held);
std::uint32_t HeldFromKnots(double knots);
// Vertical speed as held: metres per second x 256, negative going down.
double FeetPerMinuteFromHeld(std::int32_t held);
std::int32_t HeldFromFeetPerMinute(double feetPerMinute);

// The name a client gives its shared block: "FSASMLIB:IPC:<pid in upper-case hex>:1".
std::string BlockNameOf(std::uint32_t processId);

} // namespace tarnwick::standin
