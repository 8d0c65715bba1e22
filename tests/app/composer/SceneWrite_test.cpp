// Scene writes that send only the records that changed: what they write, and that the store they leave is
// the one a whole-scene write makes of the same canvas.
#include <gtest/gtest.h>

#include <random>

#include "ComposerFixture.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/store/SettingsStore.h"

namespace {

using engine::SettingsStore;
using engine::Vec2;

class SceneWriteTest : public ComposerTest {
protected:
    static SettingsStore& store() { return SettingsStore::shared(); }

    // Slot 1 holds a character of its own, so that the canvas has two different bodies.
    static void dressSlotOne() {
        CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
        if (slots.getHaveDataCnt() == 0) {
            ASSERT_TRUE(slots.addData());
        }
        CharacterSaveData& slot = *slots.getSaveData(1);
        slot.bodyInfo.changeCateType(PART_HAIR, 7);
        slot.bodyInfo.changeCateType(PART_TOPCLOTHES, 12);
        slot.save();
    }

    static std::vector<SettingsStore::Entry> entries() { return store().entries(); }
};

bool sameEntries(const std::vector<SettingsStore::Entry>& a, const std::vector<SettingsStore::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].type != b[i].type || a[i].value != b[i].value) return false;
    }
    return true;
}

TEST_F(SceneWriteTest, aReleaseAfterMovingTheFrontStickerWritesItsKeysAndNothingElse) {
    for (int i = 1; i <= 6; ++i) manager().addObjectSticker(VIEW_OBJSTICKER, i);
    // A first release writes what this run has not written yet.
    harness->tap(touchPoint(sticker(5)));
    const uint64_t writes = store().writeCount();
    harness->tap(touchPoint(sticker(5)));
    EXPECT_EQ(store().writeCount(), writes) << "nothing changed";
    harness->drag(touchPoint(sticker(5)), touchPoint(sticker(5)) + Vec2(120, 300), 0.2f);
    // Type, item, x, y, text, scale, angle and mirror of one record.
    EXPECT_EQ(store().writeCount(), writes + 8);
    EXPECT_FLOAT_EQ(store().getFloat("viewdata_sticker_ypos_6"), sticker(5)->getPosition().y);
}

TEST_F(SceneWriteTest, aSeededRunOfEditsLeavesTheStoreExactlyAsTheWholeSceneWriteWould) {
    dressSlotOne();
    const int objectTypes[] = {VIEW_OBJSTICKER, VIEW_PETSTICKER, VIEW_CHRISTMASSTICKER};
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        for (int step = 0; step < 40; ++step) {
            const int stickerCount = static_cast<int>(stickers().size());
            switch (pick(stickerCount == 0 ? 2 : 6)) {
                case 0:
                    manager().addObjectSticker(objectTypes[pick(3)], 1 + pick(5));
                    break;
                case 1:
                    manager().addCharSticker(pick(2));
                    break;
                case 2: {  // a drag to somewhere above the board
                    const Vec2 to(static_cast<float>(200 + pick(850)), static_cast<float>(1100 + pick(800)));
                    harness->drag(touchPoint(sticker(static_cast<std::size_t>(pick(stickerCount)))), to,
                                  0.1f);
                    break;
                }
                case 3:  // a drop on the trash bar
                    harness->drag(touchPoint(sticker(static_cast<std::size_t>(pick(stickerCount)))),
                                  {kW / 2, 720}, 0.1f);
                    break;
                case 4:  // a tap brings a sticker to the front
                    harness->tap(touchPoint(sticker(static_cast<std::size_t>(pick(stickerCount)))));
                    break;
                default:
                    data().setBgType(pick(4));
                    data().saveChangedRecords();
                    break;
            }
        }
        const std::vector<SettingsStore::Entry> changedOnly = entries();
        data().save();
        EXPECT_TRUE(sameEntries(changedOnly, entries()));
        EXPECT_EQ(data().getStickerCnt(), static_cast<int>(stickers().size()));
    }
}

}  // namespace
