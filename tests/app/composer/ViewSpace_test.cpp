// The sticker canvas through real touches: picking, drawing order, dragging, the trash bar, taps, placement,
// the board bands, the editor, and what comes back after a restart.
#include "view/ViewSpace.h"

#include <gtest/gtest.h>

#include "ComposerFixture.h"
#include "app/LayoutBands.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "support/LogCapture.h"
#include "view/SpeechBubbleSticker.h"

namespace {

using engine::Vec2;

// Records are numbered from 1 without gaps, so deleting the first of three moves the others down:
// types 1, 2, 3 become pet as record 1 and Christmas as record 2. The count drops to 2 while the
// keys of record 3 remain, so whatever loads the stickers must stop at the count and not go by
// which keys exist.
TEST_F(ComposerTest, addingThreeDeletingTheFirstAndRestartingBringsBackTheOtherTwoAsRecordsOneAndTwo) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_PETSTICKER, 2);
    manager().addObjectSticker(VIEW_CHRISTMASSTICKER, 3);
    ASSERT_EQ(stickers().size(), 3u);
    canvas()->deleteSticker(sticker(0));
    // The snapshot comes after the deletion and holds plain values, so it can be compared with the
    // stickers that the restart builds anew.
    const std::vector<Placed> before = placed();

    restart();
    EXPECT_EQ(placed(), before);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_stickercnt"), 2);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_sticker_type_1"), VIEW_PETSTICKER);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_sticker_type_2"), VIEW_CHRISTMASSTICKER);
    EXPECT_TRUE(engine::SettingsStore::shared().contains("viewdata_sticker_type_3"))
        << "keys past the count stay in the store";
}

// Each add steps 10 units right and up from the one before, giving offsets 0, 10 and 20. A pick
// starts the series over, so the fourth sticker lands on the centre and not at offset 30.
TEST_F(ComposerTest, stickersAddedInARowFanOutFromTheCentreAndStartThereAgainAfterAPick) {
    for (int i = 0; i < 3; ++i) manager().addObjectSticker(VIEW_OBJSTICKER, i + 1);
    EXPECT_EQ(sticker(0)->getPosition(), kCentre);
    EXPECT_EQ(sticker(1)->getPosition(), kCentre + Vec2(10, 10));
    EXPECT_EQ(sticker(2)->getPosition(), kCentre + Vec2(20, 20));
    harness->tap(touchPoint(sticker(0)));
    manager().addObjectSticker(VIEW_OBJSTICKER, 5);
    // The new sticker is found through the back of the list, because the tap before it may have
    // changed the order of the others.
    EXPECT_EQ(stickers().back()->getPosition(), kCentre);
}

TEST_F(ComposerTest, aTouchOnAnOverlapPicksTheTopStickerAndATouchOnTheLowerOneBringsItToTheTop) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    StickerBase* lower = sticker(0);
    StickerBase* upper = sticker(1);
    // Both stickers are the same item, 10 units apart on each axis. This check makes sure that the
    // point 5 units from the centre really lies in both, without which the first tap would prove
    // nothing.
    ASSERT_TRUE(lower->getTouchRect().intersectsRect(upper->getTouchRect()));

    harness->tap(kCentre + Vec2(5, 5));  // inside both
    EXPECT_EQ(canvas()->getSelectSticker(), upper);
    EXPECT_EQ(stickers(), (std::vector<StickerBase*>{lower, upper})) << "the picked one stays on top";

    // The lower sticker's rectangle starts 10 units left of and below the upper one's, so a point
    // 2 units inside its minimum corner misses the upper sticker. The tap can therefore only pick
    // the lower one.
    const engine::Rect lowerOnly = lower->getTouchRect();
    harness->tap({lowerOnly.minX() + 2, lowerOnly.minY() + 2});
    EXPECT_EQ(stickers(), (std::vector<StickerBase*>{upper, lower}));
    EXPECT_GT(lower->getArrivalOrder(), upper->getArrivalOrder()) << "drawn last, on top";
    // Restoring follows the order of the records, so a pick has to reorder them together with the
    // nodes. Otherwise the stacking would change at the next start.
    EXPECT_EQ(data().getSaveInfoVec().back()->sticker, lower) << "records follow the drawing order";
}

