// A program a test starts as a process of its own: started, waited for, read from and ended,
// with its handles owned throughout.
#pragma once

#include "win32/unique_handle.h"

#include <windows.h>

#include <optional>
#include <string>

namespace tarnwick::test {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // A process still running when the test is done with it is ended.
    ~ChildProcess() { Kill(); }

    // Starts exactly the program at `path`, with `arguments` after its quoted name. With
    // `captureOutput` its standard output and error come through a pipe that ReadLine reads.
    bool Start(const std::wstring& path, const std::wstring& arguments = L"",
               bool captureOutput = false);

    // What the program printed up to the next line break, or up to its end, or whatever came
    // within `timeoutMs`.
    std::string ReadLine(DWORD timeoutMs = 20000);
    // Until the program waits for input (its first window exists from then on), half a minute
    // at most.
    void WaitUntilIdle() const;
    // Its exit code once it has ended, or nothing when it still runs after `timeoutMs`.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = 30000) const;
    bool Running() const { return process_ && !WaitForExit(0); }
    // Ends it, if it runs, and waits until it has.
    void Kill(UINT exitCode = 99);

    DWORD Id() const { return id_; }

private:
    UniqueKernelHandle process_;
    UniqueKernelHandle output_;
    DWORD id_ = 0;
};

// The folder the running test program lies in, with a trailing backslash.
std::wstring TestProgramFolder();

// A path the build gave as a Unix path, as Windows code under Wine names it (Wine's Z: drive is
// the Unix root); a Windows path is returned as it is.
std::wstring BuildPathToWindows(const char* path);

} // namespace tarnwick::test
