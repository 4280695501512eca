// The descent page's key and the checks every request passes.
#include "page/page_gate.h"

#include <algorithm>

namespace tarnwick::page {
namespace {

// Only ASCII a to z change, whatever the locale; other bytes, negative chars included, pass
// through as they are.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The sizes are compared first because std::equal takes its length from a alone and would read
// past the end of a shorter b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Upper(x) == Upper(y); });
}

// Without a '?' find gives npos, and substr then returns the whole target.
std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

} // namespace

bool IsKey(std::string_view text) {
    // The length is tested first, so that reading the symbol at index 4 stays within the text.
    if (text.size() != kKeyLength + 1 || text[kKeyLength / 2] != '-')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The symbols are capitals only, so a key in small letters fails here, though KeyMatches
        // would accept it.
        if (i != kKeyLength / 2 && kKeySymbols.find(text[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

std::string KeyFromRandom(std::span<const std::uint8_t, 5> random) {
    std::uint64_t bits = 0;
    // The first byte ends up highest: five bytes fill the low 40 bits of the 64.
    for (const std::uint8_t byte : random)
        bits = bits << 8 | byte;
    std::string key;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        if (i == kKeyLength / 2)
            key.push_back('-');
        // The shift runs from 35 down to 0, five bits a symbol, and 31 masks an index that fits
        // the 32 symbols exactly, so each is equally likely for random bits. The bytes 08 00 00 00
        // 00 give 1 and then seven zeros: "3222-2222".
        key.push_back(kKeySymbols[(bits >> (5 * (kKeyLength - 1 - i))) & 31]);
    }
    return key;
}

bool KeyMatches(std::string_view given, std::string_view key) {
    // Both without their hyphens and in capitals, compared symbol by symbol to the end, so that
    // the time taken says nothing of where they differ.
    std::array<char, kKeyLength> a{};
    std::array<char, kKeyLength> b{};
    std::size_t givenCount = 0;
    std::size_t keyCount = 0;
    // Counting goes on past eight while storing stops, so an overlong key never writes outside the
    // array and still shows its true length below. Hyphens are skipped wherever they stand:
    // "k7qf2mxd" matches "K7QF-2MXD".
    for (const char c : given)
        if (c != '-' && givenCount++ < kKeyLength)
            a[givenCount - 1] = Upper(c);
    for (const char c : key)
        if (c != '-' && keyCount++ < kKeyLength)
            b[keyCount - 1] = Upper(c);
    // A wrong length only sets the flag, and the loop below still runs. Both counts must be eight,
    // so an empty given key does not match even an empty served key.
    unsigned differ = givenCount != kKeyLength || keyCount != kKeyLength ? 1u : 0u;
    // The XOR is zero only for equal symbols, and OR keeps any difference found earlier.
    for (std::size_t i = 0; i < kKeyLength; ++i)
        differ |= static_cast<unsigned>(a[i] ^ b[i]);
    return differ == 0;
}

// The first pair with the name wins. The value is a view into target, valid only as long as that
// text, and is not percent-decoded. "key=" yields an empty value, which is not the same as
// nothing.
std::optional<std::string_view> QueryValue(std::string_view target, std::string_view name) {
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = target.substr(query + 1);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        // The '=' must stand right after the name, so "w" does not match "width=3"; the size test
        // keeps that index within the pair.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return pair.substr(name.size() + 1);
        // After the last pair end + 1 is past the end: for "w=390" it is 6 of 5, and the clamp to
        // 5 empties rest and ends the loop.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return std::nullopt;
}

std::optional<std::string_view> KeyInTarget(std::string_view target) {
    return QueryValue(target, "key");
}

// The first check that fails decides the answer, so the order shows: from the network, an unknown
// path without the key gets 403, not 404, and a wrong Host gets 421 before the key is looked at.
Verdict Judge(const RequestFacts& request, const Serving& serving) {
    if (request.headersTooLarge)
        return {431, std::nullopt};
    if (request.timedOut)
        return {408, std::nullopt};
    if (request.malformed)
        return {400, std::nullopt};
    const bool served =
        std::any_of(serving.hosts.begin(), serving.hosts.end(),
                    [&](const std::string& host) { return SameIgnoringCase(request.host, host); });
    // This name is accepted only with the port written out, and only for requests that came in on
    // the loopback.
    const bool localhost =
        request.onLoopback &&
        SameIgnoringCase(request.host, "localhost:" + std::to_string(serving.port));
    if (!served && !localhost)
        return {421, std::nullopt};
    if (!request.onLoopback) {
        const auto key = KeyInTarget(request.target);
        if (!key || !KeyMatches(*key, serving.key))
            return {403, std::nullopt};
    }
    if (request.method != "GET" && request.method != "HEAD")
        return {405, std::nullopt};
    const std::string_view path = PathOf(request.target);
    if (path == "/")
        return {200, Route::page};
    if (path == "/events")
        return {200, Route::events};
    return {404, std::nullopt};
}

// This only asks; a wrong key counts once Wrong is called with the same address and clock.
bool WrongKeys::Refused(const std::string& address, Clock::time_point now) {
    const auto found = wrong_.find(address);
    if (found == wrong_.end())
        return false;
    std::vector<Clock::time_point>& times = found->second;
    // Refused while the last 20 came within a minute, for a minute from the last of them.
    if (times.size() < static_cast<std::size_t>(kMostWrong))
        return false;
    const Clock::time_point last = times.back();
    const Clock::time_point first = times[times.size() - kMostWrong];
    // Wrong keys at 0, 1 and so on to 19 s span 19 s, so the address is refused until 79 s. Twenty
    // spread over 95 s do not refuse it.
    if (last - first <= kWindow && now - last < kWindow)
        return true;
    // Once the last wrong key is a minute old, none of the stored times can matter again, and the
    // address starts afresh. The reference times is invalid after the erase.
    if (now - last >= kWindow)
        wrong_.erase(found);
    return false;
}

void WrongKeys::Wrong(const std::string& address, Clock::time_point now) {
    std::vector<Clock::time_point>& times = wrong_[address];
    times.push_back(now);
    // Dropping from the front keeps the latest 20, oldest first, provided that now never goes back
    // between calls; Refused reads its first and last from that order.
    if (times.size() > static_cast<std::size_t>(kMostWrong))
        times.erase(times.begin(), times.end() - kMostWrong);
}

} // namespace tarnwick::page
