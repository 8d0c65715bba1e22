// The sticker palette: its tabs, the item grid's layout, and what a tap on a cell does (or does not do).
#include "view/StickerBoard.h"

#include <vector>

#include "ViewScreen.h"
#include "app/LayoutBands.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScrollMenu.h"
#include "view/StickerBase.h"
#include "view/TextSticker.h"
#include "view/ViewItemBox.h"

namespace {

using engine::Vec2;

// The tab strip is 175 high and starts at the board's top edge, so this is its middle line. The
// tabs are 185 wide, and tab i is centred at x 92.5 + 185 * i.
constexpr float kTabY = layout::kBoardHeight + 87.5f;
constexpr float kScreenWidth = 1242;

// The helpers work on the grid of the tab selected last, so a test first selects a tab and then
// asks for cells by item number. Cells are scrolled into reach before they are tapped, and screen
// positions are read again after anything that moves the board or the grid.
class StickerBoardTest : public ViewScreenTest {
protected:
    // The grid's cell of item `num`; null when the grid has none.
    static ViewItemBox* box(int num) {
        // The search goes by item number because a cell's place in the grid can differ from it. In
        // the backgrounds tab, for example, place 16 holds item 32.
        for (ViewItemBox* cell : itemGrid()->getBoxVec()) {
            if (cell->getNum() == num) return cell;
        }
        return nullptr;
    }
    // Scrolls the grid so that the cell's centre is at screen y `y`.
    static void scrollCellTo(const ViewItemBox& cell, float y) {
        engine::ScrollView* view = itemGrid()->getScrollView();
        // Shifts the present offset by the distance still missing. With the offset at -100 and the
        // cell at y 700, asking for 264.5 gives -535.5.
        view->setContentOffset({0, view->getContentOffset().y + y - onScreen(cell).y});
    }
    // Taps the cell of item `num` in the middle of the board.
    void tapItem(int num) {
        ViewItemBox* cell = box(num);
        ASSERT_NE(cell, nullptr) << "no cell for item " << num;
        // 264.5 is half the board's height of 529, well away from the tab strip, under which a
        // cell does not react. The tap point is worked out after the scroll, since the scroll
        // moves the cell.
        scrollCellTo(*cell, 264.5f);
        tapAndSettle(onScreen(*cell));
    }
    static size_t stickerCount() { return canvas()->getStickerVec().size(); }
    static std::vector<int> shownItems() {
        std::vector<int> nums;
        // Keeps the order of the cells, so index i of the result is place i of the grid.
        for (ViewItemBox* cell : itemGrid()->getBoxVec()) nums.push_back(cell->getNum());
        return nums;
    }
};

TEST_F(StickerBoardTest, eightTabsInOrderSelectTheirTypesWithTheNamePlatesLastPastTheEdge) {
    EXPECT_EQ(board()->getTapListMenus().size(), 8u);
    const std::vector<int> expected = {VIEW_CHARSTICKER,      VIEW_BG,      VIEW_OBJSTICKER,
                                       VIEW_SPEECHBUBBLE,     VIEW_CORSALY, VIEW_PETSTICKER,
                                       VIEW_CHRISTMASSTICKER, VIEW_BRIMLARK};
    EXPECT_EQ(StickerBoard::tapListTypes(), expected);
    std::vector<int> selected;
    // Right to left, so each tap changes the selection; the seventh tab is cut by the screen edge.
    for (int i = 6; i >= 0; --i) {
        tapAndSettle({92.5f + 185 * static_cast<float>(i), kTabY});
        // Inserting at the front undoes the right to left order, so the result can be compared
        // with the expected list as it stands.
        selected.insert(selected.begin(), board()->getSelectTap());
        EXPECT_FLOAT_EQ(board()->getSelectBg()->getPositionX(), 92.5f + 185 * static_cast<float>(i))
            << "the marker sits under the selected tab";
    }
    EXPECT_EQ(selected, std::vector<int>(expected.begin(), expected.begin() + 7));
    // The last tap of the loop was on tab 0, the characters, which have a list of their own in
    // place of the item grid.
    EXPECT_TRUE(characterList()->isVisible());
    EXPECT_FALSE(itemGrid()->isVisible());

    // The last tab lies past the screen's right edge until the strip is dragged left.
    ASSERT_GT(onScreen(*board()->getTapListMenus().back()->getBtn()).x, kScreenWidth);
    harness->drag({1000, kTabY}, {500, kTabY}, 0.3f);
    // Gives the strip time to come to rest. The tab's position is read only afterwards, because a
    // tap aimed while it still moved could miss.
    harness->wait(1);
    const Vec2 plates = onScreen(*board()->getTapListMenus().back()->getBtn());
    // The tab's centre must be more than 80 units inside the right edge, so that the tap lands
    // well on it.
    ASSERT_LT(plates.x, kScreenWidth - 80) << "the strip scrolled its last tab into view, offset "
                                           << board()->getTapListScroll()->getContentOffset().x;
    tapAndSettle(plates);
    EXPECT_EQ(board()->getSelectTap(), VIEW_BRIMLARK);
    EXPECT_TRUE(itemGrid()->isVisible());
}

TEST_F(StickerBoardTest, theNamePlateTabListsThePlatesAndATapAddsOneThatTakesAName) {
    // Selected by a direct call, since this tab lies past the screen's edge until the strip is
    // dragged.
    board()->onTapListBtn(VIEW_BRIMLARK);
    harness->step();
    // The order is part of the check: plates 0 to 3 come first and then 30 down to 27, so here too
    // a place is not an item number.
    EXPECT_EQ(shownItems(), (std::vector<int>{0, 1, 2, 3, 30, 29, 28, 27}));
    for (ViewItemBox* cell : itemGrid()->getBoxVec()) {
        EXPECT_TRUE(
            StickerBase::isTextKind(ItemStatics::getStickerStateByType(VIEW_BRIMLARK, cell->getNum())));
    }
    // Eight plates at six to a row need two rows, which makes 204 * 2 + 50 = 458.
    EXPECT_FLOAT_EQ(itemGrid()->getContentHeight(), 204 * 2 + 50) << "rows for the eight plates only";
    tapItem(3);
    ASSERT_EQ(stickerCount(), 1u);
    auto* plate = dynamic_cast<TextSticker*>(canvas()->getStickerVec().back());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getStickerState(), STICKER_BRIMLARK_NAME_BIGBIG);
    EXPECT_TRUE(plate->isPlaceholder());
    const engine::Rect rect = plate->getTouchRect();
    harness->tap({rect.midX(), rect.midY()});
    EXPECT_NE(plate->getStrChangeUi(), nullptr) << "a tap on the plate opens entry";
}

