// The stand-in module as a separate process for a test: started with its options, waited for
// until its window is up, and ended when the test is done with it.
#pragma once

#include "testing/win32/child_process.h"

#include <string>

namespace tarnwick {

class StandinProcess {
public:
    // Starts the stand-in and waits for its ready line; false when it ends without one, with
    // what it printed in `output`.
    bool Start(const std::string& arguments, std::string& output);
    void Stop() { process_.Kill(0); }
    DWORD Id() const { return process_.Id(); }

private:
    test::ChildProcess process_;
};

} // namespace tarnwick
