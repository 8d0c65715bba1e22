// The privacy consent flow: asks the policy server, shows the consent popups where consent applies, and
// stores the answer.
#pragma once

#include <functional>
#include <string>

#include "UserPrivacy/UPResultType.h"
#include "app/SingleTon.h"
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

// One instance for the whole process (getInstance()); everything runs on the
// main thread. Stored at the end of every flow: "user_privacy_check" (a flow
// ended on this device) and "user_privacy_version" (the policy version then held).
class UserPrivacy : public SingleTon<UserPrivacy> {
public:
    using EndedCallback = std::function<void(UPResultType)>;

    // ---- entry operations ----
    // True: the request goes to the development server. Starts as the build settings' debug flag.
    static void setDebugState(bool debug);
    // The policy server address to ask instead of the build settings' ones (the run's --policy-url);
    // empty, as it starts: the build settings decide.
    static void setPolicyUrl(const std::string& url);
    // Starts the flow: the request to the policy server and a 5.0 s time-out.
    // `target` receives the dimming background and the popups (z 1000000001),
    // moved by `offset`; it is kept alive while it is the target. `callback`
    // runs once, when the flow ends, never from inside this call.
    static void initUserPrivacy(const std::string& gameId, engine::Node* target, EndedCallback callback,
                                engine::Vec2 offset);
    static void setTarget(engine::Node* target);
    // The callback for the next end of a flow (once, then cleared).
    static void setPopupEndedCallback(EndedCallback callback);
    // Shows the agreement popup over a dimmed background, or ends at once with
    // UP_NOT_REQUIRED where consent does not apply.
    static void createPrivacyGuidePopup();
    // Consent applies to this device (the server said so, or the fixed country list when it did not).
    static bool isCountryState();

    // ---- steps ----
    // The policy text: the one last received (in the cache directory), else the shipped one.
    void loadLocalUserPrivacyText();
    void saveUserPrivacyText();
    void runningTimeOut();
    void stopTimeOut();
    // The server answered in time (or late: then only the first outcome counts).
    void callbackServerLoadEnded();
    // No usable answer, or 5.0 s passed.
    void callbackServerTimeOut();
    void createBackground();
    void createAgreementPopup(float delay);
    void createNoticePopup();
    void createSettingGuide(bool agree);
    void onAgree();
    void onDisagree();
    void onGotit();
    void onBack();
    void onPopupEnded(UPResultType result);

    // ---- fields ----
    int getVersion() const { return version; }
    void setVersion(int value) { version = value; }
    bool getNewPolicy() const { return newPolicy; }
    void setNewPolicy(bool value) { newPolicy = value; }
    bool getCountryState() const { return countryState; }
    void setCountryState(bool value) { countryState = value; }
    const std::string& getPolicyText() const { return policyText; }
    void setPolicyText(const std::string& text) { policyText = text; }
    bool getDebugState() const { return debugState; }
    const std::string& getPolicyUrl() const { return policyUrl; }
    bool getDecided() const { return decided; }
    engine::Node* getTarget() const { return target.get(); }
    engine::Node* getBackground() const { return background.get(); }

    // Back to the state of a fresh process, for tests that run several flows in one process. The
    // policy address stays: it is the run's setting, not the flow's.
    void resetForTesting();

private:
    friend class SingleTon<UserPrivacy>;
    UserPrivacy();

    // Adds a popup (or the background) to the target, moved by the offset.
    void addToTarget(engine::Node* node);
    // The node that runs the time-out, on the director's scheduler whatever the target does.
    engine::Node& clock();

    engine::RefPtr<engine::Node> background;
    engine::RefPtr<engine::Node> target;
    engine::Vec2 offset;
    int version = 0;
    bool newPolicy = false;
    bool countryState = false;
    std::string policyText;
    bool debugState = false;
    std::string policyUrl;
    bool decided = false;
    EndedCallback endedCallback;
    engine::RefPtr<engine::Node> clockNode;
};
