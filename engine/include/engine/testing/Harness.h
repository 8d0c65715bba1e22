// Headless engine for tests, benchmarks and scripted runs: virtual time, synthetic input, screenshots, tree
// dumps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/Image.h"
#include "engine/platform/KeyEvent.h"
#include "engine/platform/TextInput.h"
#include "engine/testing/PinchPath.h"

namespace engine {

class Application;
class Director;
class Node;
class Runtime;

struct HarnessOptions {
    // Window size in pixels; 0 x 0 is the design size at scale 1.
    int windowWidth = 0;
    int windowHeight = 0;
    // Virtual seconds per frame.
    float frameSeconds = 1.0f / 60.0f;
    // Empty: a fresh temporary directory, removed when the harness ends.
    std::string writablePath;
    // Resource directories, searched in order.
    std::vector<std::string> searchPaths;
    // Launched once the window exists; it gets the background / foreground calls
    // and gives the design size. Without one, background and foreground stop and
    // start the animation.
    Application* application = nullptr;
    // The design size without an application: a portrait phone screen.
    Size designSize{1242, 2208};
    // While an HTTP request is in flight, virtual time is held to real time (scripted
    // runs of the binary); tests leave it off and hold their servers' answers instead.
    bool paceNetworkToRealTime = false;
};

// One harness at a time: it starts the engine in the headless run mode
// (Runtime::start: SDL's offscreen video driver, virtual time) and stops it
// when destroyed. Input goes through the platform's event queue and is read at
// once, without a frame passing; only step() and wait() advance time.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The window opened and the application (if any) launched.
    bool isReady() const { return runtime_ != nullptr; }
    const std::string& getWritablePath() const { return writablePath_; }
    Director& director();
    float getFrameSeconds() const { return options_.frameSeconds; }

    void step(int frames = 1);
    // Steps whole frames until `seconds` of virtual time have passed (at least one for seconds > 0).
    void wait(float seconds);

    // Touches in design units, origin bottom-left, y up, as a mouse makes them.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void tap(Vec2 point);
    // Taps the centre of the running scene's shown node named `name` whose centre is on the screen
    // (findVisibleNodeByName); false, and
    // no touch, when there is none.
    [[nodiscard]] bool tapNode(const std::string& name);
    // The mouse wheel turned by `amount` notches (y > 0 up) with the pointer at `point` and `modifiers`
    // (KeyModifier bits) held.
    void wheel(Vec2 point, Vec2 amount, unsigned modifiers = kModifierNone);
    // Down at `from`, one move per frame for `seconds`, up at `to`.
    void drag(Vec2 from, Vec2 to, float seconds);

    // Fingers of a touch screen, each under the caller's id, as the platform reports them.
    void fingerDown(int finger, Vec2 point);
    void fingerMove(int finger, Vec2 point);
    void fingerUp(int finger, Vec2 point);
    // Two fingers (ids 1 and 2) placed on `path`'s start, moved along it once a frame for `seconds`,
    // lifted at its end, the first finger first.
    void pinch(const PinchPath& path, float seconds);

    // Committed text, input-method composition and named keys, as the keyboard makes them.
    void type(const std::string& utf8);
    void compose(const std::string& utf8, int cursor);
    void key(TextKey key);
    // A key with modifiers: key({Key::Z, kModifierCtrl}).
    void key(const KeyEvent& key);

    // Minimises and restores the window.
    void background();
    void foreground();

    // The running scene at design resolution (one pixel per unit), on black.
    Image screenshot();
    [[nodiscard]] bool saveScreenshot(const std::string& path);
    // The colour of a screenshot at design point `point`.
    static Color4B pixelAt(const Image& screenshot, Vec2 point);
    // What the window shows, letterbox bands included.
    Image windowPixels();

    // The running scene's tree as JSON: per node its class, tag, name, position,
    // z-order, visibility, opacity, colour, world bounding box, described properties
    // and children. "null" when no scene runs.
    std::string dumpTree() const;
    [[nodiscard]] bool saveTree(const std::string& path) const;

private:
    // Pushes synthetic input into the window's event queue and reads it at once.
    template <typename Push>
    void pushInput(Push push);

    HarnessOptions options_;
    std::string writablePath_;
    bool ownsWritablePath_ = false;
    std::unique_ptr<Runtime> runtime_;
};

// The JSON of one subtree, as Harness::dumpTree writes it.
std::string dumpNodeTree(const Node& root);
// The first node of the subtree, depth first, whose name or class is `name` (a class with or
// without its namespace: "engine::Sprite" or "Sprite"); null when there is none.
const Node* findNodeByClassOrName(const Node& root, const std::string& name);
// The first node of the subtree, depth first, named `name` and shown: it and every ancestor up to `root`
// visible, and the centre of its world bounding box on `screen` (design units). Null when there is none.
const Node* findVisibleNodeByName(const Node& root, const std::string& name, const Rect& screen);

}  // namespace engine
