// The two read buttons' work: the values each reads, one link a read, and what goes in the box.
#pragma once

#include "app/simulator/sim_reading.h"
#include "simlink/fs_functions.h"

#include <functional>

namespace tarnwick {

// Puts a read value in its box as an ordinary change: recalculated, then stored.
using AssignReading = std::function<void(const BoxText& box)>;

// The speed from the chosen option, if any, then always the current altitude in feet. The
// speed's box has changed before the altitude is read. A read that fails leaves its box alone:
// its message boxes say what failed.
void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignReading& assign, const Units& units = kClassicUnits);

// The miles to the chosen DME, as whole miles when the text is a number; nothing without a
// choice, and nothing when the read fails.
void ReadDistance(FSFunctions& sim, DistanceOption option, wchar_t decimalSeparator,
                  const AssignReading& assign, const Units& units = kClassicUnits);

} // namespace tarnwick