TEST_F(StickerBoardTest, theGridOfObjectsHasThirtyRowsAndItsContentHeightCountsAFullLastRow) {
    tapTab(VIEW_OBJSTICKER);
    ASSERT_TRUE(itemGrid()->isVisible());
    EXPECT_EQ(itemGrid()->getPartType(), VIEW_OBJSTICKER);
    // 178 cells at six to a row fill 29 rows and leave four cells over, so the height is 204 * 30
    // + 50 = 6170. Dividing without rounding up would give 5966 and cut off the last row.
    EXPECT_FLOAT_EQ(itemGrid()->getContentHeight(), 6170);
    const std::vector<ViewItemBox*>& cells = itemGrid()->getBoxVec();
    ASSERT_EQ(cells.size(), 178u);
    // The last cell has index 177, which is row 29 and column 3 counted from 0. That puts it at y
    // 6170 - 122 - 5916 = 132 and x 137 + 588 = 725.
    EXPECT_FLOAT_EQ(cells.back()->getPositionY(), 6170 - 122 - 204 * 29) << "the 178th cell is on row 30";
    EXPECT_FLOAT_EQ(cells.back()->getPositionX(), 137 + 196 * (177 % 6));
    EXPECT_FLOAT_EQ(onScreen(*cells.front()).y, layout::kBoardHeight - 122)
        << "the grid starts on its first row";
    EXPECT_FLOAT_EQ(onScreen(*cells.front()).x, 137);
}

