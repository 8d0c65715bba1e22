// Test fixture: launch with the splash, the consent flow asking a loopback port on which nothing listens.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "TitleFixture.h"
#include "UserPrivacy/UserPrivacy.h"
#include "app/SplashLayer.h"
#include "app/bridge/RecordingBackend.h"
#include "engine/app/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scheduler/Scheduler.h"
#include "support/ClosedPort.h"

// A recording device whose interest-based ads setting the test chooses.
class AdsRecordingBackend : public RecordingBackend {
public:
    AdsRecordingBackend(std::vector<std::string>& calls, std::string countryCode, bool adsAllowed)
        : RecordingBackend(calls, std::move(countryCode)), adsAllowed_(adsAllowed) {}
    bool isAdid() override { return adsAllowed_; }

private:
    bool adsAllowed_;
};

class SplashTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        UserPrivacy::getInstance()->resetForTesting();
        useClosedPort();
    }

    void TearDown() override {
        // An answer still in flight, or waiting for the main thread, belongs to this test only.
        engine::HttpClient::endShared();
        engine::Director::instance().getScheduler().mainThreadQueue().drain();
        UserPrivacy::getInstance()->resetForTesting();
        TitleTest::TearDown();
    }

    // Launches in `countryCode` (the consent flow's country too) with the given ads setting.
    void launchWithSplash(const std::string& countryCode, bool adsAllowed = true) {
        BridgeBackend::install(std::make_unique<AdsRecordingBackend>(bridgeCalls, countryCode, adsAllowed));
        launch({LUNADEX_RESOURCE_DIR});
        title = runningTitle();
        ASSERT_NE(title, nullptr);
        splash = splashOf(*title);
        ASSERT_NE(splash, nullptr);
    }

    static SplashLayer* splashOf(const TitleScene& layer) {
        for (const auto& child : layer.getChildren()) {
            if (auto* found = dynamic_cast<SplashLayer*>(child.get())) return found;
        }
        return nullptr;
    }

    // Waits in real time (up to 10 s) for the failed policy request to come back to the main thread,
    // then runs the frame that delivers it. Virtual time stands still meanwhile, so the flow's own
    // time-out cannot overtake the answer.
    [[nodiscard]] bool deliverAnswer() {
        engine::MainThreadQueue& queue = engine::Director::instance().getScheduler().mainThreadQueue();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (queue.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        harness->step();
        return true;
    }

    // Frames stepped until the title has its screen, up to `limit`; -1 when it never came.
    int framesUntilTheScreen(int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (title->getPlayBtn() != nullptr) return frame;
            harness->step();
        }
        return title->getPlayBtn() != nullptr ? limit : -1;
    }

    int count(const std::string& call) const {
        return static_cast<int>(std::count(bridgeCalls.begin(), bridgeCalls.end(), call));
    }

    static constexpr const char* kAppLaunch = "callAnalyticsEvent Google Analytics|Complete|App Launch";

    TitleScene* title = nullptr;
    SplashLayer* splash = nullptr;

private:
    // One port the system gave out and took back: connecting to it is refused at once.
    void useClosedPort() {
        const int port = testing_support::closedLoopbackPort();
        ASSERT_GT(port, 0);
        settings.policyUrl = "http://127.0.0.1:" + std::to_string(port) + "/v3/privacyPolicy/";
    }
};
