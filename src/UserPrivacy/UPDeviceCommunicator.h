// The consent module's device calls: the device country, the advertising setting and its settings screen.
#pragma once

#include <string>

// Class-level operations over the installed BridgeBackend. Without a backend a
// call does nothing, getCountry() gives "" and isADID() false.
class UPDeviceCommunicator {
public:
    UPDeviceCommunicator() = delete;

    // The device's country as two upper-case letters, or "".
    static std::string getCountry();
    // True when `code` is one of the fixed consent countries (exact, upper-case comparison), used when the
    // policy server gives no usable answer.
    static bool isCountry(const std::string& code);
    // True when the device allows interest-based advertising with its advertising id (not opted out).
    static bool isADID();
    // Has the device fetch the advertising id and its opt-out state again, so that a later isADID()
    // reports a changed setting.
    static void getADID();
    // Opens the device's advertising settings.
    static void openSettingView();
};
