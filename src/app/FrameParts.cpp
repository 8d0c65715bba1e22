// The default of every creation point: the finished piece where it exists, a stand-in where it does not.
#include "app/FrameParts.h"

#include <string>

#include "app/TitleScene.h"
#include "data/ViewDataManager.h"
#include "editor/EditLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/FakeLoadingLayer.h"
#include "ui/TouchEffectLayer.h"
#include "view/ViewSpace.h"

namespace {

engine::RefPtr<engine::Node> emptyNode() { return engine::Node::create(); }

engine::RefPtr<engine::Node> fakeLoadingLayer(float seconds) { return FakeLoadingLayer::create(seconds); }

engine::RefPtr<engine::Node> touchEffectLayer() { return TouchEffectLayer::create(); }

engine::RefPtr<engine::Node> viewSpace() { return ViewSpace::create(); }

}  // namespace

// Each slot receives a function, not a screen, so nothing is created until the slot is called. The
// two sticker hooks get empty lambdas rather than nothing, because calling an empty std::function
// throws std::bad_function_call.
FrameParts::FrameParts()
    : createTitleScene(&TitleScene::createScene),
      initViewDataManager([] { ViewDataManager::getInstance()->init(); }),
      createViewLayer(&emptyNode),
      allRenewStickerBox([](engine::Node&) {}),
      renewCharacterStickerArray([](engine::Node&) {}),
      createEditLayer([] { return engine::RefPtr<engine::Node>(EditLayer::create()); }),
      createGameBackGround(&emptyNode),
      createViewSpace(&viewSpace),
      createFakeLoadingLayer(&fakeLoadingLayer),
      createTouchEffectLayer(&touchEffectLayer) {}

FrameParts& FrameParts::shared() {
    // Built on the first call and kept for the rest of the run. Callers share it by reference, so
    // a slot set by one is seen by the next.
    static FrameParts parts;
    return parts;
}

// Assigns into the same object, so references taken from shared() stay valid and see the defaults.
void FrameParts::restoreDefaults() { shared() = FrameParts(); }
