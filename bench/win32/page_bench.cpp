// The page's figures: Tarnwick started as a pilot starts it with the page served, its pages
// opened over the loopback by this process as a browser opens them.
#include "bench/win32/page_bench.h"

#include "app/form/main_design.h"
#include "app/form/page_form.h"
#include "bench/win32/bench_program.h"
#include "settings/win32/registry_settings_store.h"
#include "testing/win32/standin_process.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

// A socket of this process, closed as it goes.
class Socket {
public:
    Socket() : socket_(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {}
    // Takes over a socket made elsewhere, such as the one from accept. A failed call's
    // INVALID_SOCKET may be held too: calls on it then fail, and the destructor skips it.
    explicit Socket(SOCKET socket) : socket_(socket) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (socket_ != INVALID_SOCKET)
            closesocket(socket_);
    }
    SOCKET Get() const { return socket_; }

    bool Connect(u_short port) {
        const sockaddr_in address = Loopback(port);
        // Bounds each single recv to 5 seconds, so a silent peer makes ReadUntil return false
        // instead of hanging. Data that keeps coming starts the wait anew.
        const DWORD bound = 5000;
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&bound),
                   sizeof bound);
        return connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool Send(const std::string& text) {
        // A short count is a failure; the rest is not sent again.
        return send(socket_, text.data(), static_cast<int>(text.size()), 0) ==
               static_cast<int>(text.size());
    }
    // Reads on until `received` holds `count` times `what`; false at the bound or the end.
    bool ReadUntil(std::string& received, const std::string& what, std::size_t count) {
        char chunk[8192];
        // Counts over the whole text each time, so a match split between two chunks is still
        // found. Bytes that came after the last match stay in `received` for the next call.
        while (Count(received, what) < count) {
            const int got = recv(socket_, chunk, sizeof chunk, 0);
            if (got <= 0)
                return false;
            received.append(chunk, static_cast<std::size_t>(got));
        }
        return true;
    }

    static sockaddr_in Loopback(u_short port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // Matches do not overlap: "xx" is found twice in "xxxx". `what` must not be empty, or the
    // search would never move on.
    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + what.size()))
            ++count;
        return count;
    }

private:
    SOCKET socket_;
};