TEST_F(ComposerTest, bringingToTheFrontThenRestartingKeepsTheOrderPositionsAndTexts) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 2);
    manager().addCharSticker(0);
    sticker(0)->setPosition(300, 1800);  // clear of the others
    // The drag picks the object sticker first, which moves it from index 0 to the end of the list.
    // The snapshot then holds a changed order as well as a changed position.
    harness->drag(touchPoint(sticker(0)), touchPoint(sticker(0)) + Vec2(-300, 200), 0.2f);
    const std::vector<Placed> before = placed();
    ASSERT_EQ(before.back().type, VIEW_OBJSTICKER);

    restart();
    EXPECT_EQ(placed(), before);
    EXPECT_EQ(data().getStickerCnt(), 3);
}

// The press and the release each notify the board exactly once: off when the sticker is held, on
// when it is let go. The trash bar's opacity goes from 0 to 255 and back in step with them.
TEST_F(ComposerTest, holdingAStickerSwapsTheTabStripForTheTrashBarUntilRelease) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    EXPECT_EQ(canvas()->getTrashCanSpr()->getOpacity(), 0);
    harness->touchDown(kCentre);
    EXPECT_EQ(canvas()->getTrashCanSpr()->getOpacity(), 255);
    EXPECT_EQ(board->offCount, 1);
    harness->touchUp(kCentre);
    EXPECT_EQ(canvas()->getTrashCanSpr()->getOpacity(), 0);
    EXPECT_EQ(board->onCount, 1);
}

TEST_F(ComposerTest,
       aDropOverlappingTheTabStripDeletesWithOneSoundAndTheSameDropWithTheBoardLoweredOnlyMoves) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    const Vec2 drop(kW / 2, 720);  // the touch stays above the strip, the sticker reaches into it
    // The count is read after the sticker was added, so a sound made by adding cannot be mistaken
    // for the delete sound.
    const uint64_t sounds = effects();
    harness->drag(kCentre, drop, 0.2f);
    // The sticker's own extent decides the deletion: the finger ends at y 720, above the strip,
    // and the sticker still goes.
    EXPECT_TRUE(stickers().empty());
    EXPECT_EQ(data().getStickerCnt(), 0);
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/delete_item.wav");

    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    // The flag must be set before the drag starts, since the hold decides whether the tab strip is
    // swapped for the trash bar. The count of 1 checked below is left over from the first drag.
    GameData::getInstance()->isHideBar = true;
    const uint64_t soundsLowered = effects();
    harness->drag(kCentre, drop, 0.2f);
    ASSERT_EQ(stickers().size(), 1u);
    EXPECT_EQ(sticker(0)->getPosition(), drop);
    EXPECT_EQ(effects(), soundsLowered);
    EXPECT_EQ(board->offCount, 1) << "the lowered board leaves the tab strip alone";
    restart();
    EXPECT_EQ(sticker(0)->getPosition(), drop) << "the move was stored";
}

// A touch that travels back and forth: the path length, not the end point, decides whether it is a tap.
struct Travel {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float swing;  // each of two moves goes this far, out and back
    bool opensEntry;
};

// Joins the composer fixture to a Travel parameter, so each path starts on a freshly set up
// canvas.
class TapTravelTest : public ComposerTest, public ::testing::WithParamInterface<Travel> {};

// The path is twice the swing: 3 out and 3 back makes 6 and still opens the entry, while 4 and 4
// makes 8 and does not. Each touch ends where it began, so a test of the end point alone would
// take all four for taps.
TEST_P(TapTravelTest, onlyATouchOfAtMostSixUnitsOfPathOpensTextEntry) {
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 1);
    auto* bubble = dynamic_cast<SpeechBubbleSticker*>(sticker(0));
    ASSERT_NE(bubble, nullptr);
    const Vec2 at = touchPoint(bubble);
    harness->touchDown(at);
    harness->touchMove(at + Vec2(GetParam().swing, 0));
    harness->touchMove(at);
    harness->touchUp(at);
    EXPECT_EQ(bubble->getStrChangeUi() != nullptr, GetParam().opensEntry);
}

