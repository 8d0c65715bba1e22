// Forwards the device calls to the installed backend.
#include "bridge/DeviceCommunicator.h"

#include "bridge/BridgeBackend.h"
#include "bridge/PageAddressUtil.h"

// Relays device calls to whichever backend is installed at that moment, dropping them when there
// is none.
void DeviceCommunicator::initCommunicator() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->initCommunicator();
}

void DeviceCommunicator::goUrlLink(const char* url) {
    BridgeBackend* backend = BridgeBackend::installed();
    if (backend == nullptr || url == nullptr) return;
    backend->goUrlLink(url);
}

// The temporary string lives until the full expression ends, so the pointer stays valid throughout
// goUrlLink().
void DeviceCommunicator::goMarket() { goUrlLink(PageAddressUtil::storePage().c_str()); }

std::string DeviceCommunicator::getCountryCode() {
    BridgeBackend* backend = BridgeBackend::installed();
    // An empty result can mean either no backend or a host without an answer.
    return backend != nullptr ? backend->getCountryCode() : std::string();
}

void DeviceCommunicator::killApp() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->killApp();
}
