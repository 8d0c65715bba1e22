// The front-to-back walk that key and wheel listeners are asked in.
#include "FrontToBack.h"

namespace engine {

void collectFrontToBack(Node& node, const std::unordered_set<const Node*>& members,
                        std::vector<RefPtr<Node>>* out) {
    if (!node.isVisible()) return;
    // Children are kept in drawing order: the last drawn is in front.
    const std::vector<RefPtr<Node>>& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child)
        collectFrontToBack(**child, members, out);
    if (members.count(&node) != 0) out->emplace_back(&node);
    for (; child != children.rend(); ++child) collectFrontToBack(**child, members, out);
}

}  // namespace engine
