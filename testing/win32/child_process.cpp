// Starting, reading and ending a test's child processes.
#include "testing/win32/child_process.h"

#include <vector>

namespace tarnwick::test {

// Runs one child at a time: Start ends the previous one, opens a pipe if output is wanted and
// launches the program, after which the other methods work on the kept process and pipe handles.
// The process handle outlives the program, so its exit code can still be read after it ends or is
// killed.
bool ChildProcess::Start(const std::wstring& path, const std::wstring& arguments,
                         bool captureOutput) {
    Kill();
    output_.Reset();
    UniqueKernelHandle writer;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (captureOutput) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
            return false;
        output_ = UniqueKernelHandle(readEnd);
        writer = UniqueKernelHandle(writeEnd);
        // Both ends were created inheritable; the child needs only the writing one, so the reading
        // end is taken back.
        SetHandleInformation(output_.Get(), HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writer.Get();
        startup.hStdError = writer.Get();
    }
    std::wstring command = L"\"" + path + L"\"";
    if (!arguments.empty())
        command += L" " + arguments;
    // CreateProcessW may write into its command line, so it gets a mutable copy with its own NUL.
    std::vector<wchar_t> commandLine(command.begin(), command.end());
    commandLine.push_back(L'\0');
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, captureOutput, 0,
                        nullptr, nullptr, &startup, &started))
        return false;
    process_ = UniqueKernelHandle(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    id_ = started.dwProcessId;
    return true; // `writer` goes now, so that a read ends when the program does
}

// Bytes are read only once the pipe holds them, so that a program that never prints fails the
// test after `timeoutMs` instead of hanging it.
std::string ChildProcess::ReadLine(DWORD timeoutMs) {
    std::string line;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (output_) {
        DWORD waiting = 0;
        if (!PeekNamedPipe(output_.Get(), nullptr, 0, nullptr, &waiting, nullptr))
            break; // the program has ended and everything it wrote has been read
        if (waiting == 0) {
            // The deadline counts only while the pipe is empty; bytes already waiting are still
            // read.
            if (GetTickCount64() >= deadline)
                break;
            Sleep(5);
            continue;
        }
        char c = 0;
        DWORD count = 0;
        // One byte at a time, so text after the break stays for the next call. The line feed is
        // dropped but a carriage return before it is kept.
        if (!ReadFile(output_.Get(), &c, 1, &count, nullptr) || count != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

void ChildProcess::WaitUntilIdle() const {
    if (process_)
        WaitForInputIdle(process_.Get(), 30000);
}

// No process and a timeout give the same empty result.
std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeoutMs) const {
    if (!process_ || WaitForSingleObject(process_.Get(), timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

void ChildProcess::Kill(UINT exitCode) {
    if (!process_)
        return;
    if (!WaitForExit(0)) {
        TerminateProcess(process_.Get(), exitCode);
        // TerminateProcess only starts the ending; this wait makes sure the program is gone on
        // return.
        WaitForSingleObject(process_.Get(), INFINITE);
    }
}

std::wstring TestProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    // If the name could not be read, the path is empty, npos + 1 wraps to 0 and the result is
    // empty.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring BuildPathToWindows(const char* path) {
    std::wstring windows;
    for (const char* c = path; *c != '\0'; ++c)
        windows.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*c)));
    // "/tmp/a.exe" has become "\tmp\a.exe" by now and gets its drive here: "Z:\tmp\a.exe". A
    // relative path gets none.
    if (!windows.empty() && windows[0] == L'\\')
        windows = L"Z:" + windows;
    return windows;
}

} // namespace tarnwick::test
