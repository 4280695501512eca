// The connect step every read starts with: a fresh link, or the user told why there is none.
#pragma once

#include "base/message_box.h"
#include "simlink/fsuipc.h"
#include "simlink/general.h"

namespace tarnwick {

inline constexpr wchar_t kConnectFailedPrefix[] = L"Can't connect to Flight Simulator: ";

// Closes whatever an earlier connect left open and opens the link to any simulator. Afterwards
// the link is open, or general.LastConnectResult says why not and the user has been shown it.
void ConnectToSim(Fsuipc& link, General& general, MessageBoxPort& messages);

} // namespace tarnwick
