// The device bridge on Android: static calls into the application's Java classes through JNI.
#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/BridgeBackend.h"

namespace host {

// Each operation looks its class up by path ("com/quorvel/lunadex/..." or the
// consent module's "com/quorvel/userprivacy/UserPrivacy") and its static
// method by name and signature, then calls it with the texts as Java strings.
// A missing class or method, or a Java exception, is cleared and logged: the
// call does nothing, a text result is "" and a boolean result false.
class JniBackend : public BridgeBackend {
public:
    // `vm` is the Java VM the application runs in (not owned, must outlive the
    // backend). A calling thread not yet attached to it is attached.
    // `endApplication` ends the application through the engine (killApp has
    // no Java call).
    JniBackend(JavaVM* vm, std::function<void()> endApplication);

    void initCommunicator() override;
    void goUrlLink(const std::string& url) override;
    std::string getCountryCode() override;
    void killApp() override;
    void callAnalyticsEvent(const std::string& category, const std::string& action,
                            const std::string& label) override;
    void checkAllPermission() override;
    void captureSaveGallery(const std::string& path) override;
    void captureShare(const std::string& path) override;
    void reconnect() override;

    std::string getPrivacyCountryCode() override;
    bool isAdid() override;
    void getAdid() override;
    void openSettingView() override;

private:
    JNIEnv* attachedEnv() const;

    JavaVM* vm_;
    std::function<void()> endApplication_;
};

}  // namespace host
