// The frame loop: input, scene changes, scheduler ticks and drawing, in real or virtual time.
#include "engine/app/Director.h"

#include "engine/base/Log.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/WheelListener.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/TextInput.h"
#include "engine/platform/Texture.h"
#include "engine/platform/Window.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// The one touch: the mouse, or the first finger of a touch screen.
constexpr int kTouchId = 0;

// visit() takes the transform of the node's parent, so a node drawn on its own keeps the place it
// has in its scene. A node without a parent starts from identity.
AffineTransform parentWorldOf(const Node& node) {
    return node.getParent() ? node.getParent()->getNodeToWorldTransform() : AffineTransform::identity();
}

}  // namespace

// Turns window events into engine calls while processInput() polls. The mouse handlers look the
// dispatcher up on each event, but fingers_ is handed it once, at construction. Both sources
// report under kTouchId, so the engine sees one touch.
class Director::Input : public WindowEventSink {
public:
    // Made with the director's dispatcher, and made again when the dispatcher is.
    explicit Input(Director& director)
        : director_(director), fingers_(director.getTouchDispatcher(), kTouchId) {}

    void touchBegan(Vec2 p) override { director_.getTouchDispatcher().touchBegan(kTouchId, p); }
    void touchMoved(Vec2 p) override { director_.getTouchDispatcher().touchMoved(kTouchId, p); }
    void touchEnded(Vec2 p) override { director_.getTouchDispatcher().touchEnded(kTouchId, p); }
    void touchCancelled(Vec2 p) override { director_.getTouchDispatcher().touchCancelled(kTouchId, p); }
    void fingerDown(int64_t finger, Vec2 p) override { fingers_.fingerDown(finger, p); }
    void fingerMoved(int64_t finger, Vec2 p) override { fingers_.fingerMoved(finger, p); }
    void fingerUp(int64_t finger, Vec2 p) override { fingers_.fingerUp(finger, p); }
    void fingersCancelled() override { fingers_.cancelFingers(); }
    void quitRequested() override { director_.end(); }
    // Wheel listeners in the running scene are asked first; a scroll view under the pointer gets
    // the notches only when none of them took the event. Without a scene the event is dropped.
    void wheelScrolled(const WheelEvent& wheel) override {
        Scene* scene = director_.getRunningScene();
        if (scene == nullptr || WheelListener::dispatch(*scene, wheel)) return;
        ScrollView::scrollUnderPoint(*scene, wheel.point, wheel.amount);
    }
    // The back key belongs to the screens first: the top-most popup closes as its cancel does, and
    // only a text field left without one above it hears it. Other keys go to the focused text field
    // first when it takes them (Return, BackSpace), then to the screens.
    void keyPressed(const KeyEvent& key) override {
        // Empty when no text field has a handler installed or when the key means nothing to one;
        // the key then goes to the screens alone.
        const std::optional<TextKey> textKey = TextInput::hasHandler() ? textKeyOf(key) : std::nullopt;
        if (textKey && !key.isBack()) {
            TextInput::deliverKey(*textKey);
            return;
        }
        if (Scene* scene = director_.getRunningScene(); scene && KeyListener::dispatch(*scene, key)) return;
        if (textKey) TextInput::deliverKey(*textKey);
    }
    void enteredBackground() override {
        if (director_.onBackground_) director_.onBackground_();
    }
    void enteredForeground() override {
        if (director_.onForeground_) director_.onForeground_();
    }

private:
    Director& director_;
    FingerTracker fingers_;
};

// Never destroyed: at exit other singletons may already be gone, and the runtime
// shuts the engine down before that.
Director& Director::instance() {
    static Director* director = new Director();
    return *director;
}

// Input's constructor asks this director for its touch dispatcher, so touches_ must be built
// before input_. Members are built in the order the class declares them, whatever the order of
// this list.
Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      touches_(std::make_unique<TouchDispatcher>()),
      input_(std::make_unique<Input>(*this)),
      keyboard_(std::make_unique<Keyboard>()) {
    Stage::install(this);
    Keyboard::install(keyboard_.get());
}

// Defined here because Input is complete only in this file, and destroying a unique_ptr needs the
// complete type.
Director::~Director() = default;

// Hands over the design size, which may have been set while there was no window to tell.
void Director::attachWindow(std::unique_ptr<Window> window) {
    window_ = std::move(window);
    if (window_) window_->setDesignSize(design_);
}

GraphicsDevice* Director::getGraphics() const { return window_ ? &window_->graphics() : nullptr; }

MainThreadQueue& Director::mainThreadQueue() { return scheduler_->mainThreadQueue(); }

