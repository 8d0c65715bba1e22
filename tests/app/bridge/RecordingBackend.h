// A bridge backend that records the operations it receives, for the communicators' tests.
#pragma once

#include <string>
#include <vector>

#include "bridge/BridgeBackend.h"

// Takes the place of the platform side of the bridge in tests. Recorded operations append one
// string, the operation's name followed by its arguments, to a vector the test owns, so order and
// content can be checked by comparing plain strings. Both country code getters answer with the
// value given at construction.
class RecordingBackend : public BridgeBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& calls, std::string countryCode = "")
        : calls_(calls), countryCode_(std::move(countryCode)) {}

    void initCommunicator() override { calls_.push_back("initCommunicator"); }
    void goUrlLink(const std::string& url) override { calls_.push_back("goUrlLink " + url); }
    std::string getCountryCode() override {
        calls_.push_back("getCountryCode");
        return countryCode_;
    }
    void killApp() override { calls_.push_back("killApp"); }
    // The three parts are joined by bars, as in "callAnalyticsEvent Game Data|Complete|Capture
    // Save".
    void callAnalyticsEvent(const std::string& category, const std::string& action,
                            const std::string& label) override {
        calls_.push_back("callAnalyticsEvent " + category + "|" + action + "|" + label);
    }
    void checkAllPermission() override { calls_.push_back("checkAllPermission"); }
    void captureSaveGallery(const std::string& path) override {
        calls_.push_back("captureSaveGallery " + path);
    }
    void captureShare(const std::string& path) override { calls_.push_back("captureShare " + path); }
    void reconnect() override { calls_.push_back("reconnect"); }
    // From here on the operations leave no entry, so they don't disturb tests that compare the
    // whole list.
    std::string getPrivacyCountryCode() override { return countryCode_; }
    bool isAdid() override { return false; }
    void getAdid() override {}
    void openSettingView() override {}

private:
    // A reference, so the vector must outlive this backend; its entries stay readable after the
    // backend is gone.
    std::vector<std::string>& calls_;
    std::string countryCode_;
};
