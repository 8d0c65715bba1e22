// Test fixture: the application launched headless on a fresh settings store, with recording creation points.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "UserPrivacy/UserPrivacy.h"
#include "app/GameData.h"
#include "app/LunadexApplication.h"
#include "app/RunSettings.h"
#include "app/ScreenSeams.h"
#include "app/bridge/RecordingBackend.h"
#include "bridge/BridgeBackend.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/TemporaryDirectory.h"

class LaunchedAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // CTest sets both; a bare run of the binary may not
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::FileUtils::setWritablePath(data.path());
        engine::SettingsStore::closeShared();
        ScreenSeams::restoreDefaults();
        *GameData::getInstance() = GameData();
        installBackend("");
        // Launch runs the consent flow on the splash: keep its request on a closed loopback port.
        settings.policyUrl = "http://127.0.0.1:1/v3/privacyPolicy/";
    }

    void TearDown() override {
        harness.reset();
        application.reset();
        ScreenSeams::restoreDefaults();
        BridgeBackend::install(nullptr);
        UserPrivacy::setPolicyUrl("");
        engine::SettingsStore::closeShared();
        engine::FileUtils::setWritablePath("");
        engine::FileUtils::setSearchPaths({});
    }

    void installBackend(const std::string& countryCode) {
        BridgeBackend::install(std::make_unique<RecordingBackend>(bridgeCalls, countryCode));
    }

    // Boots the engine headless and launches the application; `searchPaths` are the resource directories.
    void launch(std::vector<std::string> searchPaths = {}) {
        application = std::make_unique<LunadexApplication>(settings);
        engine::HarnessOptions options;
        options.application = application.get();
        options.writablePath = data.path();
        options.searchPaths = std::move(searchPaths);
        harness = std::make_unique<engine::Harness>(std::move(options));
        ASSERT_TRUE(harness->isReady());
    }

    static engine::Director& director() { return engine::Director::instance(); }

    testing_support::TemporaryDirectory data;
    // What the application is launched with.
    RunSettings settings;
    std::vector<std::string> bridgeCalls;
    std::unique_ptr<LunadexApplication> application;
    std::unique_ptr<engine::Harness> harness;
};
