// A client for the page server's tests: one socket on the loopback, requests sent as raw bytes,
// answers read until they say enough, the server closes, or a bound passes.
#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <functional>
#include <string>

namespace tarnwick::page {

class PageClient {
public:
    explicit PageClient(std::uint16_t port, const char* address = "127.0.0.1") {
        boost::system::error_code error;
        socket_.connect({boost::asio::ip::make_address_v4(address), port}, error);
        connected_ = !error;
    }

    bool Connected() const { return connected_; }

    void Send(const std::string& text) {
        boost::system::error_code error;
        boost::asio::write(socket_, boost::asio::buffer(text), error);
    }

    // What has come, once `enough` says so, the server has closed, or `bound` has passed.
    const std::string& ReadUntil(const std::function<bool(const std::string&)>& enough,
                                 std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!closed_ && !enough(received_) && std::chrono::steady_clock::now() < end) {
            bool done = false;
            socket_.async_read_some(boost::asio::buffer(chunk_),
                                    [&](boost::system::error_code error, std::size_t size) {
                                        received_.append(chunk_, size);
                                        // A read cancelled at the bound is no close.
                                        closed_ = closed_ ||
                                                  (error.failed() &&
                                                   error != boost::asio::error::operation_aborted);
                                        done = true;
                                    });
            io_.restart();
            io_.run_until(end);
            if (!done) { // the bound passed mid-read
                socket_.cancel();
                io_.restart();
                io_.run();
            }
        }
        return received_;
    }
    const std::string& ReadToClose(std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        return ReadUntil([](const std::string&) { return false; }, bound);
    }
    // Whether `text` has come, waiting for it within the bound.
    bool Saw(const std::string& text, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        return ReadUntil(
                   [&](const std::string& got) { return got.find(text) != std::string::npos; },
                   bound)
                   .find(text) != std::string::npos;
    }
    bool Closed() const { return closed_; }
    void Forget() { received_.clear(); }
    boost::asio::ip::tcp::socket& Socket() { return socket_; }

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};
    bool connected_ = false;
    bool closed_ = false;
    char chunk_[4096];
    std::string received_;
};

} // namespace tarnwick::page
