// The sticker canvas's creation, its slide with the view switch and the palette's ways to add stickers.
#include "app/ViewSpaceManager.h"

#include "app/ScreenSeams.h"
#include "app/ViewSlide.h"
#include "catalogue/ItemTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "view/CanvasHistory.h"
#include "view/ViewSpace.h"

// Builds the sticker canvas when the game becomes ready, slides it aside and back with the view
// switch, and passes sticker additions and the reset on to it. The created node is kept both as a
// plain node, for the slide, and as a ViewSpace, for sticker work. A node of another class
// therefore still slides, while the sticker calls do nothing.
void ViewSpaceManager::gameReady() { generateViewSpace(); }

// Sets both pointers together, so that the slide and the sticker calls concern the same canvas;
// adding it to a layer is left to the caller.
void ViewSpaceManager::setViewSpace(ViewSpace* canvas) {
    viewSpace = canvas;
    viewSpaceNode = canvas;
}

void ViewSpaceManager::generateViewSpace() {
    engine::RefPtr<engine::Node> canvas = ScreenSeams::shared().createViewSpace();
    if (!canvas || target == nullptr) {
        engine::logMessage(engine::LogLevel::Error, "VIEWSPACE", "the sticker canvas could not be created");
        return;
    }
    viewSpaceNode = target->addChild(canvas, kViewSpaceZOrder);
    viewSpace = dynamic_cast<ViewSpace*>(canvas.get());
    if (viewSpace) canvasHistory = viewSpace->addChild(CanvasHistory::create(viewSpace));
    // The trash bar and the held sticker are drawn above the palette, which the interface layer holds.
    if (engine::Node* scene = target->getParent(); scene && viewSpace)
        scene->addChild(viewSpace->getHeldLayer(), kHeldLayerZOrder);
}

void ViewSpaceManager::changeView(bool toEdit) {
    if (!viewSpaceNode) return;
    if (toEdit) {
        // A visible width of 720 sends the canvas to x = 720, one full screen to the right.
        ViewSlide::moveTo(*viewSpaceNode, {visibleWidth, 0});
        ViewSlide::blockTouches(*viewSpaceNode);
    } else {
        ViewSlide::blockTouches(*viewSpaceNode);
        ViewSlide::moveTo(*viewSpaceNode, {0, 0});
    }
}

void ViewSpaceManager::addCharSticker(int saveNum) {
    if (viewSpace) viewSpace->addSticker(VIEW_CHARSTICKER, saveNum, true);
}

void ViewSpaceManager::addObjectSticker(int type, int num) {
    if (viewSpace) viewSpace->addSticker(type, num, true);
}

void ViewSpaceManager::allReset() {
    if (viewSpace) viewSpace->allReset();
}
