// Desktop implementations of the bridge operations.
#include "desktop/DesktopHost.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "desktop/AnalyticsLog.h"
#include "desktop/CountryLookup.h"
#include "desktop/GalleryCopy.h"
#include "desktop/PicturesFolder.h"
#include "desktop/WebAddress.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace host {

// Carries out the bridge operations with the functions given in the options, which stand between
// this class and the environment, the clock and other programs. Addresses and shared pictures go
// to the opener; analytics lines and gallery copies go to the helper functions. Problems end as
// log lines, since most operations return nothing. The ads settings span several calls:
// openSettingView keeps the open screen in `adsQuestion_`, and collectAdsAnswer, which isAdid,
// getAdid and openSettingView run first, passes a finished answer to the setting that adsSetting()
// creates on first use.
DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {}

// An empty code also counts as chosen: getCountryCode() then returns "" and no longer asks the
// environment.
void DesktopHost::setCountryCode(std::string code) { countryCode_ = std::move(code); }

void DesktopHost::initCommunicator() { engine::logf(engine::LogLevel::Info, "BRIDGE", "desktop host ready"); }

void DesktopHost::goUrlLink(const std::string& url) {
    // The check is needed because the opener takes files as well as addresses; captureShare hands
    // it a path in the same way.
    if (!isOpenableWebAddress(url)) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE",
                     "refusing to open '%s' (only http and https addresses)", url.c_str());
        return;
    }
    // The address is an argument of its own and no shell is involved, so characters such as '&' or
    // '?' reach the opener unchanged.
    options_.launch({options_.opener, url});
}

std::string DesktopHost::getCountryCode() {
    if (countryCode_) return *countryCode_;
    return countryFromEnvironment(options_.environment);
}

void DesktopHost::killApp() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!options_.endApplication) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "killApp: no way to end the application was given");
        return;
    }
    options_.endApplication();
}

void DesktopHost::callAnalyticsEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    // The name is joined on without a separator, so the writable path has to end with a slash.
    const std::string file = engine::FileUtils::writablePath() + "analytics.jsonl";
    (void)appendAnalyticsEvent(file, category, action, label, options_.clock());
}

void DesktopHost::checkAllPermission() {
    const std::optional<std::string> folder = galleryFolder();
    if (!folder) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "no pictures folder (HOME is not set)");
        return;
    }
    std::error_code error;
    // A folder that already exists is not an error here, so the check can be repeated at will.
    // captureSaveGallery does not depend on it, as copyIntoGallery creates the folder too.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot create the pictures folder '%s' (%s)",
                     folder->c_str(), error.message().c_str());
        return;
    }
    // An existing folder may be read-only, which create_directories does not notice.
    if (::access(folder->c_str(), W_OK) != 0) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "the pictures folder '%s' cannot be written (%s)",
                     folder->c_str(), std::strerror(errno));
    }
}

void DesktopHost::captureSaveGallery(const std::string& path) {
    const std::optional<std::string> folder = galleryFolder();
    if (!folder) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE",
                     "cannot save '%s' (no pictures folder: HOME is not set)", path.c_str());
        return;
    }
    // copyIntoGallery logs its own failures, so only success is reported here.
    if (const std::optional<std::string> saved = copyIntoGallery(path, *folder, options_.clock())) {
        engine::logf(engine::LogLevel::Info, "BRIDGE", "picture saved as '%s'", saved->c_str());
    }
}

void DesktopHost::captureShare(const std::string& path) {
    std::error_code error;
    // The empty test must come first, as front() needs a character. With an error code given,
    // is_regular_file returns false for a missing file instead of throwing, and false for a folder
    // too.
    if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, error)) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE",
                     "cannot share '%s' (not an existing file's full path)", path.c_str());
        return;
    }
    // The desktop has no share sheet: the picture opens in the default viewer, from where it can be sent on.
    if (options_.launch({options_.opener, path})) {
        engine::logf(engine::LogLevel::Info, "BRIDGE",
                     "sharing '%s': opened in the desktop's picture viewer (%s)", path.c_str(),
                     options_.opener.c_str());
    }
}

void DesktopHost::reconnect() {
    engine::logf(engine::LogLevel::Info, "BRIDGE", "reconnect: no game services on the desktop");
}

std::string DesktopHost::getPrivacyCountryCode() { return getCountryCode(); }

bool DesktopHost::isAdid() {
    // Without this, a choice made in a screen that has since closed would be missed and the old
    // value returned.
    collectAdsAnswer();
    return adsSetting().allowed();
}

void DesktopHost::getAdid() {
    // A finished answer is stored before the setting is read again, so the reload does not miss
    // it.
    collectAdsAnswer();
    adsSetting().reload();
}

void DesktopHost::openSettingView() {
    // Clears a screen that has closed, so that a question still held below means one that is
    // really open. Otherwise a finished screen would block the next one.
    collectAdsAnswer();
    if (adsQuestion_) {
        engine::logf(engine::LogLevel::Info, "BRIDGE", "openSettingView: the ads settings are already open");
        return;
    }
    AdsSetting& setting = adsSetting();
    // The question stays null both when no function was given and when the function could not show
    // a screen; either way the setting keeps its value and the log says so.
    if (options_.askAdsSetting) adsQuestion_ = options_.askAdsSetting(setting.allowed());
    if (!adsQuestion_) {
        engine::logf(engine::LogLevel::Info, "BRIDGE", "openSettingView: interest-based ads stay %s",
                     setting.allowed() ? "allowed" : "opted out");
    }
}

void DesktopHost::collectAdsAnswer() {
    if (!adsQuestion_) return;
    // The poll does not wait. While the answer is pending the question is kept, and a later call
    // asks again.
    const AdsChoice choice = adsQuestion_->poll();
    if (choice == AdsChoice::Pending) return;
    // The answer is already copied, so the question can go before it is acted on; later calls then
    // return at once and do not apply it twice.
    adsQuestion_.reset();
    if (choice == AdsChoice::Keep) {
        engine::logf(engine::LogLevel::Info, "BRIDGE", "ads settings closed; interest-based ads stay %s",
                     adsSetting().allowed() ? "allowed" : "opted out");
        return;
    }
    // Pending and Keep have been dealt with, so Allow stores true and any other answer stores
    // false.
    adsSetting().set(choice == AdsChoice::Allow);
}

AdsSetting& DesktopHost::adsSetting() {
    // Created on first use and then kept, so LUNADEX_ADID is read just once. "1" gives true, "0"
    // or "yes" gives false, and an unset or empty variable leaves `initial` without a value, so
    // that nothing is imposed on the setting.
    if (!adsSetting_) {
        std::optional<bool> initial;
        if (const std::optional<std::string> variable =
                nonEmptyVariable(options_.environment, "LUNADEX_ADID")) {
            initial = *variable == "1";
        }
        adsSetting_ =
            std::make_unique<AdsSetting>(engine::FileUtils::writablePath() + "host-settings.sqlite", initial);
    }
    return *adsSetting_;
}

std::optional<std::string> DesktopHost::galleryFolder() const {
    const std::optional<std::string> pictures = picturesDirectory(options_.environment);
    if (!pictures) return std::nullopt;
    return *pictures + "/Lunadex";
}

}  // namespace host
