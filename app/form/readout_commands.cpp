// The read buttons over the readers: the option tables and the conversions into box texts.
#include "app/form/readout_commands.h"

#include "app/form/readout_text.h"
#include "simlink/link_contract.h"

namespace tarnwick {
namespace {

std::wstring ReadSpeed(FSFunctions& sim, link::SimOffset where) {
    return SpeedText(sim.ReadSimLong(where.offset, where.size));
}

std::wstring ReadText(FSFunctions& sim, link::SimOffset where, wchar_t decimalSeparator) {
    return SimTextForBox(sim.ReadSimText(where.offset, where.size), decimalSeparator);
}

} // namespace

void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignInput& assign) {
    switch (option) {
    case SpeedOption::optIAS:
        assign(Field::txtSpeed, ReadSpeed(sim, link::kIndicatedAirspeed));
        break;
    case SpeedOption::optTAS:
        assign(Field::txtSpeed, ReadSpeed(sim, link::kTrueAirspeed));
        break;
    case SpeedOption::optDME1:
        assign(Field::txtSpeed, ReadText(sim, link::kDme1Speed, decimalSeparator));
        break;
    case SpeedOption::optDME2:
        assign(Field::txtSpeed, ReadText(sim, link::kDme2Speed, decimalSeparator));
        break;
    case SpeedOption::None:
        break;
    }
    const std::int32_t metres = sim.ReadSimLong(link::kAltitude.offset, link::kAltitude.size);
    assign(Field::txtAltitudeNow, AltitudeFeetText(metres));
}

void ReadDistance(FSFunctions& sim, DistanceOption option, wchar_t decimalSeparator,
                  const AssignInput& assign) {
    link::SimOffset where{};
    switch (option) {
    case DistanceOption::optDistDME1:
        where = link::kDme1Distance;
        break;
    case DistanceOption::optDistDME2:
        where = link::kDme2Distance;
        break;
    case DistanceOption::None:
        return;
    }
    const std::wstring text = sim.ReadSimText(where.offset, where.size);
    assign(Field::txtMilesRemaining, DistanceTextForBox(text, decimalSeparator));
}

} // namespace tarnwick
