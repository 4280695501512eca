// The stand-in module as a separate process for a test: started with its options, waited for
// until its window is up, and ended when the test is done with it.
#pragma once

#include "simlink/win32/kernel_handles.h"

#include <string>

namespace tarnwick {

class StandinProcess {
public:
    StandinProcess() = default;
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;
    ~StandinProcess() { Stop(); }

    // Starts the stand-in and waits for its ready line; false when it ends without one, with
    // what it printed in `output`.
    bool Start(const std::string& arguments, std::string& output);
    void Stop();

private:
    UniqueKernelHandle process_;
};

} // namespace tarnwick
