// The page's server against real sockets on the loopback: what each request is answered, the
// event stream and what it is sent, the key's change, and the limits that keep a client from
// holding up the others. The times are shortened; every wait has its bound.
#include "page/page_server.h"
#include "page/tests/page_client.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tarnwick::page {
namespace {

using namespace std::chrono_literals;

// The key each `Served` starts with. The tests write it out in their request targets, so a change
// here must be made there too.
constexpr char kKey[] = "K7QF-2MXD";

// Limits not set here keep the defaults of `ServerLimits`, so a test that depends on the number of
// pages or connections sets that itself.
ServerLimits ShortLimits() {
    ServerLimits limits;
    limits.requestTime = 300ms;
    limits.writeTime = 300ms;
    limits.beat = 50ms;
    return limits;
}

// Serving the loopback and, standing for a network interface, 127.0.0.2.
struct Served {
    // A failed start leaves `server` null and `port` 0. A constructor cannot use gtest's ASSERT
    // macros, so a test that would dereference a null server checks `served.server` itself.
    explicit Served(std::vector<std::string> addresses = {"127.0.0.1"},
                    ServerLimits limits = ShortLimits()) {
        ServerPlan plan;
        plan.addresses = std::move(addresses);
        // Port 0 lets the system choose a free port, so no fixed port has to be free for the
        // tests. The one chosen is read back below, and every request must name it in its Host.
        plan.port = 0;
        plan.key = kKey;
        plan.limits = limits;
        // Set to a value that is not the expected one, so the check below passes only if `Start`
        // wrote `none`.
        StartFailure failure = StartFailure::other;
        server = PageServer::Start(plan, failure);
        EXPECT_EQ(failure, StartFailure::none);
        port = server ? server->Port() : 0;
    }
    std::string Host(const char* address = "127.0.0.1") const {
        return std::string(address) + ":" + std::to_string(port);
    }
    std::unique_ptr<PageServer> server;
    std::uint16_t port = 0;
};

// Target, host and method go in unchecked, so that a test can send what the server must refuse.
// `Connection: close` asks the server to close after its answer, which is what `ReadToClose` waits
// for.
std::string Get(const std::string& target, const std::string& host,
                const std::string& method = "GET") {
    return method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
}

// With no line end in the answer, `find` gives npos and the whole text comes back. An empty answer
// gives an empty line, so the comparison fails without an exception.
std::string StatusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

// The status opens the snapshot's JSON, so a test can look for `{"status":"...` to tell which
// snapshot arrived.
std::shared_ptr<Snapshot> SnapshotSaying(std::wstring status) {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->status = std::move(status);
    snapshot->link = L"Not following";
    return snapshot;
}

TEST(PageServer, AnswersEachRequestAsTheGateSays) {
    Served served;
    ASSERT_TRUE(served.server);
    const std::string host = served.Host();
    // Long enough for this one header to bring the answer 431.
    const std::string big(9000, 'x');
    struct Case {
        std::string request;
        const char* status;
    } cases[] = {
        {Get("/", host), "HTTP/1.1 200 OK"},
        {Get("/", "localhost:" + std::to_string(served.port)), "HTTP/1.1 200 OK"},
        {Get("/", "LOCALHOST:" + std::to_string(served.port)), "HTTP/1.1 200 OK"},
        {Get("/", "attacker.example:" + std::to_string(served.port)),
         "HTTP/1.1 421 Misdirected Request"},
        {Get("/", "127.0.0.1:1"), "HTTP/1.1 421 Misdirected Request"},
        {Get("/", host, "POST"), "HTTP/1.1 405 Method Not Allowed"},
        {Get("/", host, "OPTIONS"), "HTTP/1.1 405 Method Not Allowed"},
        {Get("/index.html", host), "HTTP/1.1 404 Not Found"},
        {Get("/../etc/passwd", host), "HTTP/1.1 404 Not Found"},
        {Get("/events/more", host), "HTTP/1.1 404 Not Found"},
        {Get("http://" + host + "/", host), "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.0\r\nHost: " + host + "\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: " + host + "\r\nHost: " + host + "\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 4\r\n\r\nbody",
         "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: " + host + "\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"NOT HTTP AT ALL\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: " + host + "\r\nX-Big: " + big + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        // In their order: the limits before Host, Host before the method.
        {"POST / HTTP/1.1\r\nHost: elsewhere\r\nX-Big: " + big + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {Get("/nothing", "elsewhere", "POST"), "HTTP/1.1 421 Misdirected Request"},
        {Get("/nothing", host, "POST"), "HTTP/1.1 405 Method Not Allowed"},
    };
    // Each case has a connection of its own, so what the server does with a refused one cannot
    // reach the next case.
    for (const Case& c : cases) {
        PageClient client(served.port);
        ASSERT_TRUE(client.Connected());
        client.Send(c.request);
        const std::string& answer = client.ReadToClose();
        // Only the request's first 60 characters go into a failure's message, which keeps the 9000
        // of the big header out of it.
        EXPECT_EQ(StatusLine(answer), c.status) << c.request.substr(0, 60);
        // Every answer, whatever its status, carries the same guards.
        EXPECT_NE(answer.find("\r\nContent-Security-Policy: default-src 'none'; script-src "
                              "'sha256-"),
                  std::string::npos)
            << c.request.substr(0, 60);
        // The line ends on both sides make each match a whole header line, so a longer value or a
        // header whose name merely ends the same does not pass.
        for (const char* header :
             {"\r\nX-Content-Type-Options: nosniff\r\n", "\r\nReferrer-Policy: no-referrer\r\n",
              "\r\nCache-Control: no-store\r\n"})
            EXPECT_NE(answer.find(header), std::string::npos) << header;
        // Without these headers a browser does not let a script of another origin read the answer.
        EXPECT_EQ(answer.find("Access-Control-"), std::string::npos);
    }
}

TEST(PageServer, ServesThePageForGetAndItsHeadersForHead) {
    Served served;
    PageClient get(served.port);
    get.Send(Get("/", served.Host()));
    const std::string page = get.ReadToClose();
    EXPECT_NE(page.find("\r\nContent-Type: text/html; charset=utf-8\r\n"), std::string::npos);
    EXPECT_NE(page.find("<!DOCTYPE html>"), std::string::npos);
    // This is the header's position, not its value. The name with its line end and space takes 18
    // characters, so the 24 compared below hold six of what follows: a length of 4 digits and its
    // line end, or up to 6 digits. It is asserted because `substr` throws when given npos.
    const std::size_t length = page.find("\r\nContent-Length: ");
    ASSERT_NE(length, std::string::npos);

    PageClient head(served.port);
    head.Send(Get("/", served.Host(), "HEAD"));
    const std::string headers = head.ReadToClose();
    EXPECT_EQ(StatusLine(headers), "HTTP/1.1 200 OK");
    // The same length, and nothing after the headers.
    EXPECT_EQ(headers.substr(headers.find("\r\nContent-Length: "), 24), page.substr(length, 24));
    // The blank line that ends the headers is also the end of the answer, so no body was sent.
    EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n");

    // A refused method is also told which ones are served, as HTTP requires of a 405.
    PageClient post(served.port);
    post.Send(Get("/", served.Host(), "DELETE"));
    EXPECT_NE(post.ReadToClose().find("\r\nAllow: GET, HEAD\r\n"), std::string::npos);
}

TEST(PageServer, KeepsAConnectionForTheNextRequestWhenAsked) {
    Served served;
    PageClient client(served.port);
    // `Get` is not used here because it asks for the connection to be closed. HTTP/1.1 keeps it
    // open when nothing is said.
    const std::string request = "GET / HTTP/1.1\r\nHost: " + served.Host() + "\r\n\r\n";
    client.Send(request);
    ASSERT_TRUE(client.Saw("</html>"));
    // Drops what was received, so that the next `</html>` can only come from the second answer.
    client.Forget();
    client.Send(request);
    EXPECT_TRUE(client.Saw("</html>"));
    // Checked right after the answer, because a kept connection is closed once its request time,
    // 300 ms here, has passed unused.
    EXPECT_FALSE(client.Closed());
}

TEST(PageServer, AsksTheNetworkForTheKeyAndNeverTheLoopback) {
    Served served({"127.0.0.1", "127.0.0.2"});
    ASSERT_TRUE(served.server);
    const std::string network = served.Host("127.0.0.2");
    // The right key does not make up for a wrong Host: `localhost` is a good name on the loopback
    // but is answered 421 on the network address. The key is accepted in small letters and without
    // its hyphen, while one wrong last character, E for D, is refused. `/events` needs the key as
    // the page does.
    struct Case {
        const char* address;
        std::string request;
        const char* status;
    } cases[] = {
        {"127.0.0.2", Get("/", network), "HTTP/1.1 403 Forbidden"},
        {"127.0.0.2", Get("/?key=K7QF-2MXE", network), "HTTP/1.1 403 Forbidden"},
        {"127.0.0.2", Get("/events", network), "HTTP/1.1 403 Forbidden"},
        {"127.0.0.2", Get("/?key=K7QF-2MXD", network), "HTTP/1.1 200 OK"},
        {"127.0.0.2", Get("/?key=k7qf2mxd", network), "HTTP/1.1 200 OK"},
        {"127.0.0.2", Get("/?key=K7QF-2MXD", "localhost:" + std::to_string(served.port)),
         "HTTP/1.1 421 Misdirected Request"},
        {"127.0.0.2", Get("/?key=K7QF-2MXD", "192.0.2.1:8744"), "HTTP/1.1 421 Misdirected Request"},
        {"127.0.0.2", Get("/nothing?key=K7QF-2MXD", network), "HTTP/1.1 404 Not Found"},
        {"127.0.0.1", Get("/", served.Host()), "HTTP/1.1 200 OK"},
    };
    // One server listens on both addresses at the same port, so the address the client connects to
    // decides whether the key is asked for.
    for (const Case& c : cases) {
        PageClient client(served.port, c.address);
        ASSERT_TRUE(client.Connected());
        client.Send(c.request);
        EXPECT_EQ(StatusLine(client.ReadToClose()), c.status) << c.address << " " << c.request;
    }
}

TEST(PageServer, RefusesAnAddressThatSentTwentyWrongKeys) {
    Served served({"127.0.0.1", "127.0.0.2"});
    const std::string network = served.Host("127.0.0.2");
    // Each of the twenty gets the same 403 that any wrong key gets, so the loop alone does not
    // show the limit. The number has to agree with the server's own, which `ShortLimits` leaves
    // alone.
    for (int i = 0; i < 20; ++i) {
        PageClient client(served.port, "127.0.0.2");
        client.Send(Get("/?key=AAAA-AAAA", network));
        ASSERT_EQ(StatusLine(client.ReadToClose()), "HTTP/1.1 403 Forbidden");
    }
    // The right key would otherwise be answered 200, so this 403 can only come from the address
    // being refused.
    PageClient right(served.port, "127.0.0.2");
    right.Send(Get("/?key=K7QF-2MXD", network));
    EXPECT_EQ(StatusLine(right.ReadToClose()), "HTTP/1.1 403 Forbidden");
    // The loopback is not the address refused.
    PageClient loopback(served.port);
    loopback.Send(Get("/", served.Host()));
    EXPECT_EQ(StatusLine(loopback.ReadToClose()), "HTTP/1.1 200 OK");
}

TEST(PageServer, StreamsTheLatestSnapshotAndBeats) {
    Served served;
    // Published before any page is open: a page that opens later must still be sent the latest
    // snapshot at once, without waiting for the next.
    served.server->Publish(SnapshotSaying(L"Plan met"));
    PageClient page(served.port);
    page.Send(Get("/events?w=390&h=200", served.Host()));
    ASSERT_TRUE(page.Saw("event: snapshot\ndata: {\"status\":\"Plan met\","));
    // The condition is never met and the wait is zero, so this hands back what has been received
    // so far, headers included.
    const std::string& opened = page.ReadUntil([](const std::string&) { return false; }, 0ms);
    EXPECT_EQ(StatusLine(opened), "HTTP/1.1 200 OK");
    EXPECT_NE(opened.find("\r\nContent-Type: text/event-stream; charset=utf-8\r\n"),
              std::string::npos);
    // Tells the browser's EventSource to wait 1000 ms before it connects again.
    EXPECT_NE(opened.find("retry: 1000\n\n"), std::string::npos);
    // The picture at the size asked for.
    EXPECT_NE(opened.find("viewBox=\\\"0 0 390 200\\\""), std::string::npos);
    // Beats come without a new snapshot, every 50 ms under these limits.
    EXPECT_TRUE(page.Saw("event: beat\ndata:\n\n"));

    page.Forget();
    for (int i = 1; i <= 50; ++i)
        served.server->Publish(SnapshotSaying(L"Unable " + std::to_wstring(i)));
    // However many came while one was being sent, the last is sent.
    EXPECT_TRUE(page.Saw("{\"status\":\"Unable 50\","));
}

TEST(PageServer, ToldOfANewKeyClosesThePagesOpenedWithTheOldOne) {
    Served served({"127.0.0.1", "127.0.0.2"});
    served.server->Publish(SnapshotSaying(L"Plan met"));
    PageClient network(served.port, "127.0.0.2");
    // The network page gives the key and the loopback page needs none. That difference decides
    // which of them the change of key closes.
    network.Send(Get("/events?key=K7QF-2MXD", served.Host("127.0.0.2")));
    PageClient loopback(served.port);
    loopback.Send(Get("/events", served.Host()));
    // Both streams must be open before the key changes. Otherwise the network request could arrive
    // after it and be answered 403, and no `key` event would come.
    ASSERT_TRUE(network.Saw("Plan met"));
    ASSERT_TRUE(loopback.Saw("Plan met"));

    served.server->ChangeKey("ABCD-EFGH");
    EXPECT_TRUE(network.Saw("event: key\ndata:\n\n"));
    // The text is not needed. The call waits for the server to close the connection, which the
    // next line then checks.
    network.ReadToClose();
    EXPECT_TRUE(network.Closed());

    // The loopback page was opened without a key, so it must go on receiving new snapshots on the
    // same connection.
    loopback.Forget();
    served.server->Publish(SnapshotSaying(L"Plan met again"));
    EXPECT_TRUE(loopback.Saw("Plan met again"));
    EXPECT_FALSE(loopback.Closed());

    PageClient old(served.port, "127.0.0.2");
    old.Send(Get("/?key=K7QF-2MXD", served.Host("127.0.0.2")));
    EXPECT_EQ(StatusLine(old.ReadToClose()), "HTTP/1.1 403 Forbidden");
    PageClient fresh(served.port, "127.0.0.2");
    fresh.Send(Get("/?key=ABCD-EFGH", served.Host("127.0.0.2")));
    EXPECT_EQ(StatusLine(fresh.ReadToClose()), "HTTP/1.1 200 OK");
}

TEST(PageServer, BoundsThePagesAndConnectionsAtOnce) {
    ServerLimits limits = ShortLimits();
    // Longer than the test needs. At 300 ms the idle connection below could be closed before the
    // fourth one comes, and the fourth would then find a place.
    limits.requestTime = 5s;
    // The two limits are reached in turn. Two streams and the third request make 3 connections,
    // which fit, but the third would be page 3 of 2. Once it has closed, the idle connection takes
    // its place and the fourth is one connection too many.
    limits.pages = 2;
    limits.connections = 3;
    Served served({"127.0.0.1"}, limits);
    PageClient first(served.port), second(served.port);
    first.Send(Get("/events", served.Host()));
    second.Send(Get("/events", served.Host()));
    // Waits until both streams are open and hold their places, so that it is the third request
    // that finds none.
    ASSERT_TRUE(first.Saw("retry: 1000"));
    ASSERT_TRUE(second.Saw("retry: 1000"));
    PageClient third(served.port);
    third.Send(Get("/events", served.Host()));
    const std::string busy = third.ReadToClose();
    EXPECT_EQ(StatusLine(busy), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(busy.find("\r\nRetry-After: 5\r\n"), std::string::npos);

    PageClient idle(served.port); // the third connection, which sends nothing yet
    ASSERT_TRUE(idle.Connected());
    // Sends nothing and is answered all the same: over the limit on connections, the refusal does
    // not wait for a request.
    PageClient fourth(served.port);
    EXPECT_EQ(StatusLine(fourth.ReadToClose()), "HTTP/1.1 503 Service Unavailable");
}

TEST(PageServer, DropsARequestTooSlowWithoutHoldingUpTheOthers) {
    Served served;
    PageClient slow(served.port);
    // A request line that is never finished, so only the time limit can end it.
    slow.Send("GET / HT");
    PageClient quick(served.port);
    quick.Send(Get("/", served.Host()));
    EXPECT_EQ(StatusLine(quick.ReadToClose()), "HTTP/1.1 200 OK");
    // Part of a request came, so the client is told 408 before the close. The idle connection
    // below sent nothing and gets no answer.
    const std::string answer = slow.ReadToClose();
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 408 Request Timeout");
    EXPECT_TRUE(slow.Closed());
    // A connection kept after its answer, or never used, is closed when its time is up, with
    // nothing to say: it asked nothing.
    PageClient idle(served.port);
    EXPECT_EQ(idle.ReadToClose(), "");
    EXPECT_TRUE(idle.Closed());
}

TEST(PageServer, DropsAPageThatNeverReads) {
    ServerLimits limits = ShortLimits();
    // The stalled page and the reader fill both places, so a later page can open only after one of
    // them has gone.
    limits.pages = 2;
    Served served({"127.0.0.1"}, limits);
    PageClient stalled(served.port);
    // With a small receive buffer little of the stream fits on the client's side, so the server's
    // writes soon stop being taken.
    stalled.Socket().set_option(boost::asio::socket_base::receive_buffer_size(4096));
    stalled.Send(Get("/events", served.Host()));
    PageClient reader(served.port);
    reader.Send(Get("/events", served.Host()));
    // Snapshots far larger than the stalled page's socket takes in: its write stops, and the
    // page that reads is sent each one all the same.
    for (int i = 0; i < 40; ++i) {
        // Each snapshot's status alone is over 200,000 bytes, about 8 MB over the 40. Its number
        // stands at the end, so seeing `7",` means the status of snapshot 7 arrived whole. The
        // loop waits for each before publishing the next, since a newer snapshot may replace one
        // not yet sent.
        served.server->Publish(SnapshotSaying(std::wstring(200000, L'a') + std::to_wstring(i)));
        ASSERT_TRUE(reader.Saw(std::to_string(i) + "\","));
        reader.Forget();
    }
    // Three times its write time without a read: it is dropped, and its place is free.
    std::this_thread::sleep_for(3 * ShortLimits().writeTime);
    // Were the stalled page still counted, this would be the third of two and be answered 503 with
    // no stream.
    PageClient next(served.port);
    next.Send(Get("/events", served.Host()));
    EXPECT_TRUE(next.Saw("retry: 1000"));
}

TEST(PageServer, SaysWhyItCannotStart) {
    Served first;
    ServerPlan plan;
    plan.addresses = {"127.0.0.1"};
    // The same address and port that `first` is still listening on, which makes the port busy.
    plan.port = first.port;
    // Starts as `none`, so the reason checked below must have been written by `Start`.
    StartFailure failure = StartFailure::none;
    EXPECT_EQ(PageServer::Start(plan, failure), nullptr);
    EXPECT_EQ(failure, StartFailure::portInUse);
    // The port is still the busy one, yet the reason is now `noAddress`: with no usable address,
    // the port is not what is reported. A list with nothing in it gives the same.
    plan.addresses = {"not an address"};
    EXPECT_EQ(PageServer::Start(plan, failure), nullptr);
    EXPECT_EQ(failure, StartFailure::noAddress);
    plan.addresses = {};
    EXPECT_EQ(PageServer::Start(plan, failure), nullptr);
    EXPECT_EQ(failure, StartFailure::noAddress);

    // The port in the text is the one passed in. The text for `noAddress` does not name it.
    EXPECT_EQ(StartFailureText(StartFailure::portInUse, 8744),
              L"Port 8744 is in use by another program: choose another");
    EXPECT_EQ(StartFailureText(StartFailure::noAddress, 8744), L"No network interface to serve on");
}

} // namespace
} // namespace tarnwick::page
