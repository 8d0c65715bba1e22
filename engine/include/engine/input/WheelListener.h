// Mouse wheel turns for the nodes of the running scene, the front-most listener first.
#pragma once

#include <functional>

#include "engine/platform/WheelEvent.h"
#include "engine/scene/Node.h"

namespace engine {

// Like KeyListener, for the wheel: an invisible node asked while it runs and
// is visible in its tree, front first; the first handler that returns true
// takes the turn. A turn that no listener takes scrolls the scroll view
// under the pointer (the director's part).
class WheelListener : public Node {
public:
    using Handler = std::function<bool(const WheelEvent& wheel)>;

    static RefPtr<WheelListener> create(Handler handler);

    // Asks the listeners of `root`'s tree in turn; true when one took the turn.
    static bool dispatch(Node& root, const WheelEvent& wheel);

protected:
    explicit WheelListener(Handler handler);
    void onEnter() override;
    void onExit() override;

private:
    friend struct RefFactory;
    Handler handler_;
};

}  // namespace engine
