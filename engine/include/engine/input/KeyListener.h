// Key presses for the nodes of the running scene, the front-most listener first.
#pragma once

#include <functional>

#include "engine/platform/KeyEvent.h"
#include "engine/scene/Node.h"

namespace engine {

// An invisible node that hears key presses while it runs and it and all its
// ancestors are visible. Added to a screen or a popup, it lives and goes with
// it. dispatch() asks the listeners front first (reverse drawing order, as
// touches go); the first whose handler returns true takes the key and the
// others do not hear it. A modal popup's listener returns true for every key,
// so that nothing below it reacts.
class KeyListener : public Node {
public:
    using Handler = std::function<bool(const KeyEvent& key)>;

    static RefPtr<KeyListener> create(Handler handler);

    // Asks the listeners of `root`'s tree in turn; true when one took the key.
    // Handlers may change the tree: the listeners are kept alive until each has had its turn.
    static bool dispatch(Node& root, const KeyEvent& key);

protected:
    explicit KeyListener(Handler handler);
    void onEnter() override;
    void onExit() override;

private:
    friend struct RefFactory;
    Handler handler_;
};

}  // namespace engine
