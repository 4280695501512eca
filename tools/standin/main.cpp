// The stand-in simulator module: a program in the simulator-side module's place, for the link's
// tests and for trying the read buttons without a simulator.
#include "tools/standin/module_facts.h"
#include "tools/standin/standin_options.h"
#include "tools/standin/standin_window.h"
#include "win32/message_loop.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tarnwick;

// Another program holding a client's block name: that client can then not create its block.
UniqueKernelHandle TakeBlockName(std::uint32_t processId) {
    const std::string name = standin::BlockNameOf(processId);
    return UniqueKernelHandle(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                 standin::kBlockSize, name.c_str()));
}

} // namespace

int main(int argc, char** argv) {
    standin::StandinOptions options;
    std::string error;
    if (!standin::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), standin::kUsage);
        return 2;
    }
    UniqueKernelHandle takenName;
    if (options.takeBlockOf) {
        takenName = TakeBlockName(*options.takeBlockOf);
        if (!takenName) {
            std::fprintf(stderr, "cannot create the block name of process %u\n",
                         static_cast<unsigned>(*options.takeBlockOf));
            return 1;
        }
    }
    standin::StandinWindow window(options);
    if (!window.Create(GetModuleHandleW(nullptr))) {
        std::fprintf(stderr, "cannot create the %s window\n", options.windowClass.c_str());
        return 1;
    }
    // Whoever started the stand-in waits for this line before talking to it.
    std::printf("TarnwickStandin ready: %s\n", options.windowClass.c_str());
    std::fflush(stdout);
    // Through the dialog manager, so that Tab moves between the value boxes.
    return RunMessageLoop(window.Handle());
}
