// The interface side of the game scene: creating the screens and switching between them.
#include "app/UiManager.h"

#include "app/Depths.h"
#include "app/GameData.h"
#include "app/ScreenSeams.h"
#include "app/ViewSlide.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kScreenZOrder = 0;
constexpr int kTopGuideZOrder = depth::kPopup;
constexpr int kFakeLoadingZOrder = depth::kLoading;
// The strip's bottom edge lies this far below the top of the screen.
constexpr float kTopGuideDrop = 262;
// The random part is added to this, so a draw of 0.5 shows the overlay for 1.7 s.
constexpr float kFakeLoadingShortest = 1.2f;

}  // namespace

// With no editor noted, a changeView(false) before the first opening skips the editor's slide.
void UiManager::initManager() { editLayer = nullptr; }

// Has to run before changeView and changeTopGuideVisible, which use the two nodes made here
// without a null check.
void UiManager::gameReady() {
    generateViewLayer();
    generateTopGuide();
}

void UiManager::generateViewLayer() {
    engine::RefPtr<engine::Node> layer = ScreenSeams::shared().createViewLayer();
    viewLayer = target->addChild(layer, kScreenZOrder);
}

void UiManager::generateTopGuide() {
    engine::RefPtr<engine::Sprite> guide = engine::Sprite::create("texture/ui/img_guideline.png");
    // Anchored at its bottom centre, so that the y below is the strip's lower edge: 1658 on a
    // screen 1920 high.
    guide->setAnchorPoint({0.5f, 0});
    guide->setPosition(visibleWidth * 0.5f, visibleHeight - kTopGuideDrop);
    topGuide = target->addChild(guide, kTopGuideZOrder);
}

void UiManager::generateEditLayer() {
    engine::RefPtr<engine::Node> layer = ScreenSeams::shared().createEditLayer();
    editLayer = layer.get();
    // Placed one screen width to the left before it joins the tree, so that it slides in from
    // outside.
    editLayer->setPosition(-visibleWidth, 0);
    target->addChild(layer, kScreenZOrder);
}

void UiManager::changeView(bool toEdit) {
    if (toEdit) {
        generateEditLayer();
        ViewSlide::moveTo(*viewLayer, {visibleWidth, 0});
        ViewSlide::moveTo(*editLayer, {0, 0});
        ViewSlide::blockTouches(*viewLayer);
        ViewSlide::blockTouches(*editLayer);
    } else {
        ViewSlide::blockTouches(*viewLayer);
        if (editLayer) {
            ViewSlide::blockTouches(*editLayer);
            // Move and removal form one sequence, so the editor leaves the tree only after its
            // slide out.
            editLayer->runAction(
                engine::Sequence::create(engine::MoveTo::create(ViewSlide::kSeconds, {-visibleWidth, 0}),
                                         engine::RemoveSelf::create()));
            // Forgotten at once, while the tree still holds the node for its slide: the pointer
            // cannot outlive the editor, and the next opening makes a new one.
            editLayer = nullptr;
        }
        ViewSlide::moveTo(*viewLayer, {0, 0});
        ScreenSeams::shared().allRenewStickerBox(*viewLayer);
        renewChracterStickerArray();
        generateFakeLoadingLayer();
    }
    // Set last, so code called directly above still reads the previous state.
    GameData::getInstance()->isEditView = toEdit;
}

void UiManager::renewChracterStickerArray() { ScreenSeams::shared().renewCharacterStickerArray(*viewLayer); }

void UiManager::generateFakeLoadingLayer() {
    const float seconds = kFakeLoadingShortest + engine::Random::uniform01();
    target->addChild(ScreenSeams::shared().createFakeLoadingLayer(seconds), kFakeLoadingZOrder);
}

void UiManager::changeTopGuideVisible(bool visible) { topGuide->setVisible(visible); }
