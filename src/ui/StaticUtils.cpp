// Touch blocks attached to nodes, permanent or timed, and key blocks.
#include "ui/StaticUtils.h"

#include <cassert>

#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/input/KeyListener.h"
#include "ui/TouchBlockLayer.h"

// Attaches input blocks to a node, which then owns them, so they go when it goes. The returned
// pointer is good only while the block stays attached; the timed variant returns none, as its
// block removes itself.
TouchBlockLayer* StaticUtils::addTouchBlock(engine::Node* parent, int zOrder) {
    assert(parent && "addTouchBlock needs the node to block");
    engine::RefPtr<TouchBlockLayer> block = TouchBlockLayer::create();
    parent->addChild(block, zOrder);
    return block.get();
}

void StaticUtils::layerTocuhBlock(engine::Node* node, float seconds) {
    assert(node && "layerTocuhBlock needs the node to block");
    engine::RefPtr<TouchBlockLayer> block = TouchBlockLayer::create();
    block->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    node->addChild(block, 0);
}

void StaticUtils::addKeyBlock(engine::Node* parent, std::function<void()> onBack) {
    assert(parent && "addKeyBlock needs the popup it belongs to");
    parent->addChild(engine::KeyListener::create([onBack = std::move(onBack)](const engine::KeyEvent& key) {
        if (key.isBack() && onBack) onBack();
        // Reached for other keys and for an empty onBack as well: passing nullptr, as the loading
        // overlay does, takes every key and reacts to none.
        return true;
    }));
}
