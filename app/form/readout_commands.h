// The two read buttons' work: which simulator value each option reads, and what goes in the box.
#pragma once

#include "calc/field_texts.h"
#include "simlink/fs_functions.h"
#include "simlink/link_contract.h"

#include <string>

namespace tarnwick {

// The speed options in the order they are looked at.
enum class SpeedOption { None, optIAS, optTAS, optDME1, optDME2 };
enum class DistanceOption { None, optDistDME1, optDistDME2 };

// Where the simulator holds what an option reads; nothing to read for None.
link::SimOffset SpeedSource(SpeedOption option);
link::SimOffset DistanceSource(DistanceOption option);
// IAS and TAS are numbers (knots x 128); the DME speeds are texts.
bool SpeedIsNumber(SpeedOption option);

// The speed from the chosen option, if any, then always the current altitude in feet. The
// speed's box has changed before the altitude is read. A read that fails leaves its box alone:
// its message boxes say what failed.
void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignInput& assign);

// The miles to the chosen DME, as whole miles when the text is a number; nothing without a
// choice, and nothing when the read fails.
void ReadDistance(FSFunctions& sim, DistanceOption option, wchar_t decimalSeparator,
                  const AssignInput& assign);

} // namespace tarnwick