// Ends a run but leaves the director able to start another. The scene exits first, while the
// window, dispatcher and scheduler still exist, and the caches are emptied before the window goes.
// A pending scene was never entered, so it is dropped without an exit. The design size and
// animation interval keep their values.
void Director::shutdown() {
    pendingScene_.reset();
    if (runningScene_) {
        runningScene_->exitAsRoot();
        runningScene_.reset();
    }
    afterDraw_.clear();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    // The preload's workers are joined: their wake-ups belong to the run that ends.
    frameStartTasks_.discard();
    window_.reset();
    keyboard_->reset();
    // The scheduler stays: services hold its main-thread queue for the whole process.
    touches_ = std::make_unique<TouchDispatcher>();
    // Must follow the new dispatcher: the old Input's finger tracker was made with the one just
    // destroyed.
    input_ = std::make_unique<Input>(*this);
    onBackground_ = nullptr;
    onForeground_ = nullptr;
    animating_ = true;
    ending_ = false;
    lastFrameStats_ = {};
    drawnFrames_ = 0;
    visitedFrames_ = 0;
    drawnScene_ = nullptr;
    drawnSerial_ = 0;
    drawInterval_ = 1;
    framesSinceDraw_ = 0;
}

// Enters the scene at once when nothing runs. runningScene_ is set before enterAsRoot(), so code
// that runs during the entry already finds it in place.
void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) {
        logf(LogLevel::Error, "DIRECTOR", "runWithScene with a null scene");
        return;
    }
    if (runningScene_) {
        logf(LogLevel::Warning, "DIRECTOR",
             "runWithScene while a scene runs: replacing it at the next frame");
        replaceScene(std::move(scene));
        return;
    }
    runningScene_ = std::move(scene);
    runningScene_->enterAsRoot({scheduler_.get(), touches_.get()});
}

// Only stores the scene; swapPendingScene() makes the change in a later step, so a scene can ask
// for its own replacement from inside a callback and not be torn down under it. A second call
// before the swap overwrites the first, whose scene is never entered.
void Director::replaceScene(RefPtr<Scene> scene) {
    if (!scene) {
        logf(LogLevel::Error, "DIRECTOR", "replaceScene with a null scene");
        return;
    }
    if (!runningScene_) {
        runWithScene(std::move(scene));
        return;
    }
    pendingScene_ = std::move(scene);
}

// The old scene exits and this reference to it is released before the new one enters.
// pendingScene_ is moved out before either runs, so a replacement requested during the exit or
// entry waits for the next step.
void Director::swapPendingScene() {
    if (!pendingScene_) return;
    // The touch that began on the old scene has nowhere to go.
    touches_->cancelAllTouches();
    RefPtr<Scene> old = std::move(runningScene_);
    runningScene_ = std::move(pendingScene_);
    if (old) old->exitAsRoot();
    old.reset();
    runningScene_->enterAsRoot({scheduler_.get(), touches_.get()});
}

void Director::setDesignResolution(Size size) {
    if (size.width <= 0 || size.height <= 0) {
        logf(LogLevel::Error, "DIRECTOR", "ignoring design resolution %gx%g", size.width, size.height);
        return;
    }
    design_ = size;
    if (!window_) return;
    window_->setDesignSize(size);
    window_->graphics().invalidate();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        logf(LogLevel::Error, "DIRECTOR", "ignoring animation interval %g s", seconds);
        return;
    }
    interval_ = seconds;
}

void Director::setKeepScreenOn(bool on) { Window::setKeepScreenOn(on); }

void Director::setLifecycleHandlers(std::function<void()> enteredBackground,
                                    std::function<void()> enteredForeground) {
    onBackground_ = std::move(enteredBackground);
    onForeground_ = std::move(enteredForeground);
}

void Director::processInput() {
    if (window_) window_->pollEvents(*input_);
}

// One turn of the loop. Input is polled even while animation is off, so quit and foreground events
// still arrive; scene swaps, ticks and drawing wait. Swapping before the tick means a new scene is
// ticked once before it is first drawn.
void Director::step(float dt) {
    processInput();
    if (!animating_) return;
    swapPendingScene();
    scheduler_->tick(dt);
    // With an interval of 3 the counter goes 1, 2, 3 and the third step draws. A waiting
    // after-draw callback forces a draw at once and restarts the count.
    if (++framesSinceDraw_ >= drawInterval_ || !afterDraw_.empty()) {
        framesSinceDraw_ = 0;
        drawFrame();
        if (window_) window_->graphics().present();
    }
    if (displayStats_) logStats(dt);
}

