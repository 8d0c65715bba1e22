// Device calls of the application: start-up handshake, outside pages, the country code and quitting.
#pragma once

#include <string>

// Class-level operations over the installed BridgeBackend. Without a backend,
// or with a null text, a call does nothing and getCountryCode() gives "".
class DeviceCommunicator {
public:
    DeviceCommunicator() = delete;

    static void initCommunicator();
    static void goUrlLink(const char* url);
    // Opens this application's store page.
    static void goMarket();
    // Two upper-case letters ("KR", "JP"), or "" when the host cannot answer.
    static std::string getCountryCode();
    static void killApp();
};
