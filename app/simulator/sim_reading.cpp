// The option table, the two ways of reading named values and the rules that turn them into texts.
#include "app/simulator/sim_reading.h"

#include "app/simulator/readout_text.h"
#include "simlink/sim_units.h"

#include <array>

namespace tarnwick {
namespace {

// Turns a value's name and the user's chosen options into a place in the simulator, reads it, and
// turns what came into box text or speeds. SourceOf is the single table for this. Both readers ask
// it first and pass over a value whose size is 0, so an option of None gives no reading at all.
// The readers hand on a RawValue whose kind says which member counts, and the conversions at the
// end give nothing when the kind does not fit the name.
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

// The DME speeds are held as characters and the two airspeeds as numbers, so this flag picks the
// read call and later the conversion.
bool SpeedIsText(SpeedOption option) {
    return option == SpeedOption::optDME1 || option == SpeedOption::optDME2;
}

// Points into the value passed in, so the pointer must not outlive it; null means that no number
// was read.
const std::int32_t* NumberOf(const RawValue& value) {
    return value.kind == RawValue::Kind::Number ? &value.number : nullptr;
}

const std::wstring* TextOf(const RawValue& value) {
    return value.kind == RawValue::Kind::Text ? &value.text : nullptr;
}

} // namespace

SimSource SourceOf(SimValue value, const SimSources& sources) {
    switch (value) {
    case SimValue::Speed:
        return {SpeedSource(sources.speed), SpeedIsText(sources.speed)};
    case SimValue::Altitude:
        return {link::kAltitude, false};
    case SimValue::Distance:
        // The text flag is set even for None, but both readers test the size before they look at
        // the flag.
        return {DistanceSource(sources.distance), true};
    case SimValue::GroundSpeed:
        return {link::kGroundSpeed, false};
    case SimValue::VerticalSpeed:
        return {link::kVerticalSpeed, false};
    }
    return {};
}

void ReadEachOnItsOwnLink(FSFunctions& sim, std::span<const SimValue> names,
                          const SimSources& sources, const std::function<void(RawValue)>& read) {
    for (const SimValue name : names) {
        const SimSource source = SourceOf(name, sources);
        if (source.where.size == 0)
            continue;
        RawValue value;
        value.name = name;
        if (source.text) {
            if (auto text = sim.TryReadSimText(source.where.offset, source.where.size)) {
                value.kind = RawValue::Kind::Text;
                value.text = std::move(*text);
            }
        } else if (const auto number = sim.TryReadSimLong(source.where.offset, source.where.size)) {
            value.kind = RawValue::Kind::Number;
            value.number = *number;
        }
        // Runs after a failed read too: the kind is then still None, and BoxTextOf answers that
        // with nothing.
        read(std::move(value));
    }
}

BatchReading ReadInOneBatch(FSFunctions& sim, std::span<const SimValue> names,
                            const SimSources& sources) {
    struct Pending {
        SimValue name;
        SimSource source;
        std::array<std::byte, 8> bytes{};
    };
    std::vector<Pending> pending;
    for (const SimValue name : names) {
        const SimSource source = SourceOf(name, sources);
        // The test for more than 0 comes first, so a negative size is never cast to a huge
        // unsigned one. A value wider than the 8-byte buffer is left out of the batch.
        if (source.where.size > 0 && std::size_t(source.where.size) <= Pending{}.bytes.size())
            pending.push_back({name, source});
    }
    // The spans point into the buffers inside pending, so they are taken once it is full. A later
    // push_back could move the elements and leave the spans dangling.
    std::vector<FSFunctions::BatchRead> reads;
    for (Pending& read : pending)
        reads.push_back({read.source.where.offset, read.source.where.size,
                         std::span(read.bytes).first(std::size_t(read.source.where.size))});

    BatchReading reading;
    reading.ok = sim.ReadBatch(reads, reading.failedStep, reading.result);
    // After a failure the buffers are not decoded, and values stays empty.
    if (!reading.ok)
        return reading;
    for (const Pending& read : pending) {
        const auto bytes = std::span(read.bytes).first(std::size_t(read.source.where.size));
        RawValue value;
        value.name = read.name;
        if (read.source.text) {
            value.kind = RawValue::Kind::Text;
            value.text = sim.Decode(bytes);
        } else {
            value.kind = RawValue::Kind::Number;
            value.number = FSFunctions::Number(bytes);
        }
        reading.values.push_back(std::move(value));
    }
    return reading;
}

std::optional<BoxText> BoxTextOf(const RawValue& value, wchar_t decimalSeparator,
                                 const Units& units) {
    const std::int32_t* number = NumberOf(value);
    const std::wstring* text = TextOf(value);
    switch (value.name) {
    case SimValue::Speed:
        if (number)
            return BoxText{Field::txtSpeed, SpeedReadText(*number, units, decimalSeparator),
                           std::nullopt};
        if (text)
            return BoxText{Field::txtSpeed, SpeedTextForBox(*text, units, decimalSeparator),
                           std::nullopt};
        break;
    case SimValue::Altitude:
        if (number)
            return BoxText{Field::txtAltitudeNow, AltitudeReadText(*number, units), std::nullopt};
        break;
    case SimValue::Distance:
        // A text of " 12.5" gives the box 13 and exactMiles 12.5; a text that is no number is
        // shown with no exact miles.
        if (text)
            return BoxText{Field::txtMilesRemaining,
                           DistanceTextForBox(*text, decimalSeparator, units),
                           DistanceAsRead(*text)};
        break;
    case SimValue::GroundSpeed:
    case SimValue::VerticalSpeed:
        break;
    }
    return std::nullopt;
}

std::optional<double> GroundSpeedKnotsOf(const RawValue& value) {
    const std::int32_t* number = NumberOf(value);
    if (value.name != SimValue::GroundSpeed || !number)
        return std::nullopt;
    // The cast keeps the bits and reads them as unsigned, so a speed with the top bit set counts
    // as large, not negative.
    return GroundSpeedKnots(static_cast<std::uint32_t>(*number));
}

std::optional<double> VerticalSpeedOf(const RawValue& value) {
    const std::int32_t* number = NumberOf(value);
    if (value.name != SimValue::VerticalSpeed || !number)
        return std::nullopt;
    return VerticalSpeedFeetPerMinute(*number);
}

} // namespace tarnwick
