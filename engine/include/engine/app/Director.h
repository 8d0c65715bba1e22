// The director: runs one scene at a time in the frame loop over the window, with its scheduler and touches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderStats.h"
#include "engine/scene/Stage.h"

namespace engine {

class GraphicsDevice;
class Keyboard;
class Node;
class Scene;
class Scheduler;
class Texture;
class TouchDispatcher;
class Window;

// A frame, in order: the window's input (touches reach the dispatcher at
// once), a pending scene change, one scheduler tick, drawing, the callbacks
// waiting for a drawn frame, presenting. A frame in which nothing in the
// running scene changed since the last drawn one (see the node's change
// serials), while the window still shows that frame, does not walk the tree.
// While animation is stopped only the input is read: nothing is drawn, no
// callback or action advances.
class Director : public Stage {
public:
    static Director& instance();

    // The window the loop reads and draws (Runtime::start).
    void attachWindow(std::unique_ptr<Window> window);
    Window* getWindow() const { return window_.get(); }
    GraphicsDevice* getGraphics() const override;
    // Ends the running scene, empties the texture and frame caches, closes the
    // window and starts a fresh touch dispatcher: as before attachWindow. The
    // scheduler (and its main-thread queue) lives for the whole process.
    void shutdown();

    // The first scene: it starts running at once.
    void runWithScene(RefPtr<Scene> scene);
    // Takes effect at the start of the next frame: the old scene exits and is
    // released, the new one enters. The last call before that frame wins.
    void replaceScene(RefPtr<Scene> scene);
    Scene* getRunningScene() const { return runningScene_.get(); }

    // The design area, shown whole (show-all: one uniform scale, bands on the
    // other axis). Also the visible size the nodes read (engine::visibleSize()).
    // Given by the application when the engine starts; 0 x 0 before.
    void setDesignResolution(Size size);
    Size getDesignResolution() const { return design_; }
    Size getVisibleSize() const override { return design_; }

    // Seconds per frame of the real-time loop; default 1/60.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // When on, a line of frame statistics goes to the log once a second.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // Background and foreground of the application.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setKeepScreenOn(bool on);

    // Called when the window goes to the background / comes back (minimised, restored).
    void setLifecycleHandlers(std::function<void()> enteredBackground,
                              std::function<void()> enteredForeground);

    // Ends the loop after the current frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    Scheduler& getScheduler() { return *scheduler_; }
    MainThreadQueue& mainThreadQueue() override;
    // Run before each window frame is drawn; what is left when the run ends is dropped (shutdown).
    MainThreadQueue& frameStartTasks() override { return frameStartTasks_; }
    TouchDispatcher& getTouchDispatcher() { return *touches_; }

    // One frame of `dt` seconds: the only place a frame is drawn. Runtime::frame
    // calls it with the run mode's time.
    void step(float dt);
    // Reads the window's pending input only, without a frame.
    void processInput();

    // Runs `callback` once, right after the next frame is drawn (before it shows).
    void runAfterNextDraw(std::function<void()> callback) override;
    // Draws one frame in `frames` (1, the default: every frame); the frames between only tick. For
    // headless runs whose window pixels nobody reads: pictures, render textures and window reads draw
    // on their own, and a frame with an after-draw callback waiting is always drawn.
    void setDrawInterval(int frames);
    int getDrawInterval() const { return drawInterval_; }

    // Draws `node` (with its world transform) into a render target texture whose
    // bottom-left pixel shows design point `origin`; clears it first if asked.
    [[nodiscard]] bool renderNode(Node& node, Texture& target, Vec2 origin, std::optional<Color4B> clear);
    // The design area `area` of `node` as a picture of area.size pixels, on `background`.
    std::optional<Image> renderToImage(Node& node, const Rect& area, Color4B background = {0, 0, 0, 255});
    // Draws the current scene into the window again (no tick) and reads it back, bands included.
    Image readWindowPixels();

    // Counters of the last drawn frame; `unchanged` also when the tree was not walked.
    const RenderStats& getLastFrameStats() const { return lastFrameStats_; }
    // Frames given to drawing (one in getDrawInterval()), whether or not anything had changed.
    uint64_t getDrawnFrames() const { return drawnFrames_; }
    // Of those, the frames that walked the scene: something had changed, or the window needed its picture.
    uint64_t getVisitedFrames() const { return visitedFrames_; }

private:
    class Input;
    Director();
    ~Director() override;

    void swapPendingScene();
    void drawFrame();
    bool sceneUnchangedSinceDrawn(const GraphicsDevice& g) const;
    void logStats(float dt);

    std::unique_ptr<Window> window_;
    MainThreadQueue frameStartTasks_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Keyboard> keyboard_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> pendingScene_;
    Size design_;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ending_ = false;
    std::function<void()> onBackground_;
    std::function<void()> onForeground_;
    std::vector<std::function<void()>> afterDraw_;
    RenderStats lastFrameStats_;
    uint64_t drawnFrames_ = 0;
    uint64_t visitedFrames_ = 0;
    // The scene the window shows and the change counter when it was walked.
    const Scene* drawnScene_ = nullptr;
    uint64_t drawnSerial_ = 0;
    int drawInterval_ = 1;
    int framesSinceDraw_ = 0;
    float statsSeconds_ = 0;
    int statsFrames_ = 0;
};

}  // namespace engine
