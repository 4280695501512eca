// Tarnwick under Wine (or on Windows) beside its floors, each pair measured in the same run and
// interleaved: start-up and working set against the same classic window made by hand (and a bare
// window for reference), a keystroke against the same change made by hand in this process, a
// distance read against the same calls made by hand, follow mode's CPU against the same batches
// made by hand, and the window's answer while a read waits on a stalled module.
//
// Prints one line a figure: name, Tarnwick's value, the floor's, the unit and the target, tab
// separated, for scripts/bench to put in its table.
//
//   tarnwick_bench.exe TARNWICK_EXE CLASSIC_BY_HAND_EXE BARE_WINDOW_EXE [--quick]
//
// It types into Tarnwick and turns its panel and follow mode on and off, and Tarnwick remembers
// all of that: scripts/bench runs it in a Wine prefix of its own, never beside a user's settings.
#include "app/form/main_design.h"
#include "app/form/main_layout.h"
#include "app/form/profile_form.h"
#include "app/simulator/readout_commands.h"
#include "app/win32/main_window.h"
#include "bench/win32/bench_program.h"
#include "bench/win32/bench_rows.h"
#include "bench/win32/page_bench.h"
#include "bench/win32/picture_bench.h"
#include "settings/last_settings.h"
#include "settings/win32/registry_settings_store.h"
#include "simlink/fs_functions.h"
#include "simlink/link_contract.h"
#include "simlink/request_block.h"
#include "simlink/win32/ansi_text.h"
#include "simlink/win32/win_link_port.h"
#include "testing/recording_message_box.h"
#include "testing/win32/standin_process.h"
#include "testing/win32/window_test_support.h"
#include "win32/unique_handle.h"
#include "win32/window_text.h"

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

int Id(ControlId id) {
    return static_cast<int>(id);
}

struct Options {
    std::wstring tarnwick;
    std::wstring byHand;
    std::wstring bare;
    bool quick = false;
};

// The inputs both keystroke windows start from, and that start-up reads: a pilot's last descent.
constexpr int kSpeed = 450;
constexpr int kAltitudeRemaining = 35000 - 3000;
constexpr std::pair<ControlId, const wchar_t*> kInputs[] = {
    {ControlId::txtSpeed, L"450"},
    {ControlId::txtAltitudeNow, L"35000"},
    {ControlId::txtAltitudeTarget, L"3000"},
    {ControlId::txtMilesRemaining, L"100"},
};

// Start-up to shown and idle, and the peak working set then, against the classic window made by
// hand and, for reference, a bare window. The settings are stored, as a returning user's are.
bool MeasureStartUp(const Options& options) {
    RegistrySettingsStore store;
    SaveProfileShown(store, false); // the classic window, which the one by hand is
    for (const auto& [id, text] : kInputs)
        SaveLastSetting(store, StoredKey(*FieldOf(id)), text);
    struct Measured {
        const char* name;
        const std::wstring& path;
        std::vector<double> start, set;
    } programs[] = {{"Tarnwick", options.tarnwick, {}, {}},
                    {"the window by hand", options.byHand, {}, {}},
                    {"the bare window", options.bare, {}, {}}};
    const int count = static_cast<int>(std::size(programs));
    const int runs = options.quick ? 3 : 31;
    for (int run = -1; run < runs; ++run) { // run -1 warms them up
        for (int turn = 0; turn < count; ++turn) {
            // Each goes first, second and last equally often.
            Measured& measured = programs[(turn + run + count) % count];
            Program program;
            const auto time = program.Start(measured.path);
            if (!time) {
                std::fprintf(stderr, "bench: %s did not start\n", measured.name);
                return false;
            }
            if (run < 0)
                continue;
            measured.start.push_back(*time);
            measured.set.push_back(program.PeakWorkingSetMb());
        }
    }
    const Measured& tarnwick = programs[0];
    const Measured& byHand = programs[1];
    const Measured& bare = programs[2];
    Row("start-up to shown and idle", Median(tarnwick.start), Median(byHand.start), "ms",
        "ratio:1.05");
    Row("peak working set", Median(tarnwick.set), Median(byHand.set), "MB", "ratio:1.05");
    Row("start-up, beside a bare window", Median(tarnwick.start), Median(bare.start), "ms", "none");
    Row("peak working set, beside a bare window", Median(tarnwick.set), Median(bare.set), "MB",
        "none");
    return true;
}