TEST_F(StickerBoardTest, koreanBackgroundsShowOnlyInKoreaAndElsewhereTheFollowingCellsMoveUp) {
    struct Case {
        const char* country;
        size_t cells;
        bool koreanShown;
    };
    // The fixture launched with no country (index 0); one restart in Korea. Each launch loads every sheet.
    for (const Case& c : {Case{"", 36, false}, Case{"KR", 45, true}}) {
        SCOPED_TRACE(c.country);
        if (*c.country) {
            // The country is installed before the restart, so that the new launch already runs
            // with it.
            installBackend(c.country);
            restart();
        }
        tapTab(VIEW_BG);
        const std::vector<int> nums = shownItems();
        EXPECT_EQ(nums.size(), c.cells);
        // The nine numbers 36 to 44 are the whole difference between 45 and 36 cells.
        for (int korean = 36; korean <= 44; ++korean) {
            EXPECT_EQ(box(korean) != nullptr, c.koreanShown) << korean;
        }
        // Place 16 holds the first item after the ordinary ones up to 15: 32 everywhere, and after
        // 32 to 35 comes 36 in Korea, the first featured background (16) elsewhere.
        ASSERT_GT(nums.size(), 20u);
        EXPECT_EQ(nums[16], 32);
        EXPECT_EQ(nums[20], c.koreanShown ? 36 : 16);
        // Place 20 is in row 3, counted from 0, whichever item fills it. This shows that the cells
        // after a hidden item close up and leave no gap.
        EXPECT_FLOAT_EQ(box(nums[20])->getPositionY(), itemGrid()->getContentHeight() - 122 - 204 * 3);
        // The height is that of all 45 items, 8 rows or 1682, in both cases. The 36 cells shown
        // elsewhere would need only 6 rows, or 1274.
        EXPECT_FLOAT_EQ(itemGrid()->getContentHeight(), 204 * 8 + 50) << "hidden items still count";
    }
}

TEST_F(StickerBoardTest, backgroundCellsShowThumbnailsOfOneSheetAtTheSizeTheyAreDrawn) {
    tapTab(VIEW_BG);
    const std::vector<ViewItemBox*>& cells = itemGrid()->getBoxVec();
    ASSERT_FALSE(cells.empty());
    const engine::Texture* sheet = cells.front()->getItemSpr()->getTexture();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->path().find("texture/bg/bgthumb/bgthumb-0.png"), std::string::npos) << sheet->path();
    for (const ViewItemBox* cell : cells) {
        SCOPED_TRACE(cell->getNum());
        const engine::Sprite& picture = *cell->getItemSpr();
        // Compares the texture objects and not their paths, so a second copy of the same sheet
        // would fail.
        EXPECT_EQ(picture.getTexture(), sheet);
        EXPECT_EQ(picture.getSpriteFrame()->getName(), "bgthumb_" + std::to_string(cell->getNum()) + ".png");
        // One thumbnail pixel per design unit on screen: the cell does not scale it.
        EXPECT_FLOAT_EQ(picture.getScale(), 1);
        EXPECT_FLOAT_EQ(picture.getContentSize().height, 168);
    }
}

TEST_F(StickerBoardTest, aTapOnABackgroundCellChangesTheBackgroundAndStoresIt) {
    tapTab(VIEW_BG);
    tapItem(3);
    EXPECT_EQ(background()->getBgNum(), 3);
    EXPECT_EQ(store().getInteger("viewdata_bgtype"), 3);
    EXPECT_EQ(stickerCount(), 0u) << "a background is not a sticker";
}

