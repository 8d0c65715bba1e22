// The bridge operations as static calls into the application's Java classes.
#include "jni/JniBackend.h"

#include <utility>

#include "engine/base/Log.h"
#include "jni/StaticJavaCall.h"

namespace host {
namespace {

// Carries out bridge operations by naming a static Java method, as class path, name and signature,
// and passing it to the callStatic helpers with a JNIEnv for the current thread. The helpers
// report failure through their results, which are ignored here for void calls and turned into an
// empty string or false for the others. killApp() is the exception: it runs the function given to
// the constructor and does not touch Java.
constexpr const char* kAppActivity = "com/quorvel/lunadex/AppActivity";
constexpr const char* kDeviceCommunicator = "com/quorvel/lunadex/DeviceCommunicator";
constexpr const char* kAnalyticsCommunicator = "com/quorvel/lunadex/AnalyticsCommunicator";
constexpr const char* kCaptureAndShareCommunicator = "com/quorvel/lunadex/CaptureAndShareCommunicator";
constexpr const char* kGSCommunicator = "com/quorvel/lunadex/GSCommunicator";
constexpr const char* kUserPrivacy = "com/quorvel/userprivacy/UserPrivacy";

// A signature must agree with the Java declaration, or the method is not found, and with the
// number of texts passed, since JNI reads as many arguments as the signature lists.
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
constexpr const char* kReturnsString = "()Ljava/lang/String;";

}  // namespace

JniBackend::JniBackend(JavaVM* vm, std::function<void()> endApplication)
    : vm_(vm), endApplication_(std::move(endApplication)) {}

// A JNIEnv belongs to one thread, so it is asked for on every call and not stored. With a null VM
// or a failed attach the result is null, which the callStatic helpers take as nothing to do.
JNIEnv* JniBackend::attachedEnv() const {
    if (vm_ == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // The status is the one from GetEnv, so a failed attach shows up here as the detached code.
    engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot reach the Java VM (status %d)",
                 static_cast<int>(status));
    return nullptr;
}

void JniBackend::initCommunicator() {
    callStaticVoid(attachedEnv(), {kAppActivity, "initCommunicator", kNoArguments});
}

void JniBackend::goUrlLink(const std::string& url) {
    callStaticVoid(attachedEnv(), {kDeviceCommunicator, "goUrlLink", kOneString}, {url});
}

std::string JniBackend::getCountryCode() {
    // A failed call and a null Java string both end as an empty string, so callers cannot tell
    // them apart.
    return callStaticString(attachedEnv(), {kDeviceCommunicator, "getCountryCode", kReturnsString})
        .value_or("");
}

void JniBackend::killApp() {
    // Calling an empty std::function would throw, so this case is logged and left.
    if (!endApplication_) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "killApp: no way to end the application was given");
        return;
    }
    endApplication_();
}

void JniBackend::callAnalyticsEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    callStaticVoid(attachedEnv(),
                   {kAnalyticsCommunicator, "callAnalyticsEvent",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                   {category, action, label});
}

void JniBackend::checkAllPermission() {
    callStaticVoid(attachedEnv(), {kCaptureAndShareCommunicator, "checkAllPermission", kNoArguments});
}

void JniBackend::captureSaveGallery(const std::string& path) {
    callStaticVoid(attachedEnv(), {kCaptureAndShareCommunicator, "captureSaveGallery", kOneString}, {path});
}

void JniBackend::captureShare(const std::string& path) {
    callStaticVoid(attachedEnv(), {kCaptureAndShareCommunicator, "captureShare", kOneString}, {path});
}

void JniBackend::reconnect() { callStaticVoid(attachedEnv(), {kGSCommunicator, "reconnect", kNoArguments}); }

// The Java method has the same name as the one behind getCountryCode() but belongs to another
// class, so the two may answer differently.
std::string JniBackend::getPrivacyCountryCode() {
    return callStaticString(attachedEnv(), {kUserPrivacy, "getCountryCode", kReturnsString}).value_or("");
}

bool JniBackend::isAdid() {
    // False also stands for a call that failed.
    return callStaticBoolean(attachedEnv(), {kUserPrivacy, "isAdid", "()Z"}).value_or(false);
}

// The Java method returns void, so no identifier comes back from this call.
void JniBackend::getAdid() { callStaticVoid(attachedEnv(), {kUserPrivacy, "getAdid", kNoArguments}); }

void JniBackend::openSettingView() {
    callStaticVoid(attachedEnv(), {kUserPrivacy, "openSettingView", kNoArguments});
}

}  // namespace host
