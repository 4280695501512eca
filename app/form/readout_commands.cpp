// The read buttons over the readers: the option tables and the conversions into box texts.
#include "app/form/readout_commands.h"

#include "app/form/readout_text.h"
#include "simlink/link_contract.h"

#include <optional>

namespace tarnwick {
namespace {

// An empty optional stands for a failed read, so a speed of zero still reaches the box as a text.
// The raw number is knots x 128: 32000 stands for 250 knots.
std::optional<std::wstring> ReadSpeed(FSFunctions& sim, link::SimOffset where) {
    const auto speed = sim.TryReadSimLong(where.offset, where.size);
    return speed ? std::optional(SpeedText(*speed)) : std::nullopt;
}

std::optional<std::wstring> ReadText(FSFunctions& sim, link::SimOffset where,
                                     wchar_t decimalSeparator) {
    // The offset's size bounds the text that is read. The separator matters only afterwards, when
    // SimTextForBox turns the simulator's text into the user's form.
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
    // None has to leave before SpeedSource, whose empty offset for it is no place to read from.
    if (option == SpeedOption::None)
        return std::nullopt;
    const link::SimOffset where = SpeedSource(option);
    // SpeedIsNumber and SpeedSource must agree on each option, as this choice alone decides
    // whether the bytes at the offset are taken as a number or as text.
    return SpeedIsNumber(option) ? ReadSpeed(sim, where) : ReadText(sim, where, decimalSeparator);
}

} // namespace

link::SimOffset SpeedSource(SpeedOption option) {
    switch (option) {
    case SpeedOption::optIAS:
        return link::kIndicatedAirspeed;
    case SpeedOption::optTAS:
        return link::kTrueAirspeed;
    case SpeedOption::optDME1:
        return link::kDme1Speed;
    case SpeedOption::optDME2:
        return link::kDme2Speed;
    case SpeedOption::None:
        break;
    }
    // Reached for None. With no default label in the switch, a compiler can warn when a new option
    // has no case.
    return {};
}

link::SimOffset DistanceSource(DistanceOption option) {
    switch (option) {
    case DistanceOption::optDistDME1:
        return link::kDme1Distance;
    case DistanceOption::optDistDME2:
        return link::kDme2Distance;
    case DistanceOption::None:
        break;
    }
    return {};
}

bool SpeedIsNumber(SpeedOption option) {
    return option == SpeedOption::optIAS || option == SpeedOption::optTAS;
}

void ReadSpeedAndAltitude(FSFunctions& sim, SpeedOption option, wchar_t decimalSeparator,
                          const AssignInput& assign) {
    AssignIfRead(assign, Field::txtSpeed, ReadSpeedOption(sim, option, decimalSeparator));
    // Read whatever became of the speed, since neither None nor a failed speed read returns early.
    // A raw 3048 becomes the text 10000.
    const auto metres = sim.TryReadSimLong(link::kAltitude.offset, link::kAltitude.size);
    AssignIfRead(assign, Field::txtAltitudeNow,
                 metres ? std::optional(AltitudeFeetText(*metres)) : std::nullopt);
}

void ReadDistance(FSFunctions& sim, DistanceOption option, wchar_t decimalSeparator,
                  const AssignInput& assign) {
    // Leaves before any read or assignment, so the miles typed by the user stay in the box.
    if (option == DistanceOption::None)
        return;
    const link::SimOffset where = DistanceSource(option);
    const auto text = sim.TryReadSimText(where.offset, where.size);
    AssignIfRead(assign, Field::txtMilesRemaining,
                 text ? std::optional(DistanceTextForBox(*text, decimalSeparator)) : std::nullopt);
}

} // namespace tarnwick
