// The read buttons over the readers: the option tables and the conversions into box texts.
#include "app/form/readout_commands.h"

#include "app/form/readout_text.h"
#include "simlink/link_contract.h"

#include <optional>

namespace tarnwick {
namespace {

std::optional<std::wstring> ReadSpeed(FSFunctions& sim, link::SimOffset where) {
    const auto speed = sim.TryReadSimLong(where.offset, where.size);
    return speed ? std::optional(SpeedText(*speed)) : std::nullopt;
}

std::optional<std::wstring> ReadText(FSFunctions& sim, link::SimOffset where,
                                     wchar_t decimalSeparator) {
    const auto text = sim.TryReadSimText(where.offset, where.size);
    return text ? std::optional(SimTextForBox(*text, decimalSeparator)) : std::nullopt;
}

// A failed read leaves its box as the user left it: no made-up value, nothing stored.
void AssignIfRead(const AssignInput& assign, Field input, const std::optional<std::wstring>& text) {
    if (text)
        assign(input, *text);
}

std::optional<std::wstring> ReadSpeedOption(FSFunctions& sim, SpeedOption option,
                                            wchar_t decimalSeparator) {
    switch (option) {
    case SpeedOption::optIAS:
        return ReadSpeed(sim, link::kIndicatedAirspeed);
    case SpeedOption::optTAS:
        return ReadSpeed(sim, link::kTrueAirspeed);
    case SpeedOption::optDME1:
        return ReadText(sim, link::kDme1Speed, decimalSeparator);
    case SpeedOption::optDME2:
        return ReadText(sim, link::kDme2Speed, decimalSeparator);
    case SpeedOption::None:
        break;
    }
    return std::nullopt;
}

} // namespace

void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignInput& assign) {
    AssignIfRead(assign, Field::txtSpeed, ReadSpeedOption(sim, option, decimalSeparator));
    const auto metres = sim.TryReadSimLong(link::kAltitude.offset, link::kAltitude.size);
    AssignIfRead(assign, Field::txtAltitudeNow,
                 metres ? std::optional(AltitudeFeetText(*metres)) : std::nullopt);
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
    const auto text = sim.TryReadSimText(where.offset, where.size);
    AssignIfRead(assign, Field::txtMilesRemaining,
                 text ? std::optional(DistanceTextForBox(*text, decimalSeparator)) : std::nullopt);
}

} // namespace tarnwick
