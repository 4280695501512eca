// The page's server over any bytes a client sends, on the loopback and on an address that asks
// for the key: every answer is one of the statuses the server gives, with its guards, and a
// snapshot of any texts is one event that no text can end early.
#include "fuzz/fuzz_input.h"
#include "page/page_server.h"
#include "page/tests/page_client.h"

#include <string>

using namespace tarnwick;
using namespace std::chrono_literals;

namespace {

page::PageServer& Server() {
    static const std::unique_ptr<page::PageServer> server = [] {
        page::ServerPlan plan;
        plan.addresses = {"127.0.0.1", "127.0.0.2"};
        plan.port = 0;
        plan.key = "K7QF-2MXD";
        plan.limits.requestTime = 200ms;
        plan.limits.writeTime = 200ms;
        page::StartFailure failure;
        return page::PageServer::Start(plan, failure);
    }();
    if (!server)
        std::abort();
    return *server;
}

bool AStatusItGives(const std::string& answer) {
    for (const char* status :
         {"200 ", "400 ", "403 ", "404 ", "405 ", "408 ", "421 ", "431 ", "503 "}) {
        if (answer.starts_with(std::string("HTTP/1.1 ") + status))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    page::PageServer& server = Server();
    const std::uint8_t mode = input.Byte();
    if (mode & 1) {
        // A snapshot of texts of any units, as one event on the stream.
        auto snapshot = std::make_shared<page::Snapshot>();
        snapshot->status = input.Text();
        snapshot->plan.push_back({input.Text(), input.Text()});
        snapshot->cue = input.Text();
        const std::string json = page::SnapshotJson(*snapshot, {300, 150});
        fuzz::CheckAt(json.find('\n') == std::string::npos && json.find('\r') == std::string::npos,
                      "the event's data is one line", __LINE__);
        fuzz::CheckAt(json.starts_with("{\"status\":\"") && json.ends_with("</svg>\"}") == false &&
                          json.ends_with("\\u003c/svg\\u003e\"}"),
                      "one object, its picture last", __LINE__);
        server.Publish(std::move(snapshot));
    }
    page::PageClient client(server.Port(), (mode & 2) ? "127.0.0.2" : "127.0.0.1");
    if (!client.Connected())
        return 0;
    // The port the server was given stands where the bytes say "{port}".
    std::string request(reinterpret_cast<const char*>(input.Rest()), input.Left());
    for (std::size_t at; (at = request.find("{port}")) != std::string::npos;)
        request.replace(at, 6, std::to_string(server.Port()));
    client.Send(request);
    boost::system::error_code ignored;
    client.Socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // An event stream goes on: its first part is enough.
    const std::string& answer = client.ReadUntil(
        [](const std::string& got) { return got.find("retry: 1000") != std::string::npos; }, 2s);
    if (answer.empty())
        return 0; // closed before a request began
    fuzz::CheckAt(AStatusItGives(answer), "a status the server gives", __LINE__);
    fuzz::CheckAt(answer.find("\r\nContent-Security-Policy: default-src 'none'") !=
                      std::string::npos,
                  "its guards", __LINE__);
    return 0;
}
