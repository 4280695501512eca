// Setting up and reading the probe's log.
#include "app/about/win32/tests/probe.h"

#include <sstream>

namespace tarnwick::test {
namespace {

// Joins the process id, which keeps parallel test processes apart, and a counter shared by all
// stems. In process 4120 the first call with "tarnwick-probe-" gives "tarnwick-probe-4120-1".
std::wstring Unique(const wchar_t* stem) {
    static int serial = 0;
    return std::wstring(stem) + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++serial);
}

// GetTempPathW returns the length without the NUL, and its path ends in a backslash, so callers
// append a name directly.
std::wstring TempFolder() {
    std::wstring path(MAX_PATH + 1, L'\0');
    path.resize(GetTempPathW(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

std::wstring FromUtf8(const std::string& bytes) {
    // UTF-8 never needs fewer bytes than UTF-16 needs units, so one unit per byte is room enough.
    // Empty input converts to 0 units and gives an empty string.
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            static_cast<int>(text.size()))));
    return text;
}

std::string ReadFileBytes(const std::wstring& path) {
    // Sharing write access lets the log be read even while a probe still has it open for
    // appending. A log that does not exist yet reads as empty.
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return {};
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

} // namespace

TestFolder::TestFolder() : path_(TempFolder() + Unique(L"tarnwick-about-")) {
    CreateDirectoryW(path_.c_str(), nullptr);
}

// RemoveDirectoryW removes only empty folders, so files go first and then folders, newest first,
// which takes a nested folder before its parent.
TestFolder::~TestFolder() {
    for (auto file = files_.rbegin(); file != files_.rend(); ++file)
        DeleteFileW(file->c_str());
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
        RemoveDirectoryW(folder->c_str());
    RemoveDirectoryW(path_.c_str());
}

std::wstring TestFolder::MakeFolder(const std::wstring& relative) {
    std::wstring path = path_ + L"\\" + relative;
    // Only a folder made here is recorded for removal; the path is returned either way.
    if (CreateDirectoryW(path.c_str(), nullptr))
        folders_.push_back(path);
    return path;
}

std::wstring TestFolder::Copy(const std::wstring& file, const std::wstring& relative) {
    std::wstring path = path_ + L"\\" + relative;
    // TRUE makes the copy fail if the target exists, so an existing file is neither overwritten
    // nor listed for deletion.
    if (CopyFileW(file.c_str(), path.c_str(), TRUE))
        files_.push_back(path);
    return path;
}

Probe::Probe() : log_(TempFolder() + Unique(L"tarnwick-probe-") + L".log") {
    const std::wstring signalName = Unique(L"TarnwickProbe-");
    // Starts at 0 and counts releases, so a run that ends before the test begins to wait is not
    // lost.
    signal_ = UniqueKernelHandle(CreateSemaphoreW(nullptr, 0, 1000, signalName.c_str()));
    SetEnvironmentVariableW(L"TARNWICK_PROBE_LOG", log_.c_str());
    SetEnvironmentVariableW(L"TARNWICK_PROBE_SIGNAL", signalName.c_str());
}

Probe::~Probe() {
    SetEnvironmentVariableW(L"TARNWICK_PROBE_LOG", nullptr);
    SetEnvironmentVariableW(L"TARNWICK_PROBE_SIGNAL", nullptr);
    DeleteFileW(log_.c_str());
}

std::wstring Probe::ProgramPath() {
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    // Keeps everything up to the last backslash: "C:\build\tests.exe" becomes
    // "C:\build\sysinfo_probe.exe".
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"sysinfo_probe.exe";
}

bool Probe::WaitForRun() {
    return WaitForSingleObject(signal_.Get(), 60000) == WAIT_OBJECT_0;
}

std::vector<Probe::Run> Probe::Runs() const {
    std::wistringstream lines(FromUtf8(ReadFileBytes(log_)));
    std::vector<Run> runs;
    for (std::wstring line; std::getline(lines, line);) {
        const auto first = line.find(L'|');
        // Splits at the first two bars only, so further bars stay in the command line. Without any
        // bar, first + 1 wraps to 0, the second search fails too, and the line is skipped.
        const auto second = line.find(L'|', first + 1);
        if (second == std::wstring::npos)
            continue;
        runs.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                        line.substr(second + 1)});
    }
    return runs;
}

} // namespace tarnwick::test
