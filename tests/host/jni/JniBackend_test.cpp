// The JNI backend against a real Java VM: every bridge operation reaches its Java class and method
// with the right texts, and answers come back.
#ifdef LUNADEX_HAS_JNI

#include "jni/JniBackend.h"

#include <memory>
#include <string>

#include "bridge/AnalyticsCommunicator.h"
#include "bridge/BridgeBackend.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/GSCommunicator.h"
#include "bridge/PageAddressUtil.h"
#include "gtest/gtest.h"
#include "host/jni/TestJavaVm.h"

// The Java VM keeps its own allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer ignores leaks whose call stack passes through a module matching this name.
    return "leak:libjvm.so\n";
}

namespace {

// Drives the JNI backend against Java classes that record their calls. A test calls a
// communicator, or the backend itself, and then compares the text from takeCalls with the expected
// lines; answers are prepared beforehand with setCountryCode and setAdid. The VM and the static
// state of the Java classes outlive each test, so SetUp empties the record and TearDown puts the
// answers back.
class JniBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm = testjvm::startedVm("recording");
        ASSERT_NE(vm, nullptr) << "the Java VM did not start";
        env = testjvm::envOf(vm);
        ASSERT_NE(env, nullptr);
        callLog = env->FindClass("lunadextest/CallLog");
        ASSERT_NE(callLog, nullptr) << "the recording classes are not on the class path";
        auto backend = std::make_unique<host::JniBackend>(vm, [this] { ++endCount; });
        // Ownership passes to BridgeBackend below. This plain pointer serves the operations that
        // are called on the backend directly, and is valid only while the backend stays installed.
        jni = backend.get();
        BridgeBackend::install(std::move(backend));
        // Drops whatever was recorded before the test body starts.
        takeCalls();
    }

    void TearDown() override {
        // The backend's end callback captures this fixture, so the backend is removed before the
        // fixture goes away.
        BridgeBackend::install(nullptr);
        setCountryCode("");
        setAdid(false);
        // TearDown also runs after a failed assertion in SetUp, when either of these may still be
        // null.
        if (env != nullptr && callLog != nullptr) env->DeleteLocalRef(callLog);
    }

    // The calls recorded on the Java side since the last take, one a line.
    std::string takeCalls() {
        const jmethodID take = env->GetStaticMethodID(callLog, "take", "()Ljava/lang/String;");
        auto recorded = static_cast<jstring>(env->CallStaticObjectMethod(callLog, take));
        std::string text = testjvm::fromJava(env, recorded);
        // Local references would otherwise pile up, as this thread does not return to Java between
        // tests.
        env->DeleteLocalRef(recorded);
        return text;
    }

    // A null code is passed on as a Java null, which differs from an empty string.
    void setCountryCode(const char* code) {
        const jmethodID set = env->GetStaticMethodID(callLog, "setCountryCode", "(Ljava/lang/String;)V");
        jstring value = code != nullptr ? env->NewStringUTF(code) : nullptr;
        env->CallStaticVoidMethod(callLog, set, value);
        if (value != nullptr) env->DeleteLocalRef(value);
    }

    void setAdid(bool allowed) {
        const jmethodID set = env->GetStaticMethodID(callLog, "setAdid", "(Z)V");
        env->CallStaticVoidMethod(callLog, set, allowed ? JNI_TRUE : JNI_FALSE);
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass callLog = nullptr;
    host::JniBackend* jni = nullptr;
    int endCount = 0;
};