// The keystroke's change made by hand: a plain edit box whose change sets the two outputs a
// miles key changes and stores the miles, as a program written for this one window would.
struct ByHand {
    HWND window = nullptr;
    HWND miles = nullptr;
    HWND minutes = nullptr;
    HWND rate = nullptr;
};

void ByHandMilesChanged(const ByHand& byHand) {
    wchar_t miles[32];
    GetWindowTextW(byHand.miles, miles, static_cast<int>(std::size(miles)));
    const double minutes = std::wcstol(miles, nullptr, 10) * 60.0 / kSpeed;
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.1f", minutes);
    SetWindowTextW(byHand.minutes, text);
    // The rate divides by the minutes as shown, rounded to a whole number, half to even.
    const double wholeMinutes = std::nearbyint(std::wcstod(text, nullptr));
    if (wholeMinutes > 0) {
        std::swprintf(text, std::size(text), L"%.1f", kAltitudeRemaining / wholeMinutes);
        SetWindowTextW(byHand.rate, text);
    }
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Tarnwick\\lastsettings", L"milesremaining",
                    REG_SZ, miles, static_cast<DWORD>((std::wcslen(miles) + 1) * sizeof(wchar_t)));
}

LRESULT CALLBACK ByHandProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* byHand = reinterpret_cast<const ByHand*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && byHand != nullptr &&
        reinterpret_cast<HWND>(lParam) == byHand->miles) {
        ByHandMilesChanged(*byHand);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Beside Tarnwick's window, the same size, with the three boxes where Tarnwick has them, in the
// same classes, styles and font.
bool MakeByHand(HWND tarnwick, HFONT font, ByHand& byHand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ByHandProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TarnwickBenchByHand";
    RegisterClassW(&windowClass);
    RECT frame{};
    GetWindowRect(tarnwick, &frame);
    byHand.window =
        CreateWindowExW(0, windowClass.lpszClassName, L"By hand",
                        GetWindowLongW(tarnwick, GWL_STYLE), 500, 0, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (byHand.window == nullptr)
        return false;
    const UINT dpi = GetDpiForWindow(byHand.window);
    const auto box = [&](ControlId id, DWORD role, const wchar_t* text) {
        const PixelRect rect = ControlRect(Design(id), dpi);
        HWND made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text,
                                    WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | role,
                                    rect.left, rect.top, rect.Width(), rect.Height(), byHand.window,
                                    nullptr, windowClass.hInstance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return made;
    };
    byHand.miles = box(ControlId::txtMilesRemaining, WS_TABSTOP, L"100");
    byHand.minutes = box(ControlId::txtMinutesRemaining, WS_DISABLED, L"13.3");
    byHand.rate = box(ControlId::txtReqDescentRate, WS_DISABLED, L"2461.5");
    SetWindowLongPtrW(byHand.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&byHand));
    ShowWindow(byHand.window, SW_SHOWNOACTIVATE);
    UpdateWindow(byHand.window);
    return byHand.miles != nullptr && byHand.minutes != nullptr && byHand.rate != nullptr;
}

// One keystroke into the miles box of Tarnwick's own window, made in this process as the program
// makes it and over the registry, until the outputs are painted; against the same change made by
// hand. Both in this thread, as a user's key arrives: no other process's send in between. Each
// types a digit and takes it back again.
bool MeasureKeystroke(const Options& options) {
    RegistrySettingsStore store;
    SaveProfileShown(store, false); // the classic design
    MainWindow tarnwick(store, L'.');
    if (!tarnwick.Create(GetModuleHandleW(nullptr)))
        return false;
    tarnwick.Show(SW_SHOWNORMAL);
    HWND window = tarnwick.Handle();
    const auto box = [window](ControlId id) { return GetDlgItem(window, Id(id)); };
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(box(ControlId::txtMilesRemaining), WM_GETFONT, 0, 0));
    ByHand byHand;
    if (!MakeByHand(window, font, byHand)) {
        std::fprintf(stderr, "bench: the window by hand could not be made\n");
        return false;
    }
    for (const auto& [id, text] : kInputs)
        SendMessageW(box(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    HWND miles = box(ControlId::txtMilesRemaining);
    SendMessageW(miles, EM_SETSEL, 3, 3);
    SendMessageW(byHand.miles, EM_SETSEL, 3, 3);
    test::Pump(window);

    const auto type = [](HWND box, HWND window, wchar_t key) {
        const double started = NowMs();
        SendMessageW(box, WM_CHAR, key, 1);
        UpdateWindow(window);
        const double typed = NowMs();
        test::Pump(window);
        return (typed - started) * 1000.0;
    };
    std::vector<double> keyTarnwick, keyByHand;
    const int keys = options.quick ? 20 : 400;
    bool same = true;
    for (int key = 0; key < keys; ++key) {
        const wchar_t typed = key % 2 == 0 ? L'5' : L'\b';
        keyTarnwick.push_back(type(miles, window, typed));
        keyByHand.push_back(type(byHand.miles, byHand.window, typed));
        // The floor shows what Tarnwick shows, or it would be the floor of another change.
        same = same &&
               WindowText(box(ControlId::txtMinutesRemaining)) == WindowText(byHand.minutes) &&
               WindowText(box(ControlId::txtReqDescentRate)) == WindowText(byHand.rate);
    }
    const std::wstring minutes = WindowText(box(ControlId::txtMinutesRemaining));
    DestroyWindow(byHand.window);
    if (minutes != L"13.3" || !same) {
        std::fprintf(stderr, "bench: the keystrokes left \"%ls\" minutes%s\n", minutes.c_str(),
                     same ? "" : ", and the window by hand showed other figures");
        return false;
    }
    Row("keystroke until the outputs show", Median(keyTarnwick), Median(keyByHand), "us",
        "ratio:1.2");
    return true;
}

// A two-byte value a batch writes, as the version exchange does.
struct RawWrite {
    std::int32_t offset;
    const std::uint16_t* value;
};

// The client side of the link, done by hand with the same calls: opening it with its version
// exchange and the sleep that follows, batches of reads, and closing it.
class RawLink {
public:
    ~RawLink() { Close(); }

    bool Open() {
        window_ = FindWindowExA(nullptr, nullptr, link::kModuleClass, nullptr);
        message_ = RegisterWindowMessageA(link::kMessageName);
        char name[64];
        std::snprintf(name, sizeof name, "FSASMLIB:IPC:%lX:2", GetCurrentProcessId());
        atom_ = GlobalAddAtomA(name);
        mapping_ = UniqueKernelHandle(CreateFileMappingA(
            INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, link::kBlockSize, name));
        if (window_ == nullptr || atom_ == 0 || !mapping_)
            return false;
        view_ = UniqueMappedView(MapViewOfFile(mapping_.Get(), FILE_MAP_WRITE, 0, 0, 0));
        if (!view_)
            return false;
        const link::SimOffset versions[] = {link::kModuleVersion, link::kSimVersion};
        std::uint32_t values[2] = {};
        const std::uint16_t clientVersion = 0;
        const bool exchanged = Exchange(versions, std::as_writable_bytes(std::span(values)),
                                        {link::kClientVersion.offset, &clientVersion});
        Sleep(link::kVersionSleepMs);
        return exchanged && values[0] >= link::kMinModuleVersion &&
               values[1] >> 16 == link::kSimVersionTag;
    }

    void Close() {
        if (atom_ != 0)
            GlobalDeleteAtom(atom_);
        atom_ = 0;
        view_.Reset();
        mapping_.Reset();
    }

    // The records for `reads` (and a two-byte write), sent, and each read's data copied out.
    bool Exchange(std::span<const link::SimOffset> reads, std::span<std::byte> data,
                  RawWrite write = {0, nullptr}) {
        auto* block = static_cast<std::byte*>(view_.Get());
        std::size_t at = 0;
        const auto put = [&](std::uint32_t id, std::int32_t offset, std::int32_t size) {
            const std::uint32_t header[] = {id, static_cast<std::uint32_t>(offset),
                                            static_cast<std::uint32_t>(size), 1};
            const std::size_t headerSize = id == kReadRecordId ? kReadHeaderSize : kWriteHeaderSize;
            std::memcpy(block + at, header, headerSize);
            at += headerSize;
        };
        for (const link::SimOffset& read : reads) {
            put(kReadRecordId, read.offset, read.size);
            std::memset(block + at, 0, static_cast<std::size_t>(read.size));
            at += static_cast<std::size_t>(read.size);
        }
        if (write.value != nullptr) {
            put(kWriteRecordId, write.offset, 2);
            std::memcpy(block + at, write.value, 2);
            at += 2;
        }
        std::memset(block + at, 0, kTerminatorSize);
        DWORD_PTR reply = 0;
        if (SendMessageTimeoutA(window_, message_, atom_, 0, SMTO_BLOCK, link::kSendTimeoutMs,
                                &reply) == 0 ||
            reply != link::kReplyProcessed)
            return false;
        at = 0;
        std::size_t out = 0;
        for (const link::SimOffset& read : reads) {
            std::memcpy(data.data() + out, block + at + kReadHeaderSize,
                        static_cast<std::size_t>(read.size));
            at += kReadHeaderSize + static_cast<std::size_t>(read.size);
            out += static_cast<std::size_t>(read.size);
        }
        return true;
    }

private:
    HWND window_ = nullptr;
    UINT message_ = 0;
    UniqueKernelHandle mapping_;
    UniqueMappedView view_;
    ATOM atom_ = 0;
};

// The distance button's read on Tarnwick's link, as its link thread runs it, against the same
// calls made by hand: each read opens a link afresh, versions and their sleep included.
bool MeasureRead(const Options& options) {
    StandinProcess standin;
    std::string output;
    if (!standin.Start("--text=0x0C29:42.5", output)) {
        std::fprintf(stderr, "bench: the stand-in did not start: %s\n", output.c_str());
        return false;
    }
    WinLinkPort port;
    RecordingMessageBox boxes;
    FSFunctions sim(port, boxes, AnsiText);
    RawLink raw;
    const link::SimOffset distance[] = {link::kDme1Distance};
    std::byte data[5] = {};
    std::wstring miles;
    const auto assign = [&miles](const BoxText& box) { miles = box.text; };
    std::vector<double> readTarnwick, readRaw;
    const int reads = options.quick ? 5 : 41;
    for (int read = 0; read < reads; ++read) {
        double started = NowMs();
        ReadDistance(sim, DistanceOption::optDistDME1, L'.', assign);
        readTarnwick.push_back(NowMs() - started);
        started = NowMs();
        raw.Close();
        if (!raw.Open() || !raw.Exchange(distance, data))
            return false;
        readRaw.push_back(NowMs() - started);
    }
    if (miles != L"43" || !boxes.texts.empty() || std::memcmp(data, "42.5", 4) != 0) {
        std::fprintf(stderr, "bench: the read gave \"%ls\"\n", miles.c_str());
        return false;
    }
    Row("one distance read", Median(readTarnwick), Median(readRaw), "ms", "ratio:1.02");
    return true;
}

// The distance button's read as a user sees it, in Tarnwick.exe watched from this process: from
// the click until the read buttons are back, against the same calls made by hand here.
bool MeasureReadAsSeen(const Options& options) {
    StandinProcess standin;
    std::string output;
    if (!standin.Start("--text=0x0C29:42.5", output))
        return false;
    Program tarnwick;
    if (!tarnwick.Start(options.tarnwick))
        return false;
    SendMessageW(tarnwick.Control(Id(ControlId::optDistDME1)), BM_CLICK, 0, 0);
    HWND button = tarnwick.Control(Id(ControlId::btnReadFSDistance));
    // Until `done` holds, for ten seconds at most; looked at each millisecond, so that the
    // looking costs the two programs and the server between them next to nothing.
    const auto waitFor = [](auto done) {
        for (const double started = NowMs(); !done();) {
            if (NowMs() - started > 10000)
                return false;
            Sleep(1);
        }
        return true;
    };
    RawLink raw;
    const link::SimOffset distance[] = {link::kDme1Distance};
    std::byte data[5] = {};
    std::vector<double> readTarnwick, readRaw;
    const int reads = options.quick ? 5 : 41;
    for (int read = 0; read <= reads; ++read) {
        double started = NowMs();
        PostMessageW(button, BM_CLICK, 0, 0);
        if (!waitFor([&] { return !IsWindowEnabled(button); }) ||
            !waitFor([&] { return IsWindowEnabled(button) != FALSE; })) {
            std::fprintf(stderr, "bench: the read from outside did not end\n");
            return false;
        }
        if (read > 0) // the first starts the link's thread: once a run, not a read's cost
            readTarnwick.push_back(NowMs() - started);
        started = NowMs();
        raw.Close();
        if (!raw.Open() || !raw.Exchange(distance, data))
            return false;
        if (read > 0)
            readRaw.push_back(NowMs() - started);
    }
    // Another process's box is asked for its text: GetWindowText would not.
    wchar_t miles[16] = {};
    SendMessageW(tarnwick.Control(Id(ControlId::txtMilesRemaining)), WM_GETTEXT, 16,
                 reinterpret_cast<LPARAM>(miles));
    if (std::wstring(miles) != L"43") {
        std::fprintf(stderr, "bench: the read from outside gave \"%ls\"\n", miles);
        return false;
    }
    Row("one distance read, click until the buttons are back", Median(readTarnwick),
        Median(readRaw), "ms", "ratio:1.05");
    return true;
}

// The CPU Tarnwick spends following a flying stand-in once a second, against the same batch of
// reads done by hand once a second, over the same minute.
bool MeasureFollow(const Options& options) {
    StandinProcess standin;
    std::string output;
    if (!standin.Start("--fly", output))
        return false;
    Program tarnwick;
    if (!tarnwick.Start(options.tarnwick))
        return false;
    SendMessageW(tarnwick.Control(Id(ControlId::optDistDME1)), BM_CLICK, 0, 0);
    SendMessageW(tarnwick.Control(Id(ControlId::optDME1)), BM_CLICK, 0, 0);
    PostMessageW(tarnwick.Window(), WM_COMMAND, static_cast<WPARAM>(MenuId::mnuFollow), 0);
    Sleep(2000); // connected and following

    const link::SimOffset batch[] = {link::kDme1Speed, link::kAltitude, link::kDme1Distance,
                                     link::kGroundSpeed, link::kVerticalSpeed};
    const double seconds = options.quick ? 5 : 60;
    double rawCpuMs = 0;
    bool rawOk = true;
    std::thread byHand([&] {
        RawLink raw;
        rawOk = raw.Open();
        std::byte data[32];
        const auto threadCpu = [] {
            FILETIME created, exited, kernel, user;
            GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
            return CpuMs(kernel, user);
        };
        const double cpuBefore = threadCpu();
        const double started = NowMs();
        for (int second = 0; rawOk && second < static_cast<int>(seconds); ++second) {
            rawOk = raw.Exchange(batch, data);
            const double next = started + 1000.0 * (second + 1);
            Sleep(static_cast<DWORD>(std::max(0.0, next - NowMs())));
        }
        rawCpuMs = threadCpu() - cpuBefore;
    });
    const double cpuBefore = tarnwick.CpuMs();
    const double started = NowMs();
    byHand.join();
    const double elapsed = NowMs() - started;
    const double tarnwickCpuMs = tarnwick.CpuMs() - cpuBefore;
    if (!rawOk)
        return false;
    Row("follow mode at 1 s, CPU", 100.0 * tarnwickCpuMs / elapsed, 100.0 * rawCpuMs / elapsed,
        "% of a core", "value:0.5");
    return true;
}

// The longest a message waits for Tarnwick's window while a read waits on a module that takes
// its time over every request, against the same messages to a bare window.
bool MeasureAnswer(const Options& options) {
    const int stallMs = options.quick ? 300 : 1500;
    StandinProcess standin;
    std::string output;
    if (!standin.Start("--stall-ms=" + std::to_string(stallMs), output))
        return false;
    Program tarnwick, bare;
    if (!tarnwick.Start(options.tarnwick) || !bare.Start(options.bare))
        return false;
    SendMessageW(tarnwick.Control(Id(ControlId::optDistDME1)), BM_CLICK, 0, 0);
    HWND button = tarnwick.Control(Id(ControlId::btnReadFSDistance));
    PostMessageW(button, BM_CLICK, 0, 0);
    const auto answer = [](HWND window) {
        const double started = NowMs();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
        return NowMs() - started;
    };
    double longestTarnwick = 0, longestBare = 0;
    bool sawWaiting = false;
    const double started = NowMs();
    // Until the read is done and its button is back, for a stalled connect and read at most.
    while (NowMs() - started < 4.0 * stallMs + 2000) {
        longestTarnwick = std::max(longestTarnwick, answer(tarnwick.Window()));
        longestBare = std::max(longestBare, answer(bare.Window()));
        const bool waiting = !IsWindowEnabled(button);
        sawWaiting = sawWaiting || waiting;
        if (sawWaiting && !waiting)
            break;
    }
    if (!sawWaiting || !IsWindowEnabled(button)) {
        std::fprintf(stderr, "bench: the stalled read did not %s\n", sawWaiting ? "end" : "start");
        return false;
    }
    Row("longest answer while a read waits", longestTarnwick, longestBare, "ms", "value:50");
    return true;
}

} // namespace
} // namespace tarnwick

int wmain(int argc, wchar_t** argv) {
    tarnwick::Options options;
    std::vector<std::wstring> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"--quick") == 0)
            options.quick = true;
        else
            paths.emplace_back(argv[i]);
    }
    if (paths.size() != 3) {
        std::fprintf(stderr, "usage: tarnwick_bench TARNWICK_EXE CLASSIC_BY_HAND_EXE "
                             "BARE_WINDOW_EXE [--quick]\n");
        return 2;
    }
    options.tarnwick = paths[0];
    options.byHand = paths[1];
    options.bare = paths[2];
    // As Tarnwick's own start does: the window made here is to have the same controls.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const bool ok = tarnwick::MeasureStartUp(options) && tarnwick::MeasureKeystroke(options) &&
                    tarnwick::MeasureRead(options) && tarnwick::MeasureReadAsSeen(options) &&
                    tarnwick::MeasureFollow(options) && tarnwick::MeasureAnswer(options) &&
                    tarnwick::MeasurePicture(options.quick) &&
                    tarnwick::MeasurePlanKeystroke(options.quick) &&
                    tarnwick::MeasurePage(options.tarnwick, options.quick);
    return ok ? 0 : 1;
}
