// Reading the stand-in module's command line.
#include "tools/standin/standin_options.h"

#include "tools/standin/module_facts.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace tarnwick::standin {

// Turns the command line into a StandinOptions. ParseOptions handles the two bare flags itself and
// splits other arguments at the first '=' into a name and a value; ParseBehaviour looks the name
// up first and passes what it doesn't know to ParseValue, whose closing false makes an unknown
// name an error. Numbers and offsets go through ParseNumber, and a failed parse leaves its target
// as it was. Results are written straight into the caller's struct, so a failure part-way leaves
// the earlier arguments applied.
const char kUsage[] =
    "usage: TarnwickStandin [options]\n"
    "  --number=OFFSET:VALUE     serve a whole number at a simulator offset (0x02BC:32000)\n"
    "  --text=OFFSET:TEXT        serve a text at a simulator offset (0x0C29:12.3)\n"
    "  --module-version=N        default 0x19980005\n"
    "  --sim-version=N           default 0xFADE0006\n"
    "  --class=NAME              window class, default UIPCMAIN (or FS98MAIN)\n"
    "  --hidden                  do not show the window\n"
    "  --reply=N                 answer requests with N instead of 1\n"
    "  --stall-ms=N              wait N ms before handling each request\n"
    "  --stall-first=N           stall only the first N requests, then answer at once\n"
    "  --vanish-after=N          destroy the window once N requests are answered\n"
    "  --corrupt-identifier=OFF  after serving, give the read at OFF an unknown identifier\n"
    "  --corrupt-size=OFF        after serving, give the read at OFF a size past the block\n"
    "  --take-block-of=PID       hold the shared block name of client process PID\n"
    "  --fly                     fly towards DME 1: its distance counts down at the ground speed\n"
    "  --ground-speed=KT         the ground speed served, default 450\n"
    "  --vertical-speed=FPM      the vertical speed served, default 0 (level)\n";

namespace {

// Decimal, or hexadecimal after "0x"; the whole text must be the number. Numbers may be given
// signed or as their unsigned 32-bit pattern.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    int base = 10;
    // from_chars takes no "0x" itself, so the prefix is stripped: "0x02BC" is read as "02BC" in
    // base 16, giving 700. A bare "0x" stays decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // 64 bits wide, so that -1 and 4294967295 both fit before the range check.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops without an error at the first character that is no digit, so "12x" is
    // caught by `end` falling short of the text's end.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < -0x80000000LL || value > 0xFFFFFFFFLL)
        return std::nullopt;
    // Narrowing keeps the low 32 bits: 0xFFFFFFFF becomes -1 as an int32_t, and -1 becomes
    // 0xFFFFFFFF as a uint32_t.
    return static_cast<Number>(value);
}

template <typename Target, typename Number>
bool Assign(Target& target, const std::optional<Number>& number) {
    if (number)
        target = *number;
    return number.has_value();
}

// "OFFSET:REST"
bool SplitOffset(std::string_view text, std::int32_t& offset, std::string_view& rest) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos ||
        !Assign(offset, ParseNumber<std::int32_t>(text.substr(0, colon))))
        return false;
    // Split at the first colon, so a served text may hold more of them; the rest may also be
    // empty, which ParseNumber then refuses for a number.
    rest = text.substr(colon + 1);
    return true;
}

bool ParseValue(std::string_view name, std::string_view value, StandinOptions& options) {
    ServedMemory memory(options.values);
    std::int32_t offset = 0;
    std::string_view rest;
    if (name == "number") {
        std::uint32_t number = 0;
        // The && order matters: SetNumber runs once both parts have parsed, and a false from it
        // rejects the argument too.
        return SplitOffset(value, offset, rest) &&
               Assign(number, ParseNumber<std::uint32_t>(rest)) && memory.SetNumber(offset, number);
    }
    if (name == "text")
        return SplitOffset(value, offset, rest) && memory.SetText(offset, rest);
    if (name == "module-version")
        return Assign(options.values.moduleVersion, ParseNumber<std::uint32_t>(value));
    if (name == "sim-version")
        return Assign(options.values.simVersion, ParseNumber<std::uint32_t>(value));
    return false;
}

bool ParseBehaviour(std::string_view name, std::string_view value, StandinOptions& options) {
    if (name == "class") {
        options.windowClass = std::string(value);
        return !value.empty();
    }
    if (name == "reply")
        return Assign(options.reply, ParseNumber<std::uint32_t>(value));
    if (name == "stall-ms")
        return Assign(options.stallMs, ParseNumber<std::uint32_t>(value));
    if (name == "stall-first")
        return Assign(options.stallFirst, ParseNumber<std::uint32_t>(value));
    if (name == "vanish-after")
        return Assign(options.vanishAfter, ParseNumber<std::uint32_t>(value));
    if (name == "corrupt-identifier")
        return Assign(options.corruptIdentifierAt, ParseNumber<std::int32_t>(value));
    if (name == "corrupt-size")
        return Assign(options.corruptSizeAt, ParseNumber<std::int32_t>(value));
    if (name == "take-block-of")
        return Assign(options.takeBlockOf, ParseNumber<std::uint32_t>(value));
    // Read as signed, so a descent is a negative number, and converted to the module's units: 450
    // knots, 231.5 m/s, is held times 65536 as 15171584.
    if (name == "ground-speed" || name == "vertical-speed") {
        const auto number = ParseNumber<std::int32_t>(value);
        if (number && name == "ground-speed")
            options.values.groundSpeed = static_cast<std::int32_t>(HeldFromKnots(*number));
        else if (number)
            options.values.verticalSpeed = HeldFromFeetPerMinute(*number);
        return number.has_value();
    }
    return ParseValue(name, value, options);
}

} // namespace

bool ParseOptions(const std::vector<std::string>& arguments, StandinOptions& options,
                  std::string& error) {
    for (const std::string& argument : arguments) {
        std::string_view text = argument;
        if (text == "--hidden" || text == "--fly") {
            (text == "--fly" ? options.fly : options.hidden) = true;
            continue;
        }
        const auto equals = text.find('=');
        // The "--" test comes first, so `equals` is at least 2 when 2 is taken from it and the
        // subtraction can't wrap. Splitting at the first '=' lets a value contain more of them.
        if (text.substr(0, 2) != "--" || equals == std::string_view::npos ||
            !ParseBehaviour(text.substr(2, equals - 2), text.substr(equals + 1), options)) {
            error = "not understood: " + argument;
            return false;
        }
    }
    return true;
}

} // namespace tarnwick::standin
