// General: what the last connect step reported, kept for whoever asks after it.
#pragma once

#include "simlink/link_result.h"

namespace tarnwick {

struct General {
    LinkResult LastConnectResult = LinkResult::Okay;
};

} // namespace tarnwick
