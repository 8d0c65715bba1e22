// Test fixture: the shared settings store lives in a fresh temporary directory for each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"

class TempStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useFreshStore(); }

    void TearDown() override {
        engine::SettingsStore::resetShared();
        std::filesystem::remove_all(directory_);
    }

    // Points the shared store at a new empty directory (the previous one is removed).
    void useFreshStore() {
        if (!directory_.empty()) TearDown();
        std::string pattern = (std::filesystem::temp_directory_path() / "lunadex-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        engine::FileUtils::setWritablePath(directory_);
        engine::SettingsStore::resetShared();
    }

    // Closes the shared store; the next access opens it again from disk, as after a restart.
    static void restartStore() { engine::SettingsStore::resetShared(); }

private:
    std::string directory_;
};
