// The device bridge on the desktop: locale country, the desktop opener, a pictures folder and a JSON-lines
// analytics file.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/BridgeBackend.h"
#include "desktop/AdsSetting.h"
#include "desktop/AdsSettingDialog.h"
#include "desktop/Environment.h"
#include "desktop/ProcessLauncher.h"

namespace host {

struct DesktopHostOptions {
    Environment environment = processEnvironment();
    // The program that opens addresses and files on the desktop.
    std::string opener = "xdg-open";
    // Starts a program without a shell; true when it started.
    std::function<bool(const std::vector<std::string>& argv)> launch = launchDetached;
    // Time stamps of gallery names and analytics lines.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    // Ends the application; the binary wires it to the engine's main loop.
    // Left empty, killApp only logs.
    std::function<void()> endApplication;
    // Shows the advertising settings screen, given whether interest-based ads
    // are allowed now, and returns at once; null when no screen can be shown.
    // The default runs this program's own dialog mode in a child process.
    std::function<std::unique_ptr<AdsQuestion>(bool allowedNow)> askAdsSetting = [](bool allowedNow) {
        return askAdsSettingInDialog("/proc/self/exe", allowedNow);
    };
};

class DesktopHost : public BridgeBackend {
public:
    explicit DesktopHost(DesktopHostOptions options = {});

    // The country code that getCountryCode() gives from now on, as given
    // (the binary's --country), instead of the environment's.
    void setCountryCode(std::string code);

    void initCommunicator() override;
    // Hands an http or https address to the opener; anything else is refused
    // with a log line.
    void goUrlLink(const std::string& url) override;
    // setCountryCode's code, else LUNADEX_COUNTRY, else the locale's, else "".
    std::string getCountryCode() override;
    void killApp() override;
    // Appends the event to "analytics.jsonl" in the writable directory.
    void callAnalyticsEvent(const std::string& category, const std::string& action,
                            const std::string& label) override;
    // Makes sure "<pictures>/Lunadex" exists and can be written.
    void checkAllPermission() override;
    // Copies the picture into "<pictures>/Lunadex" under a new time-stamped name.
    void captureSaveGallery(const std::string& path) override;
    // Hands the picture file (an absolute path) to the opener, which shows it in the
    // desktop's default picture viewer, and says so in one log line.
    void captureShare(const std::string& path) override;
    void reconnect() override;

    // Same as getCountryCode().
    std::string getPrivacyCountryCode() override;
    // The host's "interest-based ads allowed" setting, kept in
    // "host-settings.sqlite" in the writable directory (false until set). When
    // LUNADEX_ADID is set, the run starts with it ("1" allowed, anything else
    // opted out).
    bool isAdid() override;
    // Reads the stored setting again.
    void getAdid() override;
    // Shows the settings screen (askAdsSetting) without waiting for it: the
    // user's choice is stored once the screen closes, as seen by the next
    // isAdid() or getAdid(). While one is open, another call does nothing.
    void openSettingView() override;

    // "<pictures>/Lunadex", or nothing when no pictures directory is known.
    std::optional<std::string> galleryFolder() const;

private:
    AdsSetting& adsSetting();
    // Stores the answer of a settings screen that has closed.
    void collectAdsAnswer();

    DesktopHostOptions options_;
    std::optional<std::string> countryCode_;
    std::unique_ptr<AdsSetting> adsSetting_;
    std::unique_ptr<AdsQuestion> adsQuestion_;
};

}  // namespace host
