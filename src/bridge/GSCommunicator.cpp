// Forwards the game-services sign-in to the installed backend.
#include "bridge/GSCommunicator.h"

#include "bridge/BridgeBackend.h"

void GSCommunicator::reconnect() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->reconnect();
}
