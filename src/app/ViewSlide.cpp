// Slides and timed touch blocks of the view switch, as engine actions on the nodes they concern.
#include "app/ViewSlide.h"

#include "engine/action/Move.h"
#include "engine/scene/Node.h"
#include "ui/StaticUtils.h"

namespace ViewSlide {

void moveTo(engine::Node& node, engine::Vec2 destination) {
    node.runAction(engine::MoveTo::create(kSeconds, destination));
}

void blockTouches(engine::Node& node) { StaticUtils::layerTocuhBlock(&node, kSeconds); }

}  // namespace ViewSlide
