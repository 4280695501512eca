// The stand-in's command line: any arguments, its numbers and texts and offsets among them.
#include "fuzz/fuzz_input.h"
#include "tools/standin/standin_options.h"

#include <string>
#include <vector>

using namespace tarnwick;
using namespace tarnwick::standin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments split at each 0xFF byte, as a command line's words.
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    StandinOptions options;
    std::string error;
    const bool understood = ParseOptions(arguments, options, error);
    Check(understood == error.empty());
    if (!understood)
        Check(error.rfind("not understood: ", 0) == 0);
    return 0;
}
