// A device bridge for the consent tests: a country code and an ad setting the test changes, and the
// consent calls it received.
#pragma once

#include <string>

#include "bridge/BridgeBackend.h"

struct DeviceState {
    std::string country;
    bool adsAllowed = false;
    int getAdidCalls = 0;
    int openSettingViewCalls = 0;
};

class FakeDevice : public BridgeBackend {
public:
    explicit FakeDevice(DeviceState& state) : state_(state) {}

    void initCommunicator() override {}
    void goUrlLink(const std::string&) override {}
    std::string getCountryCode() override { return state_.country; }
    void killApp() override {}
    void callAnalyticsEvent(const std::string&, const std::string&, const std::string&) override {}
    void checkAllPermission() override {}
    void captureSaveGallery(const std::string&) override {}
    void captureShare(const std::string&) override {}
    void reconnect() override {}
    std::string getPrivacyCountryCode() override { return state_.country; }
    bool isAdid() override { return state_.adsAllowed; }
    void getAdid() override { ++state_.getAdidCalls; }
    void openSettingView() override { ++state_.openSettingViewCalls; }

private:
    DeviceState& state_;
};
