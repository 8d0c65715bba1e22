// The ads setting's message box.
#include "desktop/AdsSettingDialog.h"

#include <string>

#include "engine/platform/MessageBox.h"

namespace host {

std::optional<bool> askAdsSettingInMessageBox(bool allowedNow) {
    const std::string message =
        std::string("Interest-based ads with the advertising id are ") + (allowedNow ? "allowed" : "opted out") +
        " on this computer.\n\nLunadex's consent popups wait until this setting matches your answer: "
        "allow them after agreeing, opt out after disagreeing.";
    // Return keeps the current state.
    const std::optional<int> pressed = engine::MessageBox::show(
        "Ads settings", message, {"Opt out of interest-based ads", "Allow interest-based ads"}, allowedNow ? 1 : 0);
    if (!pressed) return std::nullopt;
    return *pressed == 1;
}

}  // namespace host
