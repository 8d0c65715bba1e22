// Holds the installed backend of the device bridge.
#include "bridge/BridgeBackend.h"

#include <utility>

namespace {

std::unique_ptr<BridgeBackend>& installedBackend() {
    static std::unique_ptr<BridgeBackend> backend;
    return backend;
}

}  // namespace

void BridgeBackend::install(std::unique_ptr<BridgeBackend> backend) {
    installedBackend() = std::move(backend);
}

BridgeBackend* BridgeBackend::installed() { return installedBackend().get(); }