INSTANTIATE_TEST_SUITE_P(Paths, TapTravelTest,
                         ::testing::Values(Travel{"still", 0, true}, Travel{"sixInAll", 3, true},
                                           Travel{"eightInAll", 4, false}, Travel{"farAndBack", 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComposerTest, withTheBoardRaisedTouchesAtOrBelowTheTabStripNeverReachTheCanvas) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_OBJSTICKER, 2);
    StickerBase* hanging = sticker(0);
    // Centred on the strip's top edge, the sticker lies under all three taps that follow, so only
    // the height of the touch decides whether it is picked.
    hanging->setPosition(kW / 2 - 300, layout::kTabStripTop);  // half of it hangs over the board
    const std::vector<StickerBase*> order = stickers();
    harness->tap({kW / 2 - 300, 700});
    harness->tap({kW / 2 - 300, layout::kTabStripTop});
    // The hanging sticker is the first in the list, so a pick would have moved it to the end. An
    // unchanged order shows that neither tap reached it, and the strip's top edge itself counts as
    // board.
    EXPECT_EQ(stickers(), order);
    EXPECT_EQ(board->offCount, 0);
    harness->tap({kW / 2 - 300, 706});
    EXPECT_EQ(stickers().back(), hanging);
}

TEST_F(ComposerTest, whileTheEditorShowsTheCanvasClaimsNoTouch) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_OBJSTICKER, 2);
    const std::vector<StickerBase*> order = stickers();
    GameData::getInstance()->isEditView = true;
    // Sampled after the stickers were added, so only writes caused by the tap would show.
    const uint64_t writes = engine::SettingsStore::shared().writeCount();
    harness->tap(kCentre);
    EXPECT_EQ(stickers(), order);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writes);
}

TEST_F(ComposerTest, aTouchOnNoStickerStoresNothing) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    const uint64_t writes = engine::SettingsStore::shared().writeCount();
    // The drag starts away from the only sticker, which sits at the centre. Such a touch must
    // neither move a sticker nor cost a write to the store.
    harness->drag({100, 2000}, {300, 1500}, 0.1f);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writes);
    EXPECT_EQ(sticker(0)->getPosition(), kCentre);
}

TEST_F(ComposerTest, resetOfAnEmptyCanvasStillPlaysTheDeleteSoundOnce) {
    const uint64_t sounds = effects();
    manager().allReset();
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/delete_item.wav");
}

TEST_F(ComposerTest, resetOfBothStoresComesBackEmptyWithBackgroundZero) {
    data().setBgType(5);
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addCharSticker(0);
    const uint64_t sounds = effects();
    manager().allReset();
    // The canvas and the stored data are reset separately. The canvas reset already plays the one
    // sound, so the data reset has to be silent. The restart then shows that background 5 was
    // cleared in the store and not only in memory.
    data().allReset();
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_TRUE(stickers().empty());
    restart();
    EXPECT_TRUE(stickers().empty());
    EXPECT_EQ(data().getBgType(), 0);
}

TEST_F(ComposerTest, anUnknownStickerIsRefusedWithALogLine) {
    // The capture has to exist before the calls whose log lines it counts.
    testing_support::LogCapture log;
    // Two different refusals share one message: a type that is no sticker, and a sticker type with
    // an item number that does not exist. Neither may leave a node or a record behind.
    manager().addObjectSticker(VIEW_BG, 1);
    manager().addObjectSticker(VIEW_OBJSTICKER, 100000);
    EXPECT_TRUE(stickers().empty());
    EXPECT_EQ(data().getStickerCnt(), 0);
    EXPECT_EQ(log.count("no sticker of type"), 2u);
}

}  // namespace