// Draws the running scene unless the last picture still holds. drawnFrames_ counts both cases,
// visitedFrames_ only real walks of the tree. A skipped frame keeps the draw-call and quad counts
// of the last walk.
void Director::drawFrame() {
    if (!window_) return;
    GraphicsDevice& g = window_->graphics();
    ++drawnFrames_;
    // Uploads finished by workers may be what the frame is waiting for; they run before the frame is judged.
    frameStartTasks_.drain();
    if (afterDraw_.empty() && sceneUnchangedSinceDrawn(g)) {
        lastFrameStats_.unchanged = true;
        return;
    }
    ++visitedFrames_;
    drawnScene_ = runningScene_.get();
    // Taken before the walk: a node that asks for another frame while drawing gets it.
    drawnSerial_ = Node::latestChangeSerial();
    g.resetStats();
    g.beginFrame(window_->screenMapping(), window_->designArea());
    if (runningScene_) runningScene_->visit(g, AffineTransform::identity());
    g.endFrame();
    lastFrameStats_ = g.stats();
    // Callbacks may queue more for the next drawn frame.
    std::vector<std::function<void()>> callbacks;
    // Swapped into a local list because a callback that calls runAfterNextDraw() would otherwise
    // grow the vector being looped over and invalidate its iterators.
    callbacks.swap(afterDraw_);
    for (auto& callback : callbacks) callback();
}

// If drawnSerial_ is 40 and a node in the scene then changes with serial 41, 41 <= 40 fails and
// the scene is walked again. drawnScene_ is only compared by address, never dereferenced. Without
// a running scene the answer is false.
bool Director::sceneUnchangedSinceDrawn(const GraphicsDevice& g) const {
    return runningScene_ && runningScene_.get() == drawnScene_ && g.showsLastFrame() &&
           runningScene_->getSubtreeChangeSerial() <= drawnSerial_;
}

// Logs once at least a second of step time has built up, then starts afresh: four steps of 0.25 s
// give 4.0 fps. It counts steps, not drawn frames, so a draw interval above 1 does not lower the
// figure.
void Director::logStats(float dt) {
    statsSeconds_ += dt;
    ++statsFrames_;
    if (statsSeconds_ < 1.0f) return;
    logf(LogLevel::Info, "DIRECTOR", "%.1f fps, %d draw calls, %d quads",
         static_cast<double>(statsFrames_) / statsSeconds_, lastFrameStats_.drawCalls, lastFrameStats_.quads);
    statsSeconds_ = 0;
    statsFrames_ = 0;
}

void Director::setDrawInterval(int frames) {
    if (frames < 1) {
        logf(LogLevel::Error, "DIRECTOR", "ignoring draw interval %d (one frame in at least 1)", frames);
        return;
    }
    drawInterval_ = frames;
    framesSinceDraw_ = 0;
}

// Empty functions are dropped, since calling one would throw. Without a window nothing is drawn
// and the callbacks stay queued.
void Director::runAfterNextDraw(std::function<void()> callback) {
    if (callback) afterDraw_.push_back(std::move(callback));
}

// endTarget() is reached only after a successful beginTarget(), which keeps the two paired.
bool Director::renderNode(Node& node, Texture& target, Vec2 origin, std::optional<Color4B> clear) {
    GraphicsDevice* g = getGraphics();
    if (!g) {
        logf(LogLevel::Error, "DIRECTOR", "cannot draw into a texture without a window");
        return false;
    }
    if (!g->beginTarget(target, origin, clear)) return false;
    node.visit(*g, parentWorldOf(node));
    g->endTarget();
    return true;
}

// Fractions of the area's size are cut off: 100.7 x 50.2 gives a 100 x 50 image. The pixels are
// read before endTarget(), while the target is still the one being drawn to.
std::optional<Image> Director::renderToImage(Node& node, const Rect& area, Color4B background) {
    GraphicsDevice* g = getGraphics();
    RefPtr<Texture> target =
        Texture::createRenderTarget(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    if (!g || !target || !g->beginTarget(*target, area.origin, background)) return std::nullopt;
    node.visit(*g, parentWorldOf(node));
    Image image = g->readPixels();
    g->endTarget();
    return image;
}

// Draws the scene afresh outside step(), leaving the change serial, statistics and after-draw
// callbacks as they were. Without a window the image is empty.
Image Director::readWindowPixels() {
    if (!window_) return {};
    GraphicsDevice& g = window_->graphics();
    frameStartTasks_.drain();
    g.beginFrame(window_->screenMapping(), window_->designArea());
    if (runningScene_) runningScene_->visit(g, AffineTransform::identity());
    Image image = g.readPixels();
    g.present();
    return image;
}

}  // namespace engine
