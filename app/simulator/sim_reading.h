// Reading the simulator, the one way the read buttons and follow mode share: which offset each
// option reads, the named values as the simulator holds them, and the texts they put in boxes.
#pragma once

#include "calc/field_texts.h"
#include "calc/units.h"
#include "simlink/fs_functions.h"
#include "simlink/link_contract.h"
#include "simlink/link_result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// The speed options in the order they are looked at.
enum class SpeedOption { None, optIAS, optTAS, optDME1, optDME2 };
enum class DistanceOption { None, optDistDME1, optDistDME2 };

struct SimSources {
    SpeedOption speed = SpeedOption::None;
    DistanceOption distance = DistanceOption::None;
};

enum class SimValue { Speed, Altitude, Distance, GroundSpeed, VerticalSpeed };

// Where the simulator holds a value, and whether as a text; size 0 when its option is None.
struct SimSource {
    link::SimOffset where{};
    bool text = false;
};
SimSource SourceOf(SimValue value, const SimSources& sources);

// A value as read: the whole number its bytes make, or its text; nothing when it was not read.
struct RawValue {
    enum class Kind { None, Number, Text };
    SimValue name = SimValue::Speed;
    Kind kind = Kind::None;
    std::int32_t number = 0;
    std::wstring text;
};

// Each of `names` on a link of its own, connected afresh, as the read buttons read: a failure
// is shown in the readers' message boxes and gives nothing. Each value reaches `read` as soon
// as it has come, before the next is asked for; a value without a source is not read.
void ReadEachOnItsOwnLink(FSFunctions& sim, std::span<const SimValue> names,
                          const SimSources& sources, const std::function<void(RawValue)>& read);

// All of `names` in one request on the link as it stays open, as follow mode reads. No message
// box: a failure is the step's prefix and its result, and leaves the link closed.
struct BatchReading {
    bool ok = false;
    const wchar_t* failedStep = nullptr;
    LinkResult result = LinkResult::Okay;
    std::vector<RawValue> values; // in the order asked, those with a source
};
BatchReading ReadInOneBatch(FSFunctions& sim, std::span<const SimValue> names,
                            const SimSources& sources);

// What a value puts in an input box, by the readout rules. A distance also keeps the number its
// text stood for before the box's rounding (12.5 where the box shows 13).
struct BoxText {
    Field field;
    std::wstring text;
    std::optional<double> exactMiles;
};
// Nothing for a value that was not read or that fills no box (the two speeds now). The texts are
// in the chosen units; the exact miles stay NM.
std::optional<BoxText> BoxTextOf(const RawValue& value, wchar_t decimalSeparator,
                                 const Units& units = kClassicUnits);

// Knots and feet per minute from the simulator's two speeds; nothing for another value.
std::optional<double> GroundSpeedKnotsOf(const RawValue& value);
std::optional<double> VerticalSpeedOf(const RawValue& value);

} // namespace tarnwick
