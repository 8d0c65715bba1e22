// Test fixture for the consent flow: a headless engine in virtual time with a target node, a fake device,
// a fresh settings store and writable directory, and a policy server on 127.0.0.1.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "PolicyServer.h"
#include "UserPrivacy/UPAgreementPopup.h"
#include "UserPrivacy/UPNoticePopup.h"
#include "UserPrivacy/UPSettingPopup.h"
#include "UserPrivacy/UserPrivacy.h"
#include "bridge/BridgeBackend.h"
#include "engine/app/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/ClosedPort.h"

class ConsentTest : public ::testing::Test {
protected:
    static constexpr const char* kGameId = "20190321";

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // CTest sets both; a bare run of the binary may not
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::HarnessOptions options;
        options.searchPaths = {LUNADEX_RESOURCE_DIR};
        harness = std::make_unique<engine::Harness>(options);
        ASSERT_TRUE(harness->isReady());
        engine::SettingsStore::closeShared();
        scene = engine::Scene::create();
        target = engine::Node::create();
        scene->addChild(target);
        harness->director().runWithScene(scene);
        UserPrivacy::getInstance()->resetForTesting();
        BridgeBackend::install(std::make_unique<FakeDevice>(device));
        device.country = "DE";
    }

    void TearDown() override {
        // Answers still in flight, or waiting for the main thread, belong to this test only. Ending the
        // client first also closes its kept-alive connections, so the server stops at once.
        engine::HttpClient::endShared();
        harness->director().getScheduler().mainThreadQueue().drain();
        if (server) server->stop();
        UserPrivacy::getInstance()->resetForTesting();
        UserPrivacy::setPolicyUrl("");
        BridgeBackend::install(nullptr);
        scene.reset();
        target.reset();
        harness.reset();
        engine::SettingsStore::closeShared();
        engine::FileUtils::setSearchPaths({});
        engine::FileUtils::setWritablePath("");
    }

    // Starts the policy server (its policy directory is empty: tests add versions) and points the flow at it.
    policyserver::PolicyServer& startServer(policyserver::Options options = {}) {
        server = std::make_unique<policyserver::PolicyServer>(std::move(options));
        EXPECT_GT(server->start(), 0);
        UserPrivacy::setPolicyUrl(server->baseUrl());
        return *server;
    }

    // Points the flow at a loopback port on which nothing listens: one the system gave out and took back.
    void useClosedPort() {
        const int port = testing_support::closedLoopbackPort();
        ASSERT_GT(port, 0);
        UserPrivacy::setPolicyUrl("http://127.0.0.1:" + std::to_string(port) + "/v3/privacyPolicy/");
    }

    void start() {
        UserPrivacy::initUserPrivacy(kGameId, target.get(),
                                     [this](UPResultType result) { results.push_back(result); }, {0, 0});
    }

    // Waits (in real time, up to 10 s) until an HTTP completion is waiting for the main thread, then runs
    // one frame to deliver it. Virtual time stands still while waiting, so the flow's 5.0 s time-out
    // cannot overtake an answer that is merely slow in real time.
    [[nodiscard]] bool deliverAnswer() {
        engine::MainThreadQueue& queue = harness->director().getScheduler().mainThreadQueue();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (queue.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        harness->step();
        return true;
    }

    bool answerWaiting() { return !harness->director().getScheduler().mainThreadQueue().empty(); }

    static engine::MenuItemImage* leftButton(const UPAgreementPopup& p) { return p.getLeftButton(); }
    static engine::MenuItemImage* leftButton(const UPNoticePopup& p) { return p.getLeftButton(); }
    static engine::MenuItemImage* leftButton(const UPSettingPopup& p) { return p.getBackButton(); }

    // The newest popup of that kind on the target that is still open (a pressed popup disables both its
    // buttons while it shrinks away), or null.
    template <typename Popup>
    Popup* openPopup() const {
        const auto& children = target->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* found = dynamic_cast<Popup*>(it->get());
            if (found && leftButton(*found)->isEnabled()) return found;
        }
        return nullptr;
    }

    // Popups of that kind on the target, open or closing.
    template <typename Popup>
    int popupCount() const {
        int count = 0;
        for (const auto& child : target->getChildren()) count += dynamic_cast<Popup*>(child.get()) ? 1 : 0;
        return count;
    }

    // Popups of any kind that are still open.
    int openPopupCount() const {
        int count = 0;
        for (const auto& child : target->getChildren()) {
            engine::Node* node = child.get();
            if (auto* a = dynamic_cast<UPAgreementPopup*>(node)) count += leftButton(*a)->isEnabled() ? 1 : 0;
            if (auto* n = dynamic_cast<UPNoticePopup*>(node)) count += leftButton(*n)->isEnabled() ? 1 : 0;
            if (auto* g = dynamic_cast<UPSettingPopup*>(node)) count += leftButton(*g)->isEnabled() ? 1 : 0;
        }
        return count;
    }

    // Taps the centre of a button (the popup must have popped in).
    void tap(engine::MenuItemImage* button) {
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        harness->tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    DeviceState device;
    std::vector<UPResultType> results;
    std::unique_ptr<engine::Harness> harness;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Node> target;
    std::unique_ptr<policyserver::PolicyServer> server;
};
