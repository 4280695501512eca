// The page's key and the checks of a request in their order, on the virtual clock.
#include "page/page_gate.h"

#include <gtest/gtest.h>

#include <array>

namespace tarnwick::page {
namespace {

TEST(PageKey, EightOfThe32SymbolsInTwoGroups) {
    // 40 bits, 5 a symbol: all zeros are "2222-2222", all ones "ZZZZ-ZZZZ"; 01 23 45 67 89 is
    // 00000 00100 10001 10100 01010 11001 11100 01001, symbols 0, 4, 17, 20, 10, 25, 28 and 9 of
    // "23456789ABCDEFGHJKLMNPQRSTUVWXYZ": 2, 6, K, N, C, T, W, B.
    EXPECT_EQ(KeyFromRandom(std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}), "2222-2222");
    EXPECT_EQ(KeyFromRandom(std::array<std::uint8_t, 5>{255, 255, 255, 255, 255}), "ZZZZ-ZZZZ");
    EXPECT_EQ(KeyFromRandom(std::array<std::uint8_t, 5>{0x01, 0x23, 0x45, 0x67, 0x89}),
              "26KN-CTWB");
}

TEST(PageKey, MatchesWithoutRegardToCaseOrTheHyphen) {
    EXPECT_TRUE(KeyMatches("K7QF-2MXD", "K7QF-2MXD"));
    EXPECT_TRUE(KeyMatches("k7qf2mxd", "K7QF-2MXD"));
    EXPECT_TRUE(KeyMatches("K7QF-2mxd", "K7QF-2MXD"));
    EXPECT_FALSE(KeyMatches("K7QF-2MXE", "K7QF-2MXD"));
    EXPECT_FALSE(KeyMatches("K7QF-2MX", "K7QF-2MXD"));
    EXPECT_FALSE(KeyMatches("K7QF-2MXDD", "K7QF-2MXD"));
    EXPECT_FALSE(KeyMatches("", "K7QF-2MXD"));
}

// 127.0.0.2 stands for a network interface's address, as the tests serve it: every address here
// is a loopback one.
const Serving kNetwork{{"127.0.0.1:8744", "127.0.0.2:8744"}, 8744, "K7QF-2MXD"};

RequestFacts Get(std::string_view target, std::string_view host, bool onLoopback) {
    RequestFacts facts;
    facts.method = "GET";
    facts.target = target;
    facts.host = host;
    facts.onLoopback = onLoopback;
    return facts;
}

TEST(PageGate, ChecksARequestInItsOrder) {
    const struct {
        const char* what;
        RequestFacts request;
        Verdict verdict;
    } cases[] = {
        {"the page on the loopback, no key", Get("/", "127.0.0.1:8744", true), {200, Route::page}},
        {"localhost on the loopback", Get("/events", "LOCALHOST:8744", true), {200, Route::events}},
        {"localhost from the network is rebinding", Get("/", "localhost:8744", false), {421, {}}},
        {"the network with the key",
         Get("/?key=k7qf2mxd", "127.0.0.2:8744", false),
         {200, Route::page}},
        {"the network's events with the key",
         Get("/events?key=K7QF-2MXD", "127.0.0.2:8744", false),
         {200, Route::events}},
        {"the network without the key", Get("/", "127.0.0.2:8744", false), {403, {}}},
        {"a wrong key", Get("/?key=AAAA-AAAA", "127.0.0.2:8744", false), {403, {}}},
        {"another Host", Get("/?key=K7QF-2MXD", "evil.example:8744", false), {421, {}}},
        {"another port", Get("/", "127.0.0.1:80", true), {421, {}}},
        {"no such path", Get("/favicon.ico", "127.0.0.1:8744", true), {404, {}}},
        {"a directory", Get("/../", "127.0.0.1:8744", true), {404, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Judge(c.request, kNetwork), c.verdict) << c.what;

    // The order: the limits before all, Host before the key, the key before the method, the
    // method before the path.
    RequestFacts post = Get("/nowhere", "evil:1", false);
    post.method = "POST";
    post.headersTooLarge = true;
    EXPECT_EQ(Judge(post, kNetwork).status, 431);
    post.headersTooLarge = false;
    post.timedOut = true;
    EXPECT_EQ(Judge(post, kNetwork).status, 408);
    post.timedOut = false;
    post.malformed = true;
    EXPECT_EQ(Judge(post, kNetwork).status, 400);
    post.malformed = false;
    EXPECT_EQ(Judge(post, kNetwork).status, 421);
    post.host = "127.0.0.2:8744";
    EXPECT_EQ(Judge(post, kNetwork).status, 403);
    post.target = "/nowhere?key=K7QF-2MXD";
    EXPECT_EQ(Judge(post, kNetwork).status, 405);
    post.method = "HEAD";
    EXPECT_EQ(Judge(post, kNetwork).status, 404);
}

TEST(PageGate, TwentyWrongKeysInAMinuteAreRefusedForAMinute) {
    using namespace std::chrono_literals;
    WrongKeys wrong;
    const WrongKeys::Clock::time_point start{};
    for (int i = 0; i < 19; ++i)
        wrong.Wrong("127.0.0.3", start + i * 1s);
    EXPECT_FALSE(wrong.Refused("127.0.0.3", start + 19s));
    wrong.Wrong("127.0.0.3", start + 19s);
    EXPECT_TRUE(wrong.Refused("127.0.0.3", start + 19s));
    EXPECT_FALSE(wrong.Refused("127.0.0.4", start + 19s)) << "another address";
    EXPECT_TRUE(wrong.Refused("127.0.0.3", start + 78s));
    EXPECT_FALSE(wrong.Refused("127.0.0.3", start + 79s)) << "a minute after the last";
    // Twenty spread over more than a minute are no flood.
    WrongKeys slow;
    for (int i = 0; i < 20; ++i)
        slow.Wrong("127.0.0.5", start + i * 4s);
    EXPECT_FALSE(slow.Refused("127.0.0.5", start + 76s));
}

} // namespace
} // namespace tarnwick::page
