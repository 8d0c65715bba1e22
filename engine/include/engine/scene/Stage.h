// What nodes need of the run that shows them, given by the layer that runs it (the director).
#pragma once

#include <functional>

#include "engine/math/Size.h"

namespace engine {

class GraphicsDevice;
class MainThreadQueue;

// The scene layer sits below the director, so nodes reach the device, the
// visible size and the frame loop through this interface; the director
// implements it and installs itself when it is made. A running tree reaches
// its scheduler and touches through RunContext; this is for what every node
// needs, running or not (a render texture drawn outside any tree, a scene
// sized before it runs).
class Stage {
public:
    // The installed stage; null before the director exists.
    static Stage* current();

    // The design area the nodes fill, in design units; 0 x 0 before it is set.
    virtual Size getVisibleSize() const = 0;
    // The device drawing the window; null while there is no window.
    virtual GraphicsDevice* getGraphics() const = 0;
    // Runs on the main thread at the start of the next tick.
    virtual MainThreadQueue& mainThreadQueue() = 0;
    // Runs on the main thread when the next window frame begins, before anything is drawn: for example
    // the upload of a picture decoded in the background, so it is on the device in the frame after its
    // decode ends. Kept apart from the tick's queue, whose tasks are the application's own completions.
    virtual MainThreadQueue& frameStartTasks() = 0;
    // Runs `callback` once, right after the next frame is drawn (before it shows).
    virtual void runAfterNextDraw(std::function<void()> callback) = 0;

protected:
    Stage() = default;
    virtual ~Stage() = default;
    static void install(Stage* stage);
};

}  // namespace engine
