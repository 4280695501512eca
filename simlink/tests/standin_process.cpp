// Starting and ending the stand-in module for the Windows tests.
#include "simlink/tests/standin_process.h"

#include <windows.h>

#include <vector>

namespace tarnwick {

namespace {

// The build gives a Unix path under Wine; Wine's Z: drive is the Unix root.
std::string StandinPath() {
    std::string path = TARNWICK_STANDIN_EXE;
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// Everything up to the first line break, or to the end of the output.
std::string ReadLine(HANDLE pipe) {
    std::string line;
    char c = 0;
    DWORD count = 0;
    while (ReadFile(pipe, &c, 1, &count, nullptr) && count == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace

bool StandinProcess::Start(const std::string& arguments, std::string& output) {
    Stop();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return false;
    const UniqueKernelHandle reader(readEnd);
    UniqueKernelHandle writer(writeEnd);
    SetHandleInformation(reader.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writer.Get();
    startup.hStdError = writer.Get();
    const std::string path = StandinPath();
    std::string command = "\"" + path + "\" " + arguments;
    std::vector<char> commandLine(command.begin(), command.end());
    commandLine.push_back('\0');
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &started))
        return false;
    process_ = UniqueKernelHandle(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    writer.Reset(); // so that the read ends when the stand-in does
    output = ReadLine(reader.Get());
    return output.rfind("TarnwickStandin ready", 0) == 0;
}

void StandinProcess::Stop() {
    if (!process_)
        return;
    TerminateProcess(process_.Get(), 0);
    WaitForSingleObject(process_.Get(), INFINITE);
    process_.Reset();
}

} // namespace tarnwick
