// Forwards analytics events to the installed backend.
#include "bridge/AnalyticsCommunicator.h"

#include "bridge/BridgeBackend.h"

// Passes an event on only when all three texts are present, because the backend takes std::string,
// which cannot be built from null.
void AnalyticsCommunicator::callAnalyticsEvent(const char* category, const char* action, const char* label) {
    BridgeBackend* backend = BridgeBackend::installed();
    if (backend == nullptr || category == nullptr || action == nullptr || label == nullptr) return;
    backend->callAnalyticsEvent(category, action, label);
}
