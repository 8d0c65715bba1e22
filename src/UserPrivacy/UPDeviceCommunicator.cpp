// Forwards the consent module's device calls to the installed backend.
#include "UserPrivacy/UPDeviceCommunicator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "bridge/BridgeBackend.h"

namespace {

// Answers the consent module's device questions by passing each call to the backend installed at
// that moment, with a harmless result when there is none. Only isCountry() works without a
// backend, from this fixed list.
constexpr std::array<std::string_view, 28> kConsentCountries = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "AE"};

}  // namespace

std::string UPDeviceCommunicator::getCountry() {
    BridgeBackend* backend = BridgeBackend::installed();
    return backend != nullptr ? backend->getPrivacyCountryCode() : std::string();
}

// The comparison is exact, so "de" does not match "DE". Keep the array size equal to the number of
// codes: surplus elements would be empty, and the "" from getCountry() would then count as a
// match.
bool UPDeviceCommunicator::isCountry(const std::string& code) {
    return std::find(kConsentCountries.begin(), kConsentCountries.end(), code) != kConsentCountries.end();
}

bool UPDeviceCommunicator::isADID() {
    BridgeBackend* backend = BridgeBackend::installed();
    return backend != nullptr && backend->isAdid();
}

void UPDeviceCommunicator::getADID() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->getAdid();
}

void UPDeviceCommunicator::openSettingView() {
    if (BridgeBackend* backend = BridgeBackend::installed()) backend->openSettingView();
}
