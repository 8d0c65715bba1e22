// The view screen: its buttons, the reset question, the lowered and capture states, and the background.
#include "view/ViewLayer.h"

#include <string>
#include <vector>

#include "ViewScreen.h"
#include "app/Depths.h"
#include "app/LayoutBands.h"
#include "catalogue/ItemTypes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/LogCapture.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/StickerBase.h"
#include "view/ViewItemBox.h"

namespace {

using engine::Vec2;

// Both buttons sit 88 in from a side of the 1242 wide design, at x 1154 and x 88, 70 above the top
// of the tab strip.
constexpr Vec2 kResetBtn{1242 - 88, layout::kTabStripTop + 70};
constexpr Vec2 kCameraBtn{88, layout::kTabStripTop + 70};
// The answers lie 260 either side of the middle, 621: Yes at (361, 769), No at (881, 769).
constexpr Vec2 kYesBtn{621 - 260, 1104 - 335};
constexpr Vec2 kNoBtn{621 + 260, 1104 - 335};

// The helpers read the state the tests compare, and reach the palette through real taps, so a test
// covers the path from touch to store and screen.
class ViewLayerTest : public ViewScreenTest {
protected:
    static size_t stickerCount() { return canvas()->getStickerVec().size(); }
    static float canvasY() {
        return GameDirector::getInstance()->getViewSpaceManager()->getViewSpaceNode()->getPositionY();
    }
    static bool topGuideShown() {
        return GameDirector::getInstance()->getUiManager()->getTopGuide()->isVisible();
    }
    // Gives the picture the sprite is showing, which can lag behind getBgNum while a chosen
    // background loads. It is empty when the sprite describes no image.
    static std::string bgImage() {
        engine::Node::Properties properties;
        background()->getBgSpr()->describe(properties);
        for (const auto& [key, value] : properties) {
            if (key == "image") return value;
        }
        return "";
    }
    void chooseBackground(int num) {
        tapTab(1);
        for (ViewItemBox* cell : itemGrid()->getBoxVec()) {
            if (cell->getNum() != num) continue;
            engine::ScrollView* view = itemGrid()->getScrollView();
            // Shifts the content by the cell's distance from y 264.5, the board's own height on
            // the screen. A cell at y -400 moves up by 664.5, which makes it reachable by a tap.
            view->setContentOffset({0, view->getContentOffset().y + 264.5f - onScreen(*cell).y});
            // The position is read again here because the scrolling has just moved the cell.
            tapAndSettle(onScreen(*cell));
            return;
        }
        // FAIL returns from this helper alone; the calling test carries on, so its later checks
        // may fail too.
        FAIL() << "no cell for background " << num;
    }
    // The same button lowers and raises the palette, so a second call would tap it back up.
    void lowerPalette() { tapAndSettle(onScreen(*board()->getUpDownBtn())); }
};

TEST_F(ViewLayerTest, theScreenStartsNormalWithThePaletteFillingTheBoardArea) {
    EXPECT_FLOAT_EQ(board()->getPositionX(), 621);
    EXPECT_FLOAT_EQ(board()->getPositionY(), 264.5f);
    EXPECT_TRUE(viewLayer()->getBtnMenu()->isVisible());
    EXPECT_TRUE(topGuideShown());
    EXPECT_FLOAT_EQ(canvasY(), 0);
    EXPECT_EQ(background()->getBgNum(), 0);
    EXPECT_EQ(bgImage(), "texture/bg/bg_0.png");
}

TEST_F(ViewLayerTest, decliningTheResetChangesNothingAndConfirmingEmptiesTheSceneWithOneSoundForGood) {
    chooseBackground(7);
    GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(2, 4);
    GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(4, 1);
    ASSERT_EQ(stickerCount(), 2u);

    // The question is answered twice: No must leave the stickers, the background and the store as
    // they were, and Yes must clear them.
    tapAndSettle(kResetBtn);
    YesNoConfirmPopUpUi* question = findNode<YesNoConfirmPopUpUi>(runningScene());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getNameLabel()->getString(), "Would you reset all ?");
    tapAndSettle(kNoBtn);
    EXPECT_EQ(findNode<YesNoConfirmPopUpUi>(runningScene()), nullptr);
    EXPECT_EQ(stickerCount(), 2u);
    EXPECT_EQ(background()->getBgNum(), 7);
    EXPECT_EQ(store().getInteger("viewdata_stickercnt"), 2);

