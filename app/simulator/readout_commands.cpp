// The read buttons over the shared reading: each value read on a link of its own.
#include "app/simulator/readout_commands.h"

namespace tarnwick {
namespace {

// A failed read leaves its box as the user left it: no made-up value, nothing stored.
void ReadInto(FSFunctions& sim, std::span<const SimValue> names, const SimSources& sources,
              wchar_t decimalSeparator, const Units& units, const AssignReading& assign) {
    ReadEachOnItsOwnLink(sim, names, sources, [&](const RawValue& value) {
        if (const auto box = BoxTextOf(value, decimalSeparator, units))
            assign(*box);
    });
}

} // namespace

void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignReading& assign, const Units& units) {
    static constexpr SimValue kNames[] = {SimValue::Speed, SimValue::Altitude};
    ReadInto(sim, kNames, {option, DistanceOption::None}, decimalSeparator, units, assign);
}

void ReadDistance(FSFunctions& sim, DistanceOption option, wchar_t decimalSeparator,
                  const AssignReading& assign, const Units& units) {
    static constexpr SimValue kNames[] = {SimValue::Distance};
    ReadInto(sim, kNames, {SpeedOption::None, option}, decimalSeparator, units, assign);
}

} // namespace tarnwick