// A port no one listens on now, on the loopback.
u_short FreePort() {
    Socket probe;
    // Binding to port 0 lets the system choose the port, and getsockname reads back which. The
    // probe closes on return, which leaves the port for Tarnwick to listen on; 0 means failure.
    sockaddr_in address = Socket::Loopback(0);
    int size = sizeof address;
    if (bind(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

std::string EventsRequest(u_short port) {
    return "GET /events?w=600&h=240 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\n\r\n";
}

// Stands at the head of an event, so counting it counts events and its last place is where the
// newest one begins.
const std::string kSnapshot = "event: snapshot\n";

// A change typed into the miles box until the page has its snapshot, against the same bytes sent
// over a loopback connection in this process.
bool MeasureLatency(const Program& tarnwick, u_short port, bool quick) {
    Socket page;
    std::string received;
    // The first snapshot is waited for here, so that opening the stream is no part of the first
    // change's time.
    if (!page.Connect(port) || !page.Send(EventsRequest(port)) ||
        !page.ReadUntil(received, kSnapshot, 1)) {
        std::fprintf(stderr, "bench: the page's event stream did not open\n");
        return false;
    }
    Socket listener;
    sockaddr_in address = Socket::Loopback(0);
    int size = sizeof address;
    bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener.Get(), 1);
    Socket receiver;
    // The connection completes in the listener's backlog, before accept is called, so one thread
    // can make both ends.
    receiver.Connect(ntohs(address.sin_port));
    Socket sender(accept(listener.Get(), nullptr, nullptr));

    HWND miles = tarnwick.Control(static_cast<int>(ControlId::txtMilesRemaining));
    std::vector<double> page_ms, raw_ms;
    const int changes = quick ? 10 : 200;
    for (int i = 0; i < changes; ++i) {
        // Counted before the change is made, so that only a snapshot arriving later ends the wait.
        const std::size_t seen = Socket::Count(received, kSnapshot);
        // The two texts alternate, 121 for change 0 and 120 for change 1, so each differs from the
        // one before it.
        const wchar_t* text = i % 2 == 0 ? L"121" : L"120";
        const double started = NowMs();
        // Returns once the window has handled the new text, so that handling is within the
        // measured time.
        SendMessageW(miles, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        if (!page.ReadUntil(received, kSnapshot, seen + 1)) {
            std::fprintf(stderr, "bench: the page was not sent change %d\n", i);
            return false;
        }
        page_ms.push_back(NowMs() - started);
        // The same bytes, one event's worth, over the loopback.
        const std::string bytes(received.size() - received.rfind(kSnapshot), 'x');
        std::string got;
        const double sent = NowMs();
        sender.Send(bytes);
        receiver.ReadUntil(got, std::string(bytes.size(), 'x'), 1);
        raw_ms.push_back(NowMs() - sent);
        // Keeps only the newest event, so the text that ReadUntil searches does not grow with the
        // number of changes.
        received.erase(0, received.rfind(kSnapshot));
    }
    Row("page: a change until a page on the loopback has it", Median(page_ms), Median(raw_ms), "ms",
        "value:20");
    return true;
}

// Pages that read all they are sent, until told to stop.
class Pages {
public:
    bool Open(u_short port, int count) {
        for (int i = 0; i < count; ++i) {
            auto page = std::make_unique<Socket>();
            if (!page->Connect(port) || !page->Send(EventsRequest(port)))
                return false;
            pages_.push_back(std::move(page));
        }
        // Starts after the last page is added, so `pages_` needs no lock: the list no longer
        // changes while the thread reads it. Call Open once only, as assigning over a running
        // thread ends the program.
        reader_ = std::thread([this] {
            char chunk[8192];
            while (!stop_) {
                // select leaves only the ready sockets in the set, so it is filled again each
                // round. Winsock's set holds 64 sockets by default, enough for the 16 opened here.
                fd_set readable;
                FD_ZERO(&readable);
                for (const auto& page : pages_)
                    FD_SET(page->Get(), &readable);
                // A tenth of a second at most, so that the thread soon sees `stop_` when no page
                // is sent anything.
                timeval wait{0, 100000};
                if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
                    continue;
                for (const auto& page : pages_) {
                    if (FD_ISSET(page->Get(), &readable))
                        recv(page->Get(), chunk, sizeof chunk, 0);
                }
            }
        });
        return true;
    }
    ~Pages() {
        // The thread must end before the members go, since it uses the sockets and the flag. When
        // Open failed there is no thread to join.
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
    }

private:
    std::vector<std::unique_ptr<Socket>> pages_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

// Tarnwick's CPU and wineserver's over a span, as % of a core.
double CpuOver(const Program& tarnwick, double seconds) {
    const auto cpu = [&tarnwick] {
        // Wine does part of a program's work in wineserver, a process of its own; it counts as 0
        // when it is not found.
        return tarnwick.CpuMs() + (UnderWine() ? UnixProcessCpuMs(L"wineserver").value_or(0) : 0);
    };
    const double before = cpu();
    const double started = NowMs();
    Sleep(static_cast<DWORD>(seconds * 1000));
    // Divides by the time that really passed, as Sleep may run over: 30 ms of CPU in 5000 ms is
    // 0.6 %. Under Wine the CPU time moves in 10 ms ticks, each 0.2 % over 5 seconds.
    return 100.0 * (cpu() - before) / (NowMs() - started);
}

// The longest a message waits for the window over a span, asked again and again.
double LongestAnswer(HWND window, double seconds) {
    double longest = 0;
    const double started = NowMs();
    while (NowMs() - started < seconds * 1000) {
        const double asked = NowMs();
        DWORD_PTR result = 0;
        // WM_NULL asks for no work, so its time is the wait until the window's thread takes
        // messages. An answer that never comes counts as about 10 seconds.
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
        longest = std::max(longest, NowMs() - asked);
        Sleep(1);
    }
    return longest;
}

// 200 requests for the page a second, each on a connection of its own, while the window is asked
// again and again; against the same asking with no requests.
bool MeasureRequests(const Program& tarnwick, u_short port, bool quick) {
    const double seconds = quick ? 3 : 20;
    const double idle = LongestAnswer(tarnwick.Window(), seconds);
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};
    std::thread load([&] {
        const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                    "\r\nConnection: close\r\n\r\n";
        const double started = NowMs();
        for (int sent = 0; !stop; ++sent) {
            Socket client;
            std::string page;
            // Counts only a page that arrived as far as its closing tag.
            if (client.Connect(port) && client.Send(request) &&
                client.ReadUntil(page, "</html>", 1))
                ++answered;
            // Reckoned from the start, not from the last request, so delays do not add up: if the
            // first takes 7 ms, the second follows at once and is still due to end at 10 ms. The
            // max keeps a late request from giving Sleep a negative time.
            const double next = started + 5.0 * (sent + 1); // 200 a second
            Sleep(static_cast<DWORD>(std::max(0.0, next - NowMs())));
        }
    });
    const double loaded = LongestAnswer(tarnwick.Window(), seconds);
    stop = true;
    load.join();
    // At least half the intended rate must have been answered, 2000 of 4000 in 20 seconds, or the
    // figure would not be one under load.
    if (answered < static_cast<int>(seconds * 100)) {
        std::fprintf(stderr, "bench: only %d page requests were answered\n", answered.load());
        return false;
    }
    Row("longest answer with 200 page requests a second", loaded, idle, "ms", "value:50");
    return true;
}

bool MeasureFollowers(const Program& tarnwick, u_short port, bool quick) {
    // Sent, not posted, so both options are set before the follow command is handled.
    SendMessageW(tarnwick.Control(static_cast<int>(ControlId::optDistDME1)), BM_CLICK, 0, 0);
    SendMessageW(tarnwick.Control(static_cast<int>(ControlId::optDME1)), BM_CLICK, 0, 0);
    PostMessageW(tarnwick.Window(), WM_COMMAND, static_cast<WPARAM>(MenuId::mnuFollow), 0);
    Sleep(2000); // connected and following
    const double seconds = quick ? 5 : 60;
    const double alone = CpuOver(tarnwick, seconds);
    Pages pages;
    if (!pages.Open(port, 16))
        return false;
    // Keeps the opening of the streams out of the measured span.
    Sleep(1000);
    const double withPages = CpuOver(tarnwick, seconds);
    Row("16 pages following at 1 s, CPU beyond following alone", withPages - alone, alone,
        "% of a core", "value:1");
    return true;
}

} // namespace

bool MeasurePage(const std::wstring& tarnwickPath, bool quick) {
    WSADATA winsock;
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0)
        return false;
    const u_short port = FreePort();
    RegistrySettingsStore store;
    PageSettings served;
    served.serve = true;
    served.port = port;
    // Stored before Tarnwick starts, so that it comes up with the page served on this port.
    SavePageSettings(store, served);
    bool ok = false;
    {
        StandinProcess standin;
        std::string output;
        Program tarnwick;
        ok = port != 0 && standin.Start("--fly", output) && tarnwick.Start(tarnwickPath) &&
             MeasureLatency(tarnwick, port, quick) && MeasureRequests(tarnwick, port, quick) &&
             MeasureFollowers(tarnwick, port, quick);
    }
    SavePageSettings(store, PageSettings{}); // the page off again, as the other figures have it
    WSACleanup();
    return ok;
}

} // namespace tarnwick
