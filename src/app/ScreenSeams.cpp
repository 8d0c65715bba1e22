// The default of every slot: the real screen or launch step.
#include "app/ScreenSeams.h"

#include <string>

#include "app/TitleScene.h"
#include "data/ViewDataManager.h"
#include "editor/EditLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/FakeLoadingLayer.h"
#include "ui/TouchEffectLayer.h"
#include "view/GameBackGround.h"
#include "view/StickerBoard.h"
#include "view/ViewLayer.h"
#include "view/ViewSpace.h"

namespace {

// The factories from here to gameBackGround hand their screen back as a plain node reference, the
// one type the node slots share; the caller holds the reference and puts the node into the tree.
engine::RefPtr<engine::Node> editLayer() { return EditLayer::create(); }

engine::RefPtr<engine::Node> fakeLoadingLayer(float seconds) { return FakeLoadingLayer::create(seconds); }

engine::RefPtr<engine::Node> touchEffectLayer() { return TouchEffectLayer::create(); }

engine::RefPtr<engine::Node> viewSpace() { return ViewSpace::create(); }

engine::RefPtr<engine::Node> viewLayer() { return ViewLayer::create(); }

engine::RefPtr<engine::Node> gameBackGround() { return GameBackGround::create(); }

// The hooks get whatever the view-screen slot made: a stand-in in some tests, which they leave alone.
void allRenewStickerBox(engine::Node& layer) {
    // The pointer form of the cast gives null for another node type, where the reference form
    // would throw.
    if (auto* view = dynamic_cast<ViewLayer*>(&layer)) view->getStickerBoard()->allRenewBox();
}

void renewCharacterStickerArray(engine::Node& layer) {
    if (auto* view = dynamic_cast<ViewLayer*>(&layer)) view->renewCharacterStickerArray();
}

}  // namespace

// The leading :: is needed on the two hooks: inside the constructor their bare names mean the
// members being initialised. The data manager is fetched inside its lambda, so filling the slots
// does not create it.
ScreenSeams::ScreenSeams()
    : createTitleScene(&TitleScene::createScene),
      initViewDataManager([] { ViewDataManager::getInstance()->init(); }),
      createViewLayer(&viewLayer),
      allRenewStickerBox(&::allRenewStickerBox),
      renewCharacterStickerArray(&::renewCharacterStickerArray),
      createEditLayer(&editLayer),
      createGameBackGround(&gameBackGround),
      createViewSpace(&viewSpace),
      createFakeLoadingLayer(&fakeLoadingLayer),
      createTouchEffectLayer(&touchEffectLayer) {}

ScreenSeams& ScreenSeams::shared() {
    // Built on the first call, so the slots are filled before anyone can read or replace them.
    static ScreenSeams seams;
    return seams;
}

// Assigns over the one shared object, so references taken from shared() stay valid and see the
// defaults again.
void ScreenSeams::restoreDefaults() { shared() = ScreenSeams(); }