    tapAndSettle(kResetBtn);
    // The count is taken once the question is open, so the sound of the reset button is not in it.
    // A plain tap follows, so the sound is checked before any waiting.
    const uint64_t before = effects();
    harness->tap(kYesBtn);
    EXPECT_EQ(effects(), before + 1) << "one delete sound";
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/delete_item.wav");
    harness->wait(0.2f);
    EXPECT_EQ(stickerCount(), 0u);
    EXPECT_EQ(background()->getBgNum(), 0);
    EXPECT_EQ(bgImage(), "texture/bg/bg_0.png");
    // The fallback of -1 tells a written 0 from a missing key.
    EXPECT_EQ(store().getInteger("viewdata_bgtype", -1), 0);
    EXPECT_EQ(store().getInteger("viewdata_stickercnt", -1), 0);

    // Relaunching reads the data directory afresh, which shows that the emptied scene was saved
    // and not just cleared in memory.
    restart();
    EXPECT_EQ(stickerCount(), 0u);
    EXPECT_EQ(background()->getBgNum(), 0);
}

TEST_F(ViewLayerTest, aBackgroundChosenInThePaletteSurvivesARestart) {
    chooseBackground(12);
    EXPECT_EQ(bgImage(), "texture/bg/bg_12.png");
    restart();
    EXPECT_EQ(background()->getBgNum(), 12);
    EXPECT_EQ(bgImage(), "texture/bg/bg_12.png");
}

TEST_F(ViewLayerTest, aChosenBackgroundIsStoredAtOnceAndShowsInTheNextFrameTheLastChoiceWinning) {
    GameBackGroundManager& manager = *GameDirector::getInstance()->getGameBackGroundMng();
    // Two choices without a frame between them leave both pictures pending. The number and the
    // store follow the second at once, while the sprite waits for the next frame.
    manager.changeBg(5);
    manager.changeBg(6);
    EXPECT_EQ(background()->getBgNum(), 6);
    EXPECT_EQ(store().getInteger("viewdata_bgtype", -1), 6);
    EXPECT_EQ(bgImage(), "texture/bg/bg_0.png") << "the shown picture stays while the chosen one loads";
    harness->step();
    EXPECT_EQ(bgImage(), "texture/bg/bg_6.png");
    EXPECT_FLOAT_EQ(background()->getBgSpr()->getScaleX(), 2);
    // Two more frames give a late picture for background 5 the chance to appear, which it must not
    // take.
    harness->step(2);
    EXPECT_EQ(bgImage(), "texture/bg/bg_6.png") << "the earlier choice's picture never comes over it";
}

TEST_F(ViewLayerTest, aStoredBackgroundThatDoesNotExistShowsBackgroundZeroAndIsLoggedOnce) {
    // Writes the number straight into the store, past the palette, so that the next launch has to
    // deal with it.
    store().setInteger("viewdata_bgtype", 99);
    size_t logged = 0;
    {
        // The capture must be alive before the restart, since the message is logged during launch.
        // The count is copied out before the scope ends.
        testing_support::LogCapture log;
        restart();
        logged = log.count("VIEW: stored background 99 does not exist");
    }
    EXPECT_EQ(background()->getBgNum(), 0);
    EXPECT_EQ(bgImage(), "texture/bg/bg_0.png");
    EXPECT_EQ(logged, 1u);
}

TEST_F(ViewLayerTest, loweringThePaletteHidesTheBarsAndLeavesTheSceneInPlaceUntilRaised) {
    lowerPalette();
    EXPECT_TRUE(GameData::getInstance()->isHideBar);
    EXPECT_FALSE(viewLayer()->getBtnMenu()->isVisible());
    EXPECT_FALSE(topGuideShown());
    // With the position at the board's middle, its top edge lies one strip height below the
    // screen, so a strip standing on it ends at y 0.
    EXPECT_FLOAT_EQ(board()->getPositionY(), -layout::kBoardHeight / 2 - layout::kTabStripHeight);
    EXPECT_FLOAT_EQ(canvasY(), 0);
    // The button moves with the board, so its place is read after the lowering and used again for
    // the tap that raises it.
    const Vec2 raise = onScreen(*board()->getUpDownBtn());
    EXPECT_GT(raise.y, 0) << "the raise control stays on the screen";
    EXPECT_LT(raise.y, 100);

    tapAndSettle(kCameraBtn);
    EXPECT_FALSE(GameData::getInstance()->isCaptureView) << "the hidden camera button does nothing";

    tapAndSettle(raise);
    EXPECT_FALSE(GameData::getInstance()->isHideBar);
    EXPECT_TRUE(viewLayer()->getBtnMenu()->isVisible());
    EXPECT_TRUE(topGuideShown());
    EXPECT_FLOAT_EQ(board()->getPositionY(), 264.5f);
    EXPECT_FLOAT_EQ(canvasY(), 0);
}

