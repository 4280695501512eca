// Starting and ending the stand-in module for the Windows tests.
#include "testing/win32/standin_process.h"

namespace tarnwick {

bool StandinProcess::Start(const std::string& arguments, std::string& output) {
    const std::wstring wideArguments(arguments.begin(), arguments.end());
    if (!process_.Start(test::BuildPathToWindows(TARNWICK_STANDIN_EXE), wideArguments, true))
        return false;
    output = process_.ReadLine();
    return output.rfind("TarnwickStandin ready", 0) == 0;
}

} // namespace tarnwick
