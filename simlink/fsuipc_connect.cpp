// The connect step: close, open afresh, and say so when the open fails.
#include "simlink/fsuipc_connect.h"

namespace tarnwick {

void ConnectToSim(Fsuipc& link, General& general, MessageBoxPort& messages) {
    link.CloseLink();
    if (!link.OpenLink(0, general.LastConnectResult))
        messages.Show(FailureText(kConnectFailedPrefix, general.LastConnectResult));
}

} // namespace tarnwick
