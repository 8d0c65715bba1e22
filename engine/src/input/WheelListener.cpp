// Wheel listeners: the running ones, and the walk that asks them front first.
#include "engine/input/WheelListener.h"

#include <unordered_set>
#include <vector>

#include "FrontToBack.h"

namespace engine {
namespace {

std::unordered_set<const Node*>& runningWheelListeners() {
    static std::unordered_set<const Node*> listeners;
    return listeners;
}

}  // namespace

RefPtr<WheelListener> WheelListener::create(Handler handler) {
    return makeRef<WheelListener>(std::move(handler));
}

WheelListener::WheelListener(Handler handler) : handler_(std::move(handler)) {}

void WheelListener::onEnter() {
    Node::onEnter();
    runningWheelListeners().insert(this);
}

void WheelListener::onExit() {
    runningWheelListeners().erase(this);
    Node::onExit();
}

bool WheelListener::dispatch(Node& root, const WheelEvent& wheel) {
    if (runningWheelListeners().empty()) return false;
    std::vector<RefPtr<Node>> listeners;
    collectFrontToBack(root, runningWheelListeners(), &listeners);
    for (const RefPtr<Node>& node : listeners) {
        // An earlier handler may have taken this one out of the running tree.
        if (runningWheelListeners().count(node.get()) == 0) continue;
        auto& listener = static_cast<WheelListener&>(*node);
        if (listener.handler_ && listener.handler_(wheel)) return true;
    }
    return false;
}

}  // namespace engine