TEST_F(ViewLayerTest, withThePaletteLoweredAStickerDroppedAtTheBottomEdgeStays) {
    GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(2, 0);
    StickerBase* sticker = canvas()->getStickerVec().front();
    lowerPalette();
    const Vec2 grab = onScreen(*sticker) + Vec2(0, 100);  // the middle of its touch rectangle
    // The grab point is 100 above the sticker's anchor, so letting go at y 20 puts the anchor at
    // 20 - 100 = -80, below the screen edge.
    harness->drag(grab, {grab.x, 20}, 0.5f);
    harness->wait(0.2f);
    ASSERT_EQ(stickerCount(), 1u);
    EXPECT_NEAR(onScreen(*sticker).y, -80, 1);
    // The record must survive as well as the sticker, with the dropped position in it.
    EXPECT_EQ(store().getInteger("viewdata_stickercnt"), 1);
    EXPECT_NEAR(store().getFloat("viewdata_sticker_ypos_1"), sticker->getPositionY(), 0.01f);
}

// The view screen puts the name entry on itself and a sticker's text entry goes on the game scene, so
// every node of the running scene is looked at; the bubble shows that an open entry is seen.
TEST_F(ViewLayerTest, charactersAndObjectsOpenNothingOnATap) {
    struct Kind {
        const char* name;
        int type;  // -1: the character of slot 0
        int num;
        bool opensEntry;
    };
    // The bubble has to stay last: the entry it opens is not closed in the loop and would make
    // entryShows true for a later kind.
    const Kind kinds[] = {{"object", VIEW_OBJSTICKER, 1, false},
                          {"character", -1, 0, false},
                          {"bubble", VIEW_SPEECHBUBBLE, 1, true}};
    // Looks for an entry in two ways, by the text field type and by the depth entries are placed
    // at, so one built without a TextField is noticed too.
    const auto entryShows = [] {
        const auto atEntryDepth = [](const engine::Node& node) {
            return node.getLocalZOrder() == depth::kTextEntry;
        };
        return findNode<engine::TextField>(runningScene()) != nullptr ||
               findNode<engine::Node>(runningScene(), atEntryDepth) != nullptr;
    };
    ViewSpaceManager& manager = *GameDirector::getInstance()->getViewSpaceManager();
    for (const Kind& kind : kinds) {
        if (kind.type < 0) {
            manager.addCharSticker(kind.num);
        } else {
            manager.addObjectSticker(kind.type, kind.num);
        }
        // The newest sticker is at the back of the vector, which is the top of the canvas, so the
        // tap meets it before those added earlier.
        StickerBase* sticker = canvas()->getStickerVec().back();
        const engine::Rect touch = sticker->getTouchRect();
        tapAndSettle(Vec2(touch.midX(), touch.midY()) + canvas()->getPosition());
        // Without this check, a tap that missed the sticker would pass as one that opens nothing.
        EXPECT_EQ(canvas()->getSelectSticker(), sticker) << kind.name << ": the tap reached the sticker";
        EXPECT_EQ(entryShows(), kind.opensEntry) << kind.name;
    }
}

TEST_F(ViewLayerTest, theCameraEntersTheCaptureStateAndLeavingItRestoresTheNormalScreen) {
    tapAndSettle(kCameraBtn);
    EXPECT_TRUE(GameData::getInstance()->isCaptureView);
    EXPECT_FALSE(viewLayer()->getBtnMenu()->isVisible());
    EXPECT_FALSE(board()->isVisible());
    EXPECT_FALSE(topGuideShown());
    EXPECT_FLOAT_EQ(canvasY(), 0);

    tapAndSettle({1242 - 88, 250});  // the capture screen's close button leaves the capture state
    EXPECT_FALSE(GameData::getInstance()->isCaptureView);
    EXPECT_TRUE(viewLayer()->getBtnMenu()->isVisible());
    EXPECT_TRUE(board()->isVisible());
    EXPECT_TRUE(topGuideShown());
    EXPECT_FLOAT_EQ(canvasY(), 0);
    // Visibility alone does not show that the palette takes touches again, so a tab is tapped as
    // well.
    tapTab(1);
    EXPECT_EQ(board()->getSelectTap(), 1) << "the palette works again";
}

TEST_F(ViewLayerTest, theResetQuestionWorksInALetterboxedWindowOfAnotherShape) {
    // The restart comes first because it ends the running application. Touches stay in design
    // units, so the button constants hold in this window too.
    restart(500, 1200);  // wider than the design's shape: bands left and right
    GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(2, 4);
    tapAndSettle(kResetBtn);
    ASSERT_NE(findNode<YesNoConfirmPopUpUi>(runningScene()), nullptr);
    tapAndSettle(kYesBtn);
    EXPECT_EQ(findNode<YesNoConfirmPopUpUi>(runningScene()), nullptr);
    EXPECT_EQ(stickerCount(), 0u);
}

}  // namespace
