// Who may have the descent page, and what a request gets: its key, the checks a request passes
// in their order (limits, Host, key, method, path), and the addresses refused for a while after
// too many wrong keys. No sockets here: the server hands each request's facts in.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::page {

// A key is 8 of these 32 symbols, the letters and digits without 0, O, 1 and I, shown in two
// groups of four: "K7QF-2MXD".
inline constexpr std::string_view kKeySymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t kKeyLength = 8;

// Whether a text is a key as one is made: "K7QF-2MXD", in capitals, with its hyphen.
bool IsKey(std::string_view text);
// The key made of 5 random bytes (40 bits, 5 for each symbol), from the system's generator.
std::string KeyFromRandom(std::span<const std::uint8_t, 5> random);
// Whether a key as given (any case, its hyphen or none) is the key, compared in a time that does
// not depend on where they differ.
bool KeyMatches(std::string_view given, std::string_view key);

enum class Route { page, events };

// What the server knows of a request once read, or given up on.
struct RequestFacts {
    bool headersTooLarge = false; // the request line and headers passed 8 KB
    bool timedOut = false;        // not all of it came within the time allowed
    bool malformed = false;       // not HTTP/1.1 as it must be, a body, or an absolute-form target
    std::string_view method;
    std::string_view target; // the path and the query
    std::string_view host;   // the Host header's value
    bool onLoopback = false; // it came to 127.0.0.1, which is served without the key
};

// What is served: the addresses with the port ("127.0.0.1:8744" and each ticked interface's) and
// the key the network's addresses ask for.
struct Serving {
    std::vector<std::string> hosts;
    std::uint16_t port = 0;
    std::string key;
};

struct Verdict {
    int status = 200;
    std::optional<Route> route; // with 200
    bool operator==(const Verdict&) const = default;
};

// The checks in their order: the limits (431, 408) and the request itself (400); Host, one of
// the addresses served or localhost with the port on the loopback, against DNS rebinding (421);
// the key, on every address but the loopback (403); GET or HEAD (405); "/" or "/events" (404).
Verdict Judge(const RequestFacts& request, const Serving& serving);

// The value a target's query gives a name ("w" in "/events?w=390&h=300"), or nothing.
std::optional<std::string_view> QueryValue(std::string_view target, std::string_view name);
// The key the target carries in its query ("?key=K7QF-2MXD"), or nothing.
std::optional<std::string_view> KeyInTarget(std::string_view target);

// An address that sends 20 wrong keys within a minute is refused for a minute from the last.
class WrongKeys {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMostWrong = 20;
    static constexpr std::chrono::minutes kWindow{1};

    bool Refused(const std::string& address, Clock::time_point now);
    void Wrong(const std::string& address, Clock::time_point now);

private:
    std::map<std::string, std::vector<Clock::time_point>> wrong_;
};

} // namespace tarnwick::page
