// The descent page's server: one thread of its own, Boost.Beast over Boost.Asio, serving the page
// and its event stream on the addresses chosen. The window hands it snapshots and never waits:
// the latest replaces any not yet sent, and a page that falls behind falls behind alone.
#pragma once

#include "page/page_snapshot.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick::page {

// The times and counts that bound what a client may take. The tests shorten the times.
struct ServerLimits {
    std::chrono::milliseconds requestTime{10000}; // to send a whole request
    std::chrono::milliseconds writeTime{10000};   // for a write to finish, or the client goes
    std::chrono::milliseconds beat{2000};         // between two beats on an event stream
    std::size_t pages = 16;                       // event streams at once
    std::size_t connections = 32;                 // connections at once
};

struct ServerPlan {
    // IPv4 addresses in dotted form; "127.0.0.1" is the loopback, served without the key, and
    // every other is a network address that asks for it.
    std::vector<std::string> addresses;
    std::uint16_t port = 8744;
    std::string key; // "K7QF-2MXD"
    ServerLimits limits;
};

enum class StartFailure { none, portInUse, noAddress, other };

// Also what the Second screen dialog says when the network is chosen with nothing to serve on.
inline constexpr wchar_t kNoInterfaceText[] = L"No network interface to serve on";

// The words for a failure to start, as the dialog shows them.
std::wstring StartFailureText(StartFailure failure, std::uint16_t port);

class PageServer {
public:
    // Bound and listening on every address, the port held exclusively; or nothing, with why.
    static std::unique_ptr<PageServer> Start(const ServerPlan& plan, StartFailure& failure);
    // Stops serving: every connection closed, the thread joined.
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // From any thread; returns at once.
    void Publish(std::shared_ptr<const Snapshot> snapshot);
    // A new key: every page opened with the old one is told so and closed.
    void ChangeKey(std::string key);
    // The port it serves on (the one asked for, or the system's choice for 0).
    std::uint16_t Port() const;

    class Impl;

private:
    explicit PageServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace tarnwick::page
