// Key listeners: the running ones, and the walk that asks them front first.
#include "engine/input/KeyListener.h"

#include <unordered_set>
#include <vector>

#include "FrontToBack.h"

namespace engine {
namespace {

std::unordered_set<const Node*>& runningKeyListeners() {
    static std::unordered_set<const Node*> listeners;
    return listeners;
}

}  // namespace

RefPtr<KeyListener> KeyListener::create(Handler handler) { return makeRef<KeyListener>(std::move(handler)); }

KeyListener::KeyListener(Handler handler) : handler_(std::move(handler)) {}

void KeyListener::onEnter() {
    Node::onEnter();
    runningKeyListeners().insert(this);
}

void KeyListener::onExit() {
    runningKeyListeners().erase(this);
    Node::onExit();
}

bool KeyListener::dispatch(Node& root, const KeyEvent& key) {
    if (runningKeyListeners().empty()) return false;
    std::vector<RefPtr<Node>> listeners;
    collectFrontToBack(root, runningKeyListeners(), &listeners);
    for (const RefPtr<Node>& node : listeners) {
        // An earlier handler may have taken this one out of the running tree.
        if (runningKeyListeners().count(node.get()) == 0) continue;
        auto& listener = static_cast<KeyListener&>(*node);
        if (listener.handler_ && listener.handler_(key)) return true;
    }
    return false;
}

}  // namespace engine
