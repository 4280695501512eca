// One request to the stand-in module: open the block the atom names, carry it out, answer.
#pragma once

#include "tools/standin/standin_options.h"

#include <windows.h>

namespace tarnwick::standin {

// The reply for the registered message. The block is opened for this request only, so that
// nothing holds it once the client has closed its link.
LRESULT ServeRequest(WPARAM atom, StandinOptions& options);

} // namespace tarnwick::standin
