// Inside the page's server: the one io_context every connection runs on, its thread, and what
// the window has handed over. Everything but Publish's hand-over runs on the server's thread.
#pragma once

#include "base/platform_thread.h"
#include "page/page_gate.h"
#include "page/page_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick::page {

class Session;

class PageServer::Impl {
public:
    explicit Impl(const ServerPlan& plan);
    ~Impl();

    bool Listen(StartFailure& failure);
    void Run();
    void Publish(std::shared_ptr<const Snapshot> snapshot);
    void ChangeKey(std::string key);
    std::uint16_t Port() const { return port_; }

    // For the sessions, on the server's thread.
    const ServerLimits& Limits() const { return limits_; }
    const Serving& Served() const { return serving_; }
    WrongKeys& WrongKeyCounts() { return wrongKeys_; }
    // Whether one more event stream may open; it is counted from then on.
    bool AddStream(const std::shared_ptr<Session>& stream);
    // The latest snapshot as JSON at a size, worked out once for each size asked for.
    const std::string* SnapshotAt(PictureSize size);

private:
    void Accept(boost::asio::ip::tcp::acceptor& acceptor);
    void Deliver();
    void Beat();
    std::size_t Connections();
    template <typename Each>
    void ForEachStream(Each each);

    // First, so that it goes last: the sessions its handlers hold go with it.
    boost::asio::io_context io_;
    std::vector<boost::asio::ip::tcp::acceptor> acceptors_;
    boost::asio::steady_timer beat_;
    ServerLimits limits_;
    Serving serving_;
    std::uint16_t port_ = 0;
    std::vector<boost::asio::ip::address_v4> addresses_;
    bool badAddress_ = false;
    WrongKeys wrongKeys_;
    std::vector<std::weak_ptr<Session>> sessions_;
    std::vector<std::weak_ptr<Session>> streams_;
    std::shared_ptr<const Snapshot> current_;
    std::map<std::pair<int, int>, std::string> json_; // the current snapshot's, by size
    // Handed over by Publish from the window's thread.
    PlatformMutex handOverLock_;
    std::shared_ptr<const Snapshot> handedOver_;
    std::atomic<bool> deliveryPosted_{false};
    std::optional<PlatformThread> thread_;
};

} // namespace tarnwick::page
