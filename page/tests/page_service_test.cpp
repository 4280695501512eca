// The page's server as the program runs it: a plan that cannot be served leaves the one that
// was; a new key keeps the server and closes the pages of the old; a snapshot handed over before
// the server started is the first it serves.
#include "page/page_service.h"
#include "page/tests/page_client.h"

#include <gtest/gtest.h>

namespace tarnwick::page {
namespace {

ServerPlan OnPort(std::uint16_t port, std::vector<std::string> addresses = {"127.0.0.1"}) {
    ServerPlan plan;
    plan.addresses = std::move(addresses);
    plan.port = port;
    plan.key = "K7QF-2MXD";
    return plan;
}

std::string Get(const std::string& target, const std::string& address, std::uint16_t port) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + address + ":" + std::to_string(port) +
           "\r\nConnection: close\r\n\r\n";
}

TEST(PageService, APlanThatCannotBeServedLeavesTheOneThatWas) {
    PageService taken;
    ASSERT_EQ(taken.Serve(OnPort(0)), L"");
    const std::uint16_t busy = taken.Port();

    PageService service;
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->status = L"Plan met";
    service.Publish(snapshot);
    ASSERT_EQ(service.Serve(OnPort(0)), L"");
    const std::uint16_t port = service.Port();
    EXPECT_EQ(service.Serve(OnPort(busy)),
              L"Port " + std::to_wstring(busy) + L" is in use by another program: choose another");
    EXPECT_TRUE(service.Serving());
    EXPECT_EQ(service.Port(), port);
    PageClient page(port);
    page.Send(Get("/events", "127.0.0.1", port));
    EXPECT_TRUE(page.Saw("{\"status\":\"Plan met\","));

    EXPECT_EQ(service.Serve(std::nullopt), L"");
    EXPECT_FALSE(service.Serving());
    EXPECT_FALSE(PageClient(port).Connected());
}

TEST(PageService, ANewKeyKeepsTheServerAndClosesThePagesOfTheOld) {
    PageService service;
    ServerPlan plan = OnPort(0, {"127.0.0.1", "127.0.0.2"});
    ASSERT_EQ(service.Serve(plan), L"");
    const std::uint16_t port = service.Port();
    service.Publish(std::make_shared<Snapshot>());
    PageClient page(port, "127.0.0.2");
    page.Send(Get("/events?key=K7QF-2MXD", "127.0.0.2", port));
    ASSERT_TRUE(page.Saw("event: snapshot"));

    plan.port = port; // as the pilot gives it
    plan.key = "ABCD-EFGH";
    EXPECT_EQ(service.Serve(plan), L"");
    EXPECT_EQ(service.Port(), port);
    EXPECT_TRUE(page.Saw("event: key"));
    PageClient fresh(port, "127.0.0.2");
    fresh.Send(Get("/?key=ABCD-EFGH", "127.0.0.2", port));
    EXPECT_TRUE(fresh.Saw("HTTP/1.1 200 OK"));
}

} // namespace
} // namespace tarnwick::page
