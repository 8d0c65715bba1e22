// How a consent flow ended, as handed to the flow's ended callback.
#pragma once

enum UPResultType : int {
    // The flow ended before on this device and no newer policy came; nothing was shown.
    UP_CHECKED_BEFORE = 0,
    // Consent is not required for this device; nothing was shown.
    UP_NOT_REQUIRED = 1,
    // The user agreed, and interest-based ads are allowed on the device.
    UP_AGREED = 2,
    // The user disagreed, and interest-based ads are opted out on the device.
    UP_DISAGREED = 3,
};
