// The sticker canvas's creation and its slide with the view switch.
#include "app/ViewSpaceManager.h"

#include "app/FrameParts.h"
#include "app/ViewSlide.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kViewSpaceZOrder = 11;

}  // namespace

void ViewSpaceManager::gameReady() { generateViewSpace(); }

void ViewSpaceManager::generateViewSpace() {
    engine::RefPtr<engine::Node> canvas = FrameParts::shared().createViewSpace();
    viewSpace = target->addChild(canvas, kViewSpaceZOrder);
}

void ViewSpaceManager::changeView(bool toEdit) {
    if (!viewSpace) return;
    if (toEdit) {
        ViewSlide::moveTo(*viewSpace, {visibleWidth, 0});
        ViewSlide::blockTouches(*viewSpace);
    } else {
        ViewSlide::blockTouches(*viewSpace);
        ViewSlide::moveTo(*viewSpace, {0, 0});
    }
}
