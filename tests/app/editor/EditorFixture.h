// Test fixture: the application launched on the generated resources straight into its game scene, with the
// item sheets loaded, and helpers that open the editor as the character list does and touch its cells.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/LayoutBands.h"
#include "app/UiManager.h"
#include "app/app/LaunchedApp.h"
#include "catalogue/LoadImage.h"
#include "character/CharacterBody.h"
#include "character/EditCharacter.h"
#include "data/CharacterSaveDataManager.h"
#include "editor/EditBoard.h"
#include "editor/EditColorBoard.h"
#include "editor/EditItemArray.h"
#include "editor/EditItemBox.h"
#include "editor/EditLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

class EditorTest : public LaunchedAppTest {
protected:
    // Longer than the 0.33 s slide and its touch blocks.
    static constexpr float kSlideSeconds = 0.4f;

    void SetUp() override {
        LaunchedAppTest::SetUp();
        ScreenSeams::shared().createTitleScene = &GameScene::createScene;
        launch({LUNADEX_RESOURCE_DIR});
        ASSERT_NE(GameData::getInstance()->gameScene, nullptr);
        LoadImage::loadImages();
        harness->step();
    }

    static CharacterSaveDataManager& slots() { return *CharacterSaveDataManager::getInstance(); }
    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // Saved characters in slots 1 to n, each with the record `info`.
    static void saveCharacters(int n, const CharacterBodyInfo& info = {}) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(slots().addData());
        for (int slot = 1; slot <= n; ++slot) {
            slots().getSaveData(slot)->bodyInfo = info;
            slots().getSaveData(slot)->save();
        }
    }

    // What the character list's plus button does: a new slot, then the editor on it.
    void openNew() {
        ASSERT_TRUE(slots().addData());
        open(slots().getHaveDataCnt(), false);
    }
    // What a character's revise button does.
    void openRevise(int slot) { open(slot, true); }
    void open(int slot, bool revise) {
        GameData::getInstance()->editNum = slot;
        GameData::getInstance()->isRevise = revise;
        GameData::getInstance()->gameScene->changeView(true);
        harness->wait(kSlideSeconds);
    }

    static EditLayer* editor() {
        return dynamic_cast<EditLayer*>(GameDirector::getInstance()->getUiManager()->getEditLayer());
    }
    static EditBoard* board() { return editor()->getEditBoard(); }
    static EditItemArray* grid() { return board()->getEditItemArray(); }
    static CharacterBody* body() { return GameData::getInstance()->editBody; }
    static CharacterBodyInfo stored(int slot) {
        CharacterSaveData copy;
        copy.init(slot);
        return copy.bodyInfo;
    }

    // The cell showing item `num` of the grid's category, or null.
    static EditItemBox* cell(int num) {
        for (EditItemBox* box : grid()->getEditItemBoxVec()) {
            if (box->getNum() == num) return box;
        }
        return nullptr;
    }
    static engine::Vec2 worldOf(const engine::Node* node) { return node->convertToWorldSpace({0, 0}); }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    }
    // Closes the store; the next access opens it again from its file, as after a restart.
    static void restartStore() { engine::SettingsStore::closeShared(); }

    // Taps the tab of a category (scrolling the strip so that the tab shows).
    void tapTab(int type) {
        const int index = EditBoard::tabIndexOf(type);
        engine::ScrollView* strip = board()->getTapListScroll();
        const float tabX = EditBoard::kTabWidth * (static_cast<float>(index) + 0.5f);
        const float left = std::clamp(tabX - 621, 0.0f, EditBoard::kTabWidth * EditBoard::kTabCnt - 1242);
        strip->setContentOffset({-left, 0});
        harness->step();
        harness->tap({tabX - left, layout::kBoardHeight + 92.5f});
        harness->step();
    }
    // Scrolls the grid so that the cell of item `num` is in view, then taps it.
    void tapCell(int num) {
        EditItemBox* box = cell(num);
        ASSERT_NE(box, nullptr) << "no cell for item " << num;
        scrollTo(box);
        harness->tap(worldOf(box));
        harness->step();
    }
    void scrollTo(const EditItemBox* box) {
        engine::ScrollView* scroll = grid()->getItemScroll();
        const float inner = grid()->getInnerSize().height;
        // Puts the cell's row in the middle of the board-high view.
        const float offset = 264.5f - box->getPositionY();
        scroll->setContentOffset({0, std::clamp(offset, layout::kBoardHeight - inner, 0.0f)});
        harness->step();
    }
    static std::vector<int> marked() {
        std::vector<int> nums;
        for (EditItemBox* box : grid()->getEditItemBoxVec()) {
            if (box->getIsSelect()) nums.push_back(box->getNum());
        }
        return nums;
    }
};