// The record keeps the order of the calls, with each text in brackets of its own, so a swapped or
// lost argument shows up in the comparison.
TEST_F(JniBackendTest, EveryVoidOperationReachesItsJavaMethodWithItsTexts) {
    DeviceCommunicator::initCommunicator();
    DeviceCommunicator::goUrlLink("https://example.com/a?b=c");
    AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Complete", "App Launch");
    CaptureAndShareCommunicator::checkAllPermission();
    CaptureAndShareCommunicator::captureSaveGallery("/data/lunadex/lastcapture.png");
    CaptureAndShareCommunicator::captureShare("/data/lunadex/lastcapture.png");
    GSCommunicator::reconnect();
    jni->getAdid();
    jni->openSettingView();

    EXPECT_EQ(takeCalls(),
              "AppActivity.initCommunicator\n"
              "DeviceCommunicator.goUrlLink[https://example.com/a?b=c]\n"
              "AnalyticsCommunicator.callAnalyticsEvent[Google Analytics][Complete][App Launch]\n"
              "CaptureAndShareCommunicator.checkAllPermission\n"
              "CaptureAndShareCommunicator.captureSaveGallery[/data/lunadex/lastcapture.png]\n"
              "CaptureAndShareCommunicator.captureShare[/data/lunadex/lastcapture.png]\n"
              "GSCommunicator.reconnect\n"
              "UserPrivacy.getAdid\n"
              "UserPrivacy.openSettingView\n");
    // A Java exception left pending would disturb the JNI calls that follow.
    EXPECT_FALSE(env->ExceptionCheck());
}

// The store has no Java method of its own here: the page address goes through goUrlLink.
TEST_F(JniBackendTest, GoMarketOpensTheStorePageThroughGoUrlLink) {
    DeviceCommunicator::goMarket();
    EXPECT_EQ(takeCalls(), "DeviceCommunicator.goUrlLink[" + PageAddressUtil::storePage() + "]\n");
}

TEST_F(JniBackendTest, TextsArriveAsTheSameUnicodeCharacters) {
    // Hangul (3 UTF-8 bytes), an emoji outside the BMP (4 bytes: a surrogate
    // pair in Java, which modified UTF-8 could not carry) and a NUL-free quote.
    AnalyticsCommunicator::callAnalyticsEvent("캡처", "\xF0\x9F\x98\x80", "say \"hi\"");
    // A malformed byte becomes U+FFFD instead of breaking the string.
    CaptureAndShareCommunicator::captureShare("/tmp/bad\xFF.png");
    EXPECT_EQ(takeCalls(),
              "AnalyticsCommunicator.callAnalyticsEvent[\\uCEA1\\uCC98][\\uD83D\\uDE00][say \"hi\"]\n"
              "CaptureAndShareCommunicator.captureShare[/tmp/bad\\uFFFD.png]\n");
}

// The device and the privacy class are asked separately, and the record shows which one answered.
TEST_F(JniBackendTest, CountryCodesComeBackFromBothJavaClasses) {
    setCountryCode("KR");
    EXPECT_EQ(DeviceCommunicator::getCountryCode(), "KR");
    setCountryCode("JP");
    EXPECT_EQ(jni->getPrivacyCountryCode(), "JP");
    // A Java null must come back as an empty string.
    setCountryCode(nullptr);
    EXPECT_EQ(DeviceCommunicator::getCountryCode(), "");
    EXPECT_EQ(
        takeCalls(),
        "DeviceCommunicator.getCountryCode\nUserPrivacy.getCountryCode\nDeviceCommunicator.getCountryCode\n");
}

// Both values are tried, so a constant answer could not pass.
TEST_F(JniBackendTest, AdvertisingIdStateComesBackFromTheConsentClass) {
    setAdid(true);
    EXPECT_TRUE(jni->isAdid());
    setAdid(false);
    EXPECT_FALSE(jni->isAdid());
    EXPECT_EQ(takeCalls(), "UserPrivacy.isAdid\nUserPrivacy.isAdid\n");
}

// The callback given to the backend at construction is run once, and the record on the Java side
// stays empty.
TEST_F(JniBackendTest, KillAppEndsThroughTheEngineWithoutAJavaCall) {
    DeviceCommunicator::killApp();
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(takeCalls(), "");
}

}  // namespace

#else

#include "gtest/gtest.h"

// Without a JDK the suite still appears in the results, as skipped and with the reason.
TEST(JniBackendTest, NeedsAJdk) {
    GTEST_SKIP() << "built without a JDK: the JNI backend is not part of this build";
}

#endif