// The backgrounds tab numbers its items 0 to 44, and these two continue after them. A tap on
// either must go to the background and its stored number, while item 2 adds a sticker and leaves
// background 46 in place.
TEST_F(StickerBoardTest, theFirstTwoCorsalyItemsAreBackgroundsFortyFiveAndFortySixAndTheOthersStickers) {
    tapTab(VIEW_CORSALY);
    tapItem(0);
    EXPECT_EQ(background()->getBgNum(), 45);
    tapItem(1);
    EXPECT_EQ(background()->getBgNum(), 46);
    EXPECT_EQ(store().getInteger("viewdata_bgtype"), 46);
    EXPECT_EQ(stickerCount(), 0u);
    tapItem(2);
    EXPECT_EQ(stickerCount(), 1u);
    EXPECT_EQ(background()->getBgNum(), 46);
}

TEST_F(StickerBoardTest, anObjectCellAddsASticker) {
    tapTab(VIEW_OBJSTICKER);
    tapItem(5);
    ASSERT_EQ(stickerCount(), 1u);
    EXPECT_EQ(canvas()->getStickerVec().front()->getStickerType(), VIEW_OBJSTICKER);
    EXPECT_EQ(canvas()->getStickerVec().front()->getNum(), 5);
}

TEST_F(StickerBoardTest, aPressBegunOnTheTabStripOrTheCanvasDoesNothingWhenReleasedOverACell) {
    tapTab(VIEW_OBJSTICKER);
    const Vec2 cell = onScreen(*box(0));
    // One press starts in the middle of the tab strip and one on the canvas at y 1500, both
    // straight above the cell. Each ends on the cell, so only the place where the touch began can
    // stop it from counting as a tap.
    for (const Vec2 start : {Vec2{cell.x, kTabY}, Vec2{cell.x, 1500}}) {
        harness->touchDown(start);
        EXPECT_TRUE(GameData::getInstance()->isOutBoardTouch);
        // A frame runs after the press and another after the move, so that down, move and up do
        // not all fall into one frame.
        harness->step();
        harness->touchMove(cell);
        harness->step();
        harness->touchUp(cell);
        harness->wait(0.2f);
        EXPECT_FALSE(GameData::getInstance()->isOutBoardTouch) << "the flag goes with the touch";
    }
    EXPECT_EQ(stickerCount(), 0u);
}

TEST_F(StickerBoardTest, aCellScrolledUpUnderTheTabStripDoesNothing) {
    tapTab(VIEW_BG);
    ViewItemBox* cell = box(2);
    // The strip's lower edge is at 529. With its centre at 560 the cell ignores a tap at 500, and
    // with its centre at 520 it accepts the same tap. What decides is where the cell's centre
    // lies, not the point touched.
    scrollCellTo(*cell, 560);  // centre under the strip, its lower part still shows at the top of the board
    tapAndSettle({onScreen(*cell).x, 500});
    EXPECT_EQ(background()->getBgNum(), 0);
    scrollCellTo(*cell, 520);  // centre just below the strip: the same tap counts
    tapAndSettle({onScreen(*cell).x, 500});
    EXPECT_EQ(background()->getBgNum(), 2);
}

TEST_F(StickerBoardTest, noCellReactsWhileThePaletteIsLowered) {
    tapTab(VIEW_OBJSTICKER);
    tapAndSettle(board()->getUpDownBtn()->convertToWorldSpaceAR({0, 0}));
    ASSERT_TRUE(board()->getIsDown());
    ASSERT_TRUE(GameData::getInstance()->isHideBar);
    // The board is below the screen now: ask the cell as a tap would.
    box(0)->onBtn();
    EXPECT_EQ(stickerCount(), 0u);
    // The button moves with the board, so its position is asked for again and not kept from the
    // first tap.
    tapAndSettle(board()->getUpDownBtn()->convertToWorldSpaceAR({0, 0}));
    EXPECT_FALSE(board()->getIsDown());
    tapItem(0);
    EXPECT_EQ(stickerCount(), 1u);
}

