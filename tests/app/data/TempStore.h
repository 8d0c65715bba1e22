// Test fixture: the shared settings store lives in a fresh temporary directory for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "support/TemporaryDirectory.h"

class TempStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useFreshStore(); }

    void TearDown() override {
        engine::SettingsStore::closeShared();
        directory_.reset();
    }

    // Points the shared store at a new empty directory (the previous one is removed).
    void useFreshStore() {
        TearDown();
        directory_ = std::make_unique<testing_support::TemporaryDirectory>();
        engine::FileUtils::setWritablePath(directory_->path());
        engine::SettingsStore::closeShared();
    }

    // Closes the shared store; the next access opens it again from disk, as after a restart.
    static void restartStore() { engine::SettingsStore::closeShared(); }

private:
    std::unique_ptr<testing_support::TemporaryDirectory> directory_;
};
