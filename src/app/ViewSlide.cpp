// Slides and timed touch blocks of the view switch, as engine actions on the nodes they concern.
#include "app/ViewSlide.h"

#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "ui/TouchBlockLayer.h"

namespace ViewSlide {

void moveTo(engine::Node& node, engine::Vec2 destination) {
    node.runAction(engine::MoveTo::create(kSeconds, destination));
}

void blockTouches(engine::Node& node) {
    engine::RefPtr<TouchBlockLayer> block = TouchBlockLayer::create();
    block->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSeconds), engine::RemoveSelf::create()));
    node.addChild(block, 0);
}

}  // namespace ViewSlide
