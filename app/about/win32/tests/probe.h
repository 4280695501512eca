// The tests' side of sysinfo_probe.exe: where it logs, and a wait until it has run.
#pragma once

#include "win32/unique_handle.h"

#include <windows.h>

#include <string>
#include <vector>

namespace tarnwick::test {

class Probe {
public:
    // A fresh log and signal for this test; programs started from now on inherit them.
    Probe();
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // sysinfo_probe.exe, which the build puts beside the test program.
    static std::wstring ProgramPath();

    // Waits until the probe has run once more. The limit only keeps a broken test from hanging.
    bool WaitForRun();

    struct Run {
        std::wstring program;
        std::wstring show;
        std::wstring commandLine;
    };
    std::vector<Run> Runs() const;

    const std::wstring& LogPath() const { return log_; }

private:
    std::wstring log_;
    UniqueKernelHandle signal_;
};

// A fresh folder in the temporary folder for one test, removed with everything put in it.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    // Makes the folder `relative` inside this one (its parents must exist).
    std::wstring MakeFolder(const std::wstring& relative);
    // Copies `file` to `relative`; returns the copy's full path.
    std::wstring Copy(const std::wstring& file, const std::wstring& relative);

private:
    std::wstring path_;
    std::vector<std::wstring> folders_;
    std::vector<std::wstring> files_;
};

} // namespace tarnwick::test
