// A connection's requests, each read by Beast within the limits, judged by the gate in its order,
// and answered; an event stream then gets the latest snapshot, the beats and the key's change.
#include "page/page_session.h"

#include "page/page_document.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>

namespace tarnwick::page {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using ErrorCode = boost::system::error_code;

constexpr std::size_t kHeaderLimit = 8 * 1024;
constexpr char kRetrySeconds[] = "5";
// A page that lost its stream asks again after a second.
constexpr char kRetryEvent[] = "retry: 1000\n\n";

// The headers every answer carries, whatever its status.
template <typename Fields>
void SecurityHeaders(Fields& fields) {
    fields.set("Content-Security-Policy", PageContentSecurityPolicy());
    fields.set("X-Content-Type-Options", "nosniff");
    fields.set("Referrer-Policy", "no-referrer");
    fields.set(http::field::cache_control, "no-store");
}

// A whole number in the target's query ("?w=390&h=300"), or nothing.
std::optional<int> NumberInQuery(std::string_view target, std::string_view name) {
    const std::optional<std::string_view> digits = QueryValue(target, name);
    int value = 0;
    if (!digits || digits->empty())
        return std::nullopt;
    const auto [last, error] =
        std::from_chars(digits->data(), digits->data() + digits->size(), value);
    if (error != std::errc() || last != digits->data() + digits->size())
        return std::nullopt;
    return value;
}

bool OnLoopback(const asio::ip::tcp::socket& socket) {
    ErrorCode error;
    const auto local = socket.local_endpoint(error);
    return !error && local.address() == asio::ip::address_v4::loopback();
}

std::string RemoteAddress(const asio::ip::tcp::socket& socket) {
    ErrorCode error;
    const auto remote = socket.remote_endpoint(error);
    return error ? std::string() : remote.address().to_string();
}

} // namespace

Session::Session(PageServer::Impl& server, asio::ip::tcp::socket socket)
    : server_(server), socket_(std::move(socket)), requestTimer_(socket_.get_executor()),
      writeTimer_(socket_.get_executor()) {}

void Session::Start(bool overLimit) {
    if (overLimit)
        Answer(503, false, false);
    else
        ReadRequest();
}

void Session::Close() {
    if (closed_)
        return;
    closed_ = true;
    requestTimer_.cancel();
    writeTimer_.cancel();
    ErrorCode ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

// The whole request within its time, from the first byte asked for: a client that sends a byte
// a second is answered 408 at the end of it, whatever it has sent.
void Session::ReadRequest() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(0);
    timedOut_ = false;
    requestTimer_.expires_after(server_.Limits().requestTime);
    requestTimer_.async_wait([self = shared_from_this()](ErrorCode error) {
        if (error || self->closed_)
            return;
        self->timedOut_ = true;
        ErrorCode ignored;
        self->socket_.cancel(ignored);
    });
    http::async_read(
        socket_, buffer_, *parser_,
        [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRequest(error); });
}

void Session::OnRequest(ErrorCode error) {
    requestTimer_.cancel();
    if (closed_)
        return;
    RequestFacts facts;
    facts.onLoopback = OnLoopback(socket_);
    if (timedOut_ && buffer_.size() == 0 && !parser_->got_some()) {
        Close(); // a kept connection idle for as long as a request may take: nothing to answer
        return;
    }
    if (timedOut_) {
        facts.timedOut = true;
    } else if (error == http::error::end_of_stream || error == asio::error::eof ||
               error == asio::error::connection_reset) {
        Close(); // gone before asking anything more
        return;
    } else if (error == http::error::header_limit) {
        facts.headersTooLarge = true;
    } else if (error) {
        facts.malformed = true;
    }
    const auto& request = parser_->get();
    if (!error) {
        facts.method = request.method_string();
        facts.target = request.target();
        facts.host = request[http::field::host];
        const bool oneHost = request.count(http::field::host) == 1;
        const bool originForm = !facts.target.empty() && facts.target.front() == '/';
        const bool body = request.chunked() || (parser_->content_length().value_or(0) > 0);
        facts.malformed = request.version() != 11 || !oneHost || !originForm || body;
    }
    Verdict verdict = Judge(facts, server_.Served());
    const std::string remote = RemoteAddress(socket_);
    const auto now = WrongKeys::Clock::now();
    if (verdict.status == 403)
        server_.WrongKeyCounts().Wrong(remote, now);
    else if (verdict.status == 200 && !facts.onLoopback &&
             server_.WrongKeyCounts().Refused(remote, now))
        verdict = {403, std::nullopt};
    const bool headOnly = facts.method == "HEAD";
    if (!verdict.route)
        Answer(verdict.status, false, headOnly);
    else if (*verdict.route == Route::page)
        Answer(200, request.keep_alive(), headOnly, PageDocument(), "text/html; charset=utf-8");
    else
        OpenStream(std::string(facts.target), headOnly);
}

