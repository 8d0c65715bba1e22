// The user's settings and counters: first-run defaults, key-by-key persistence across restarts, country.
#include "data/UserData.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/bridge/RecordingBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "gtest/gtest.h"
#include "support/TemporaryDirectory.h"

namespace {

// Each test gets its own writable directory, hence its own settings file.
class UserDataTest : public ::testing::Test {
protected:
    // The path is set before the shared store is closed, so that the next use opens a file in this
    // test's directory and not the one an earlier test left open.
    void SetUp() override {
        engine::FileUtils::setWritablePath(data.path());
        engine::SettingsStore::closeShared();
    }
    // The store is closed while its directory still exists, since the directory member is
    // destroyed only after TearDown. The backend is removed so that a recorded country code does
    // not reach the next test.
    void TearDown() override {
        BridgeBackend::install(nullptr);
        engine::SettingsStore::closeShared();
        engine::FileUtils::setWritablePath("");
    }

    // Closes the store and opens it again from its file, as a new process would.
    static void restart() { engine::SettingsStore::closeShared(); }

    // The tests declare a local UserData of the same name, which hides this directory inside their
    // bodies.
    testing_support::TemporaryDirectory data;
};

TEST_F(UserDataTest, FirstRunHasEveryCounterAtZeroAndEveryFlagOff) {
    UserData data;
    EXPECT_TRUE(data.init());
    EXPECT_EQ(data.playCnt, 0);
    EXPECT_EQ(data.captureCnt, 0);
    EXPECT_FALSE(data.isMuteBgm);
    EXPECT_FALSE(data.isMuteSfx);
    EXPECT_FALSE(data.isCheckRateUs);
    EXPECT_EQ(data.country, 0);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), 0u) << "loading must not write";
}

TEST_F(UserDataTest, TheLaunchCountSurvivesEachRestart) {
    // Each round stands for one launch: a fresh object loads the stored count, adds one and saves
    // it. Round 3 loads 2 and stores 3.
    for (int launch = 1; launch <= 10; ++launch) {
        UserData data;
        data.init();
        data.upPlayCnt(true);
        EXPECT_EQ(data.playCnt, launch);
        restart();
    }
    UserData data;
    data.init();
    EXPECT_EQ(data.playCnt, 10);
    // The literal key is used on purpose: existing settings files hold the count under this text,
    // so a renamed key would lose it.
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("playcnt"), 10);
}

TEST_F(UserDataTest, TheLaunchCountStopsAtTheLargestIntegerInsteadOfWrapping) {
    // Starting one below the limit, the first round reaches INT_MAX. The next two load INT_MAX,
    // where adding one would overflow a signed integer, and must leave it there.
    engine::SettingsStore::shared().setInteger("playcnt", INT_MAX - 1);
    for (int launch = 0; launch < 3; ++launch) {
        UserData data;
        data.init();
        data.upPlayCnt(true);
        EXPECT_EQ(data.playCnt, INT_MAX);
        restart();
    }
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("playcnt"), INT_MAX);
}

TEST_F(UserDataTest, CountingWithoutSaveChangesOnlyTheField) {
    UserData data;
    data.init();
    // False means the field goes up but nothing is written, so after the restart the count is 0
    // again.
    data.upPlayCnt(false);
    EXPECT_EQ(data.playCnt, 1);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), 0u);
    restart();
    UserData next;
    next.init();
    EXPECT_EQ(next.playCnt, 0);
}

TEST_F(UserDataTest, ValuesWrittenUnderTheirKeysAreLoadedAfterARestart) {
    {
        // What the settings panel and the capture screen do: field, then key.
        UserData data;
        data.init();
        // This reference must not outlive the block, because restart() closes the shared store.
        // The checks below fetch it again.
        engine::SettingsStore& store = engine::SettingsStore::shared();
        data.isMuteBgm = true;
        // Assigning a field stores nothing by itself, unlike upPlayCnt(true), so each change needs
        // its own write.
        store.setBool(UserData::kIsMuteBgmKey, data.isMuteBgm);
        data.captureCnt = 3;
        store.setInteger(UserData::kCaptureCntKey, data.captureCnt);
        data.isCheckRateUs = true;
        store.setBool(UserData::kIsCheckRateUsKey, data.isCheckRateUs);
    }
    restart();
    UserData data;
    data.init();
    EXPECT_TRUE(data.isMuteBgm);
    EXPECT_FALSE(data.isMuteSfx);
    EXPECT_EQ(data.captureCnt, 3);
    EXPECT_TRUE(data.isCheckRateUs);

    const engine::SettingsStore& store = engine::SettingsStore::shared();
    // The keys are spelled out here instead of using the constants, so that a changed constant is
    // noticed.
    EXPECT_TRUE(store.getBool("ismutebgm"));
    EXPECT_TRUE(store.getBool("ischeckrateus"));
    EXPECT_EQ(store.getInteger("capturecnt"), 3);
}

TEST_F(UserDataTest, TheCountryIndexComesFromTheDevicesCountryCode) {
    // Only the exact upper-case codes KR, VN and JP get an index of their own. US, lower case, an
    // empty code and the three-letter KOR all end at 0.
    const struct {
        const char* code;
        int index;
    } cases[] = {{"KR", 1}, {"VN", 2}, {"JP", 3}, {"US", 0}, {"kr", 0}, {"jp", 0}, {"", 0}, {"KOR", 0}};
    for (const auto& c : cases) {
        // A new log for each round, so the comparison below also proves that loading asks the host
        // exactly once.
        std::vector<std::string> calls;
        BridgeBackend::install(std::make_unique<RecordingBackend>(calls, c.code));
        UserData data;
        data.init();
        EXPECT_EQ(data.country, c.index) << "'" << c.code << "'";
        EXPECT_EQ(calls, std::vector<std::string>{"getCountryCode"});
    }
    BridgeBackend::install(nullptr);
    UserData data;
    // Starting from 2 shows that 0 is really assigned and is not just the field's first value.
    data.country = 2;
    data.initCounty();
    EXPECT_EQ(data.country, 0) << "no host: no country";
}

}  // namespace
