// The desktop's advertising settings screen: a message box where the user allows or opts out of
// interest-based ads.
#pragma once

#include <optional>

namespace host {

// Shows the current state and asks for the new one: true allows interest-based
// ads, false opts out; nothing when the box was closed or cannot be shown
// (headless runs).
std::optional<bool> askAdsSettingInMessageBox(bool allowedNow);

}  // namespace host