void Session::Answer(int status, bool keepAlive, bool headOnly, std::string_view body,
                     std::string_view contentType) {
    http::response<http::string_body> response{static_cast<http::status>(status), 11};
    SecurityHeaders(response);
    if (status == 405)
        response.set(http::field::allow, "GET, HEAD");
    if (status == 503)
        response.set(http::field::retry_after, kRetrySeconds);
    if (body.empty() && status != 200) {
        // An error says its status in words, for whoever reads it.
        body = http::obsolete_reason(static_cast<http::status>(status));
        contentType = "text/plain; charset=utf-8";
    }
    if (!contentType.empty())
        response.set(http::field::content_type, contentType);
    response.body() = body;
    response.prepare_payload();
    response.keep_alive(keepAlive);
    closeAfterWrite_ = !keepAlive;
    readNextAfterWrite_ = keepAlive;
    // A HEAD is answered with the headers a GET would get, and no body.
    auto message = std::make_shared<http::response<http::string_body>>(std::move(response));
    GuardWrite();
    if (headOnly) {
        auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*message);
        http::async_write_header(socket_, *serializer,
                                 [self = shared_from_this(), message, serializer](
                                     ErrorCode error, std::size_t) { self->OnWritten(error); });
    } else {
        http::async_write(socket_, *message,
                          [self = shared_from_this(), message](ErrorCode error, std::size_t) {
                              self->OnWritten(error);
                          });
    }
}

// A write not finished within its time ends the connection: a client that never reads falls
// behind alone.
void Session::GuardWrite() {
    writing_ = true;
    // A time that ran out just as its write ended must not end the write after it.
    const unsigned write = ++writes_;
    writeTimer_.expires_after(server_.Limits().writeTime);
    writeTimer_.async_wait([self = shared_from_this(), write](ErrorCode error) {
        if (!error && self->writing_ && self->writes_ == write)
            self->Close();
    });
}

void Session::OnWritten(ErrorCode error) {
    writing_ = false;
    writeTimer_.cancel();
    if (closed_)
        return;
    if (error) {
        Close();
        return;
    }
    if (endAfterWrite_) {
        endAfterWrite_ = false;
        closeAfterWrite_ = true;
        GuardWrite();
        asio::async_write(
            socket_, http::make_chunk_last(),
            [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnWritten(error); });
        return;
    }
    if (closeAfterWrite_) {
        Linger();
        return;
    }
    if (stream_)
        SendNext();
    else if (readNextAfterWrite_)
        ReadRequest();
}

// Done sending: what the client still sends is read and dropped until it closes, for a while, so
// that its unread bytes do not reset the connection before it has read the answer.
void Session::Linger() {
    ErrorCode ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    requestTimer_.expires_after(server_.Limits().requestTime);
    requestTimer_.async_wait([self = shared_from_this()](ErrorCode error) {
        if (!error)
            self->Close();
    });
    if (!stream_) // a stream watches for its end already
        WatchForClose();
}

void Session::WatchForClose() {
    socket_.async_read_some(asio::buffer(discard_),
                            [self = shared_from_this()](ErrorCode error, std::size_t) {
                                if (error)
                                    self->Close();
                                else if (!self->closed_)
                                    self->WatchForClose();
                            });
}

void Session::OpenStream(const std::string& target, bool headOnly) {
    if (headOnly || !server_.AddStream(shared_from_this())) {
        if (headOnly)
            Answer(200, false, true, {}, "text/event-stream");
        else
            Answer(503, false, false);
        return;
    }
    stream_ = true;
    withKey_ = !OnLoopback(socket_);
    size_ = BoundedPictureSize(NumberInQuery(target, "w").value_or(PictureSize{}.width),
                               NumberInQuery(target, "h").value_or(PictureSize{}.height));
    snapshotDue_ = true;
    auto head = std::make_shared<http::response<http::empty_body>>(http::status::ok, 11);
    SecurityHeaders(*head);
    head->set(http::field::content_type, "text/event-stream; charset=utf-8");
    head->chunked(true);
    auto serializer = std::make_shared<http::response_serializer<http::empty_body>>(*head);
    GuardWrite();
    out_ = kRetryEvent;
    http::async_write_header(socket_, *serializer,
                             [self = shared_from_this(), head, serializer](
                                 ErrorCode error, std::size_t) { self->OnWritten(error); });
    // From now on the client sends nothing: a read that ends says it has gone.
    WatchForClose();
}

void Session::SnapshotChanged() {
    snapshotDue_ = true;
    SendNext();
}

void Session::BeatDue() {
    beatDue_ = true;
    SendNext();
}

void Session::KeyChanged() {
    keyChanged_ = true;
    SendNext();
}

// The newest of what is due, as one chunk: a page that fell behind skips what it missed.
void Session::SendNext() {
    if (writing_ || closed_ || !stream_)
        return;
    std::string text = std::move(out_);
    out_.clear();
    if (keyChanged_) {
        text += "event: key\ndata:\n\n";
        endAfterWrite_ = true;
    } else if (snapshotDue_) {
        if (const std::string* json = server_.SnapshotAt(size_))
            text += "event: snapshot\ndata: " + *json + "\n\n";
        snapshotDue_ = false;
        beatDue_ = false;
    } else if (beatDue_) {
        text += "event: beat\ndata:\n\n";
        beatDue_ = false;
    }
    if (text.empty())
        return;
    out_ = std::move(text);
    GuardWrite();
    asio::async_write(socket_, http::make_chunk(asio::buffer(out_)),
                      [self = shared_from_this()](ErrorCode error, std::size_t) {
                          self->out_.clear();
                          self->OnWritten(error);
                      });
}

} // namespace tarnwick::page
