// The default of every creation point: the finished piece where it exists, a stand-in where it does not.
#include "app/FrameParts.h"

#include <string>

#include "app/GameScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

engine::RefPtr<engine::Node> emptyNode() { return engine::Node::create(); }

engine::RefPtr<engine::Node> overlayLasting(float seconds) {
    engine::RefPtr<engine::Node> overlay = engine::Node::create();
    engine::Node* self = overlay.get();
    overlay->scheduleOnce([self] { self->removeFromParent(); }, seconds, "fakeloadingend");
    return overlay;
}

}  // namespace

FrameParts::FrameParts()
    : createTitleScene(&GameScene::createScene),
      initViewDataManager([] {}),
      createViewLayer(&emptyNode),
      allRenewStickerBox([](engine::Node&) {}),
      renewCharacterStickerArray([](engine::Node&) {}),
      createEditLayer(&emptyNode),
      createGameBackGround(&emptyNode),
      createViewSpace(&emptyNode),
      createFakeLoadingLayer(&overlayLasting),
      createTouchEffectLayer(&emptyNode) {}

FrameParts& FrameParts::shared() {
    static FrameParts parts;
    return parts;
}

void FrameParts::restoreDefaults() { shared() = FrameParts(); }
