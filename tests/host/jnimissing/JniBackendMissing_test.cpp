// The JNI backend when the Java half is incomplete: missing classes, wrong methods and throwing
// methods make a call do nothing, leave no pending exception and give "" or false.
#ifdef LUNADEX_HAS_JNI

#include <memory>
#include <string>
#include <vector>

#include "bridge/AnalyticsCommunicator.h"
#include "bridge/BridgeBackend.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/GSCommunicator.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"
#include "host/jni/TestJavaVm.h"
#include "jni/JniBackend.h"

// The Java VM keeps its own allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libjvm.so\n";
}

namespace {

// The class path holds only a DeviceCommunicator with other signatures and a
// CaptureAndShareCommunicator whose methods throw or are not static.
class JniBackendMissingTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm = testjvm::startedVm("partial");
        ASSERT_NE(vm, nullptr) << "the Java VM did not start";
        env = testjvm::envOf(vm);
        ASSERT_NE(env, nullptr);
        auto backend = std::make_unique<host::JniBackend>(vm, nullptr);
        jni = backend.get();
        BridgeBackend::install(std::move(backend));
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string& subsystem, const std::string& message) {
                logged.push_back(subsystem + ": " + message);
            });
    }

    void TearDown() override {
        engine::setLogSink(previousSink);
        BridgeBackend::install(nullptr);
    }

    // The VM still works after the failed call: no exception is pending and a
    // class can be looked up.
    void expectVmUsable(const char* step) {
        EXPECT_FALSE(env->ExceptionCheck()) << step;
        jclass string = env->FindClass("java/lang/String");
        EXPECT_NE(string, nullptr) << step;
        if (string != nullptr) env->DeleteLocalRef(string);
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    host::JniBackend* jni = nullptr;
    engine::LogSink previousSink;
    std::vector<std::string> logged;
};

TEST_F(JniBackendMissingTest, EveryFailingOperationDoesNothingAndClearsTheException) {
    struct Step {
        const char* name;
        void (*call)(host::JniBackend&);
        const char* logPart;
    };
    const Step steps[] = {
        {"missing class AppActivity", [](host::JniBackend&) { DeviceCommunicator::initCommunicator(); },
         "AppActivity.initCommunicator()V: no such class"},
        {"goUrlLink with another signature",
         [](host::JniBackend&) { DeviceCommunicator::goUrlLink("https://a.b"); },
         "goUrlLink(Ljava/lang/String;)V: no such method"},
        {"missing class AnalyticsCommunicator",
         [](host::JniBackend&) { AnalyticsCommunicator::callAnalyticsEvent("a", "b", "c"); },
         "no such class"},
        {"checkAllPermission throws",
         [](host::JniBackend&) { CaptureAndShareCommunicator::checkAllPermission(); },
         "checkAllPermission()V: threw an exception"},
        {"captureSaveGallery throws",
         [](host::JniBackend&) { CaptureAndShareCommunicator::captureSaveGallery("/x.png"); },
         "threw an exception"},
        {"captureShare is not static",
         [](host::JniBackend&) { CaptureAndShareCommunicator::captureShare("/x.png"); },
         "captureShare(Ljava/lang/String;)V: no such method"},
        {"missing class GSCommunicator", [](host::JniBackend&) { GSCommunicator::reconnect(); },
         "no such class"},
        {"missing consent class: getAdid", [](host::JniBackend& b) { b.getAdid(); },
         "UserPrivacy.getAdid()V"},
        {"missing consent class: openSettingView", [](host::JniBackend& b) { b.openSettingView(); },
         "UserPrivacy.openSettingView()V"},
    };
    for (const Step& step : steps) {
        logged.clear();
        step.call(*jni);
        expectVmUsable(step.name);
        ASSERT_EQ(logged.size(), 1u) << step.name;
        EXPECT_NE(logged[0].find(step.logPart), std::string::npos) << step.name << ": " << logged[0];
    }
}

TEST_F(JniBackendMissingTest, AnswersFallBackToEmptyAndFalse) {
    EXPECT_EQ(DeviceCommunicator::getCountryCode(), "");  // exists, but returns int
    expectVmUsable("getCountryCode");
    EXPECT_EQ(jni->getPrivacyCountryCode(), "");  // class missing
    expectVmUsable("getPrivacyCountryCode");
    EXPECT_FALSE(jni->isAdid());
    expectVmUsable("isAdid");
}

}  // namespace

#else

#include "gtest/gtest.h"

TEST(JniBackendMissingTest, NeedsAJdk) {
    GTEST_SKIP() << "built without a JDK: the JNI backend is not part of this build";
}

#endif
