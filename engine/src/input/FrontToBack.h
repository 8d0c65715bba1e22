// The nodes of a set, as they stand in a tree from the front of the drawing order to the back.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Appends the members of `members` found in `node`'s visible subtree, front first: children with
// z >= 0 (last drawn first), then the node, then the children behind it. Invisible subtrees are skipped.
void collectFrontToBack(Node& node, const std::unordered_set<const Node*>& members,
                        std::vector<RefPtr<Node>>* out);

}  // namespace engine
