// The outcome codes every link operation reports, their texts, and the simulator kinds' names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

enum class LinkResult : std::uint8_t {
    Okay = 0,
    AlreadyOpen = 1,
    NoModule = 2,
    RegisterFailed = 3,
    AtomFailed = 4,
    MappingFailed = 5,
    ViewFailed = 6,
    WrongModule = 7,
    WrongSim = 8,
    NotOpen = 9,
    NoRequests = 10,
    TimedOut = 11,
    SendFailed = 12,
    BadData = 13,
    NoServerSim = 14,
    BlockFull = 15,
};

// Indexed by the code's number.
extern const std::array<std::wstring_view, 16> ResultMessages;
// Indexed by the low word of the simulator version; 0 asks for any kind.
extern const std::array<std::wstring_view, 9> SimKinds;

// Sets `result` to `code` and returns false: how every link operation fails.
inline bool Fail(LinkResult& result, LinkResult code) {
    result = code;
    return false;
}

// The text for a code; a number outside the table gets an empty text rather than a stray read.
std::wstring_view ResultMessage(LinkResult result);

// What the user is told of a failed step: its prefix ("Reading: "), then the code's text.
std::wstring FailureText(const wchar_t* prefix, LinkResult result);

} // namespace tarnwick
