// The four communicators forward to the installed backend, and do nothing without one.
#include <memory>
#include <string>
#include <vector>

#include "app/bridge/RecordingBackend.h"
#include "bridge/AnalyticsCommunicator.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/GSCommunicator.h"
#include "bridge/PageAddressUtil.h"
#include "gtest/gtest.h"

namespace {

// Calls each forwarding operation once with fixed arguments. getCountryCode is left to the tests,
// because it returns a value that differs with and without a backend.
void callEveryOperation() {
    DeviceCommunicator::initCommunicator();
    DeviceCommunicator::goUrlLink("https://example.com/");
    DeviceCommunicator::goMarket();
    DeviceCommunicator::killApp();
    AnalyticsCommunicator::callAnalyticsEvent("Game Data", "Complete", "Capture Save");
    CaptureAndShareCommunicator::checkAllPermission();
    CaptureAndShareCommunicator::captureSaveGallery("/w/lastcapture.png");
    CaptureAndShareCommunicator::captureShare("/w/lastcapture.png");
    GSCommunicator::reconnect();
}

TEST(Communicators, ForwardEveryOperationToTheInstalledBackendInOrder) {
    std::vector<std::string> calls;
    BridgeBackend::install(std::make_unique<RecordingBackend>(calls, "KR"));
    callEveryOperation();
    const std::string country = DeviceCommunicator::getCountryCode();
    // The backend writes into the local `calls`, so it is removed before that vector goes out of
    // scope, and before any check can fail.
    BridgeBackend::install(nullptr);

    EXPECT_EQ(country, "KR");
    // Comparing the whole list checks order, arguments and number of calls together. goMarket has
    // no entry of its own: it arrives as goUrlLink with the store page. The three analytics texts
    // are recorded joined by "|".
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "initCommunicator",
                         "goUrlLink https://example.com/",
                         "goUrlLink " + PageAddressUtil::storePage(),
                         "killApp",
                         "callAnalyticsEvent Game Data|Complete|Capture Save",
                         "checkAllPermission",
                         "captureSaveGallery /w/lastcapture.png",
                         "captureShare /w/lastcapture.png",
                         "reconnect",
                         "getCountryCode",
                     }));
}

TEST(Communicators, WithoutABackendDoNothingAndTheCountryIsEmpty) {
    BridgeBackend::install(nullptr);
    // There is no result to check here; the test passes if each call returns normally without a
    // backend to forward to.
    callEveryOperation();
    EXPECT_EQ(DeviceCommunicator::getCountryCode(), "");
}

TEST(Communicators, NullTextsAreNotPassedOn) {
    std::vector<std::string> calls;
    BridgeBackend::install(std::make_unique<RecordingBackend>(calls));
    DeviceCommunicator::goUrlLink(nullptr);
    // One null among the three texts is enough to drop the whole event, even though the other two
    // are valid.
    AnalyticsCommunicator::callAnalyticsEvent("a", nullptr, "c");
    CaptureAndShareCommunicator::captureSaveGallery(nullptr);
    CaptureAndShareCommunicator::captureShare(nullptr);
    BridgeBackend::install(nullptr);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
