// What the user sees when the store does not keep their changes: one notice, in their language, on the
// game scene, for a store that takes no writes this run and for writes that fail.
#include "data/StoreNotice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "app/composer/ComposerFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"

namespace {

// Labels with `text` anywhere under `node`.
int labelsWithText(engine::Node& node, const std::string& text) {
    int found = 0;
    auto* label = dynamic_cast<engine::Label*>(&node);
    if (label != nullptr && label->getString() == text) ++found;
    for (const auto& child : node.getChildren()) found += labelsWithText(*child, text);
    return found;
}

class StoreNoticeTest : public ComposerTest {
protected:
    // What an earlier test showed must not keep this one's notices back.
    void SetUp() override {
        StoreNotice::reset();
        ComposerTest::SetUp();
    }
    void TearDown() override {
        StoreNotice::reset();
        ComposerTest::TearDown();
    }
    static int shown(const std::string& text) {
        return labelsWithText(*GameData::getInstance()->gameScene, text);
    }
    static std::string file() { return engine::FileUtils::writablePath() + "settings.sqlite"; }
};

TEST_F(StoreNoticeTest, aStoreThatTakesNoWritesSaysSoOnceWhenTheGameSceneIsUp) {
    manager().addObjectSticker(2, 1);
    engine::SettingsStore::closeShared();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  db, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    StoreNotice::reset();
    testing_support::LogCapture log;
    restart();
    EXPECT_EQ(shown("Storage is read-only: changes will not be kept"), 1);
    EXPECT_EQ(data().getStickerCnt(), 1) << "the stored scene shows all the same";
    // Changes go on in memory, without another notice.
    manager().addObjectSticker(2, 2);
    EXPECT_EQ(data().getStickerCnt(), 2);
    EXPECT_EQ(shown("Changes are not being saved"), 0);
}

TEST_F(StoreNoticeTest, writesThatFailSayOnceThatChangesAreNotSavedUntilOneSucceeds) {
    testing_support::LogCapture log;
    const auto whileLocked = [&](const std::function<void()>& step) {
        // Another connection holds the write lock: no write of the scene can commit.
        auto other = engine::SettingsStore::open(file());
        engine::SettingsStore::Transaction holding(*other);
        other->setInteger("lock", 1);
        step();
    };
    whileLocked([&] {
        manager().addObjectSticker(2, 1);
        manager().addObjectSticker(2, 2);
    });
    EXPECT_EQ(shown("Changes are not being saved"), 1);
    EXPECT_TRUE(data().isStoreBehind());
    manager().addObjectSticker(2, 3);
    EXPECT_FALSE(data().isStoreBehind());
    whileLocked([&] { manager().addObjectSticker(2, 4); });
    EXPECT_EQ(shown("Changes are not being saved"), 2) << "a new spell of failures is told again";
    manager().addObjectSticker(2, 5);
    restart();
    EXPECT_EQ(data().getStickerCnt(), 5) << "every sticker made it to the store in the end";
}

}  // namespace
