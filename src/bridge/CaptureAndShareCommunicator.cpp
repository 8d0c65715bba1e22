// Forwards the gallery and share calls to the installed backend.
#include "bridge/CaptureAndShareCommunicator.h"

#include "bridge/BridgeBackend.h"

// Looks up the backend anew on each call, so installing or removing one takes effect from the next
// call.
void CaptureAndShareCommunicator::checkAllPermission() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->checkAllPermission();
}

void CaptureAndShareCommunicator::captureSaveGallery(const char* path) {
    BridgeBackend* backend = BridgeBackend::installed();
    // Null has to stop here, before the path is converted to the backend's std::string parameter.
    if (backend == nullptr || path == nullptr) return;
    backend->captureSaveGallery(path);
}

void CaptureAndShareCommunicator::captureShare(const char* path) {
    BridgeBackend* backend = BridgeBackend::installed();
    if (backend == nullptr || path == nullptr) return;
    backend->captureShare(path);
}
