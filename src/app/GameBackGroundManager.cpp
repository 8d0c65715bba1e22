// The background node's creation and its slide with the view switch.
#include "app/GameBackGroundManager.h"

#include "app/ScreenSeams.h"
#include "app/ViewSlide.h"
#include "engine/scene/Node.h"
#include "view/GameBackGround.h"

// The target must be set before this runs, because the new node is attached to it at once.
void GameBackGroundManager::gameReady() {
    engine::RefPtr<engine::Node> node = ScreenSeams::shared().createGameBackGround();
    gameBackGround = target->addChild(node, 0);
}

void GameBackGroundManager::changeView(bool toEdit) {
    if (!gameBackGround) return;
    // With a visible width of 1242, the editor sends the node to (1242, 0). The width was read
    // when the manager was constructed.
    ViewSlide::moveTo(*gameBackGround, toEdit ? engine::Vec2(visibleWidth, 0) : engine::Vec2(0, 0));
}

void GameBackGroundManager::changeBg(int n) {
    // The cast gives null both before gameReady() and when the slot supplied another kind of node;
    // either way the call does nothing.
    if (auto* background = dynamic_cast<GameBackGround*>(gameBackGround)) background->changeBg(n);
}

void GameBackGroundManager::showBg(int n) {
    if (auto* background = dynamic_cast<GameBackGround*>(gameBackGround)) background->showBg(n);
}
