// The host half that the device bridge talks to: the desktop host or the JNI backend, installed once at
// start.
#pragma once

#include <memory>
#include <string>

// Every operation is synchronous and made on the main thread. A backend that
// cannot reach its host does nothing, returns "" or false, and says so in the log.
class BridgeBackend {
public:
    virtual ~BridgeBackend() = default;

    // The host is told that the native half is ready.
    virtual void initCommunicator() = 0;
    // Opens `url` outside the application.
    virtual void goUrlLink(const std::string& url) = 0;
    // The device's two-letter country code ("KR"), or "" when the host cannot say.
    virtual std::string getCountryCode() = 0;
    // Ends the application.
    virtual void killApp() = 0;
    virtual void callAnalyticsEvent(const std::string& category, const std::string& action,
                                    const std::string& label) = 0;
    // Sees to whatever saving and sharing pictures needs.
    virtual void checkAllPermission() = 0;
    // `path` is the full path of a PNG file.
    virtual void captureSaveGallery(const std::string& path) = 0;
    virtual void captureShare(const std::string& path) = 0;
    // Game-services sign-in.
    virtual void reconnect() = 0;

    // The consent module's own device calls.
    // The device country as the consent module sees it, or "".
    virtual std::string getPrivacyCountryCode() = 0;
    // True when interest-based advertising with the advertising id is allowed.
    virtual bool isAdid() = 0;
    // Fetches the advertising id and its opt-out state again.
    virtual void getAdid() = 0;
    // Opens the device's advertising settings.
    virtual void openSettingView() = 0;

    // Makes `backend` the one the communicators call; null removes it, after
    // which every bridge call does nothing. The previous backend is destroyed.
    static void install(std::unique_ptr<BridgeBackend> backend);
    // The installed backend, or null.
    static BridgeBackend* installed();
};
