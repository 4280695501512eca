// The page's server: its listening sockets, its thread, and the snapshots, beats and key changes
// it hands each event stream.
#include "page/page_server.h"

#include "page/page_server_impl.h"
#include "page/page_session.h"

#include <boost/asio/post.hpp>

#ifdef _WIN32
#include <winsock2.h>
#endif

#include <algorithm>
#include <mutex>

namespace tarnwick::page {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

// The port is this program's alone while it serves: on Windows a second program could otherwise
// bind it too and take its connections. Elsewhere a listening port is never shared; there the
// address is reused only past connections that are closing, so that a restart can bind at once.
void HoldExclusively(Tcp::acceptor& acceptor, ErrorCode& error) {
#ifdef _WIN32
    const BOOL on = TRUE;
    if (setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                   reinterpret_cast<const char*>(&on), sizeof on) != 0)
        error = ErrorCode(WSAGetLastError(), asio::error::get_system_category());
#else
    acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
#endif
}

StartFailure FailureOf(const ErrorCode& error) {
    if (error == asio::error::address_in_use || error == asio::error::access_denied)
        return StartFailure::portInUse;
    if (error == boost::system::errc::address_not_available)
        return StartFailure::noAddress;
    return StartFailure::other;
}

} // namespace

std::wstring StartFailureText(StartFailure failure, std::uint16_t port) {
    const std::wstring number = std::to_wstring(port);
    switch (failure) {
    case StartFailure::none:
        return {};
    case StartFailure::portInUse:
        return L"Port " + number + L" is in use by another program: choose another";
    case StartFailure::noAddress:
        return kNoInterfaceText;
    case StartFailure::other:
        break;
    }
    return L"The descent page could not be served on port " + number;
}

PageServer::Impl::Impl(const ServerPlan& plan)
    : io_(1), beat_(io_), limits_(plan.limits), port_(plan.port) {
    serving_.key = plan.key;
    for (const std::string& address : plan.addresses) {
        ErrorCode error;
        const auto parsed = asio::ip::make_address_v4(address, error);
        if (!error)
            addresses_.push_back(parsed);
        else
            badAddress_ = true;
    }
}

PageServer::Impl::~Impl() {
    io_.stop();
    thread_.reset(); // joined
}

bool PageServer::Impl::Listen(StartFailure& failure) {
    if (badAddress_ || addresses_.empty()) {
        failure = StartFailure::noAddress;
        return false;
    }
    for (const asio::ip::address_v4& address : addresses_) {
        Tcp::acceptor acceptor(io_);
        ErrorCode error;
        acceptor.open(Tcp::v4(), error);
        if (!error)
            HoldExclusively(acceptor, error);
        if (!error)
            acceptor.bind({address, port_}, error);
        if (!error)
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) {
            failure = FailureOf(error);
            return false;
        }
        // Port 0 asks the system for one, which every further address then serves on too.
        port_ = acceptor.local_endpoint(error).port();
        acceptors_.push_back(std::move(acceptor));
    }
    serving_.port = port_;
    for (const asio::ip::address_v4& address : addresses_)
        serving_.hosts.push_back(address.to_string() + ":" + std::to_string(port_));
    failure = StartFailure::none;
    return true;
}

void PageServer::Impl::Run() {
    for (Tcp::acceptor& acceptor : acceptors_)
        Accept(acceptor);
    Beat();
    thread_.emplace([this] { io_.run(); });
}

void PageServer::Impl::Accept(Tcp::acceptor& acceptor) {
    acceptor.async_accept([this, &acceptor](ErrorCode error, Tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        if (!error) {
            const bool overLimit = Connections() >= limits_.connections;
            auto session = std::make_shared<Session>(*this, std::move(socket));
            sessions_.push_back(session);
            session->Start(overLimit);
        }
        Accept(acceptor);
    });
}

// Those whose session is still open; the others are forgotten on the way.
std::size_t PageServer::Impl::Connections() {
    std::erase_if(sessions_, [](const std::weak_ptr<Session>& session) {
        const auto held = session.lock();
        return !held || held->Closed();
    });
    return sessions_.size();
}

template <typename Each>
void PageServer::Impl::ForEachStream(Each each) {
    std::erase_if(streams_, [](const std::weak_ptr<Session>& stream) {
        const auto held = stream.lock();
        return !held || held->Closed();
    });
    // A copy: what each does may close a stream.
    const std::vector<std::weak_ptr<Session>> streams = streams_;
    for (const std::weak_ptr<Session>& stream : streams) {
        if (const auto held = stream.lock())
            each(*held);
    }
}

bool PageServer::Impl::AddStream(const std::shared_ptr<Session>& stream) {
    std::size_t open = 0;
    ForEachStream([&open](Session&) { ++open; });
    if (open >= limits_.pages)
        return false;
    streams_.push_back(stream);
    return true;
}

const std::string* PageServer::Impl::SnapshotAt(PictureSize size) {
    if (!current_)
        return nullptr;
    const auto key = std::make_pair(size.width, size.height);
    auto found = json_.find(key);
    if (found == json_.end())
        found = json_.emplace(key, SnapshotJson(*current_, size)).first;
    return &found->second;
}

void PageServer::Impl::Publish(std::shared_ptr<const Snapshot> snapshot) {
    {
        const std::lock_guard<PlatformMutex> lock(handOverLock_);
        handedOver_ = std::move(snapshot);
    }
    // One delivery on its way takes whatever is newest when it runs.
    if (!deliveryPosted_.exchange(true))
        asio::post(io_, [this] { Deliver(); });
}

void PageServer::Impl::Deliver() {
    deliveryPosted_ = false;
    std::shared_ptr<const Snapshot> snapshot;
    {
        const std::lock_guard<PlatformMutex> lock(handOverLock_);
        snapshot = handedOver_;
    }
    if (snapshot == current_)
        return;
    current_ = std::move(snapshot);
    json_.clear();
    ForEachStream([](Session& stream) { stream.SnapshotChanged(); });
}

void PageServer::Impl::Beat() {
    beat_.expires_after(limits_.beat);
    beat_.async_wait([this](ErrorCode error) {
        if (error)
            return;
        ForEachStream([](Session& stream) { stream.BeatDue(); });
        Beat();
    });
}

void PageServer::Impl::ChangeKey(std::string key) {
    asio::post(io_, [this, key = std::move(key)]() mutable {
        serving_.key = std::move(key);
        ForEachStream([](Session& stream) {
            if (stream.OpenedWithKey())
                stream.KeyChanged();
        });
    });
}

std::unique_ptr<PageServer> PageServer::Start(const ServerPlan& plan, StartFailure& failure) {
    auto impl = std::make_unique<Impl>(plan);
    if (!impl->Listen(failure))
        return nullptr;
    impl->Run();
    return std::unique_ptr<PageServer>(new PageServer(std::move(impl)));
}

PageServer::PageServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PageServer::~PageServer() = default;

void PageServer::Publish(std::shared_ptr<const Snapshot> snapshot) {
    impl_->Publish(std::move(snapshot));
}

void PageServer::ChangeKey(std::string key) {
    impl_->ChangeKey(std::move(key));
}

std::uint16_t PageServer::Port() const {
    return impl_->Port();
}

} // namespace tarnwick::page