TEST_F(StickerBoardTest, theLowerRaiseButtonTurnsHalfARoundAndBack) {
    engine::MenuItemImage* button = board()->getUpDownBtn();
    const Vec2 at = button->convertToWorldSpaceAR({0, 0});
    EXPECT_GT(at.y, layout::kTabStripTop) << "it sits on top of the tab strip";
    tapAndSettle(at);
    EXPECT_FLOAT_EQ(button->getRotation(), 180);
    tapAndSettle(button->convertToWorldSpaceAR({0, 0}));
    // The second tap must bring the angle back to 0. Another half turn in the same direction would
    // leave it at 360 and fail.
    EXPECT_FLOAT_EQ(button->getRotation(), 0);
}

TEST_F(StickerBoardTest, aHeldTabIsDrawnFaintAndTheTabsGoWhileTheCanvasHoldsASticker) {
    harness->touchDown({92.5f + 185 * 2, kTabY});
    harness->step();
    // 102 is 40 percent of 255. The neighbouring tab is checked too, because only the held one may
    // fade.
    EXPECT_EQ(board()->getTapListMenus()[2]->getOpacity(), 102);
    EXPECT_EQ(board()->getTapListMenus()[1]->getOpacity(), 255);
    harness->touchUp({92.5f + 185 * 2, kTabY});
    harness->step();
    EXPECT_EQ(board()->getTapListMenus()[2]->getOpacity(), 255);

    // Called directly in place of lifting a sticker. The tabs must be disabled as well as hidden,
    // and the selection marker is checked separately because it is not one of the tab menus.
    viewLayer()->offStickerBoard();
    for (ScrollMenu* menu : board()->getTapListMenus()) {
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(menu->isEnabled());
    }
    EXPECT_FALSE(board()->getSelectBg()->isVisible());
    viewLayer()->onStickerBoard();
    EXPECT_TRUE(board()->getTapListMenus()[0]->isVisible());
    EXPECT_TRUE(board()->getSelectBg()->isVisible());
}

TEST_F(StickerBoardTest, aFeaturedCellLosesItsBadgeAtTheFirstTapAndKeepsItOffAfterARestart) {
    tapTab(VIEW_BG);
    ASSERT_TRUE(box(16)->getIsFeatured());
    EXPECT_TRUE(box(16)->getNewIconSpr()->isVisible());
    EXPECT_FALSE(box(3)->getNewIconSpr()->isVisible()) << "ordinary items have no badge";
    EXPECT_EQ(box(16)->getBgSpr()->getColor(), (engine::Color3B{240, 196, 62}));
    tapItem(16);
    EXPECT_FALSE(box(16)->getNewIconSpr()->isVisible());
    // The key holds the item number 16, so the mark is stored for each item separately and item 17
    // keeps its badge.
    EXPECT_TRUE(store().getBool("premiumviewitem_1_16_newcheck"));
    EXPECT_TRUE(box(17)->getNewIconSpr()->isVisible());

    restart();
    // The tab is selected again and the cells are looked up afresh, because the restart builds a
    // new board.
    tapTab(VIEW_BG);
    EXPECT_FALSE(box(16)->getNewIconSpr()->isVisible());
    EXPECT_TRUE(box(17)->getNewIconSpr()->isVisible());
}

TEST_F(StickerBoardTest, renewingAfterTheEditorKeepsEightTabsAndTheSelection) {
    tapTab(VIEW_PETSTICKER);
    board()->allRenewBox();
    harness->step();
    // A rebuild that added new tabs without dropping the old ones would give 16 here.
    EXPECT_EQ(board()->getTapListMenus().size(), 8u);
    EXPECT_EQ(board()->getSelectTap(), VIEW_PETSTICKER);
    // The pets are tab 5 counted from 0, so the marker must be back at x 1017.5 and not at the
    // first tab.
    EXPECT_FLOAT_EQ(board()->getSelectBg()->getPositionX(), 92.5f + 185 * 5);
    tapTab(VIEW_BG);
    EXPECT_EQ(board()->getSelectTap(), VIEW_BG) << "the rebuilt tabs work";
}

}  // namespace
