// One connection to the page's server: its requests read and judged in turn, then either the
// page, an error, or the event stream it becomes, which the server feeds.
#pragma once

#include "page/page_server_impl.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <memory>
#include <optional>
#include <string>

namespace tarnwick::page {

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(PageServer::Impl& server, boost::asio::ip::tcp::socket socket);

    // Reads its first request; or, over the limit of connections, says so and goes.
    void Start(bool overLimit);
    void Close();
    bool Closed() const { return closed_; }

    // An event stream's: what it is sent next, each as soon as the last write has ended.
    bool OpenedWithKey() const { return withKey_; }
    void SnapshotChanged();
    void BeatDue();
    void KeyChanged();

private:
    void ReadRequest();
    void OnRequest(boost::system::error_code error);
    void Answer(int status, bool keepAlive, bool headOnly, std::string_view body = {},
                std::string_view contentType = {});
    void OpenStream(const std::string& target, bool headOnly);
    void WatchForClose();
    void Linger();
    void SendNext();
    void GuardWrite();
    void OnWritten(boost::system::error_code error);

    PageServer::Impl& server_;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer requestTimer_;
    boost::asio::steady_timer writeTimer_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> parser_;
    char discard_[64]{};
    std::string out_;
    bool timedOut_ = false;
    bool writing_ = false;
    unsigned writes_ = 0; // each write's number, which its time names
    bool closeAfterWrite_ = false;
    bool endAfterWrite_ = false; // the stream's last chunk, then the end
    bool readNextAfterWrite_ = false;
    bool closed_ = false;
    // An event stream's.
    bool stream_ = false;
    bool withKey_ = false;
    PictureSize size_;
    bool snapshotDue_ = false;
    bool beatDue_ = false;
    bool keyChanged_ = false;
};

} // namespace tarnwick::page
