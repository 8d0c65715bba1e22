// The application window with its graphics device, and the translation of its events into engine input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/KeyEvent.h"
#include "engine/platform/PixelMapping.h"
#include "engine/platform/TextInput.h"
#include "engine/platform/WheelEvent.h"

namespace engine {

// Bits asked of the drawing surface before it exists.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;  // multisampling count, 0 = off
};

// Where a desktop window stood and how it was shown, so that the next run opens it the same way.
struct WindowPlacement {
    // Top-left corner and size in screen points, as the window last was when not full screen.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

struct WindowOptions {
    std::string title;
    // A PNG resource (or full path) shown as the window's icon; empty: the platform's default.
    std::string iconFile;
    // The design area the window shows whole; must be set.
    Size design;
    // Window size = design x scale. 0 fits the screen; headless windows default to 1.
    float scale = 0;
    // An explicit window size in points; overrides scale when both are set.
    int width = 0;
    int height = 0;
    // SDL's offscreen video driver (OpenGL/EGL), with the software renderer as fallback.
    bool headless = false;
    // A desktop window's last placement: its size unless scale or width and height are set, its place when
    // that is still on a display, and full screen. Ignored headless.
    std::optional<WindowPlacement> placement;
    SurfaceAttributes surface;
};

// Receives the window's input in design units and its lifecycle. The mouse's
// left button and a touch screen's fingers never overlap: while the button is
// down fingers are ignored, and while a finger is down the mouse is.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    // The mouse with its left button down, as one touch.
    virtual void touchBegan(Vec2 design) = 0;
    virtual void touchMoved(Vec2 design) = 0;
    virtual void touchEnded(Vec2 design) = 0;
    virtual void touchCancelled(Vec2 design) = 0;
    // Each finger of a touch screen under its own id (several may be down); fingersCancelled: every finger
    // down was taken away. Fingers the platform makes up from the mouse never arrive here.
    virtual void fingerDown(int64_t finger, Vec2 design) = 0;
    virtual void fingerMoved(int64_t finger, Vec2 design) = 0;
    virtual void fingerUp(int64_t finger, Vec2 design) = 0;
    virtual void fingersCancelled() = 0;
    virtual void quitRequested() = 0;
    virtual void enteredBackground() = 0;  // minimised, or the platform took the screen
    virtual void enteredForeground() = 0;
    // The mouse wheel or a trackpad scrolled. Ignored unless a sink handles it.
    virtual void wheelScrolled(const WheelEvent& wheel) { (void)wheel; }
    // A key went down (auto-repeats included). By default the keys that text
    // entry knows (Return and keypad Enter, Escape and the back key, BackSpace)
    // go to the focused text handler.
    virtual void keyPressed(const KeyEvent& key);
};

// The text-entry key of a key press (Return, Escape for the back key too,
// BackSpace), or nothing for a key that text entry does not take.
std::optional<TextKey> textKeyOf(const KeyEvent& key);

class Window {
public:
    struct Impl;
    // Null, with one log line, when no window or renderer can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    // The part of the main display that windows may take (without panels and
    // docks), in points; nothing when no display can be asked (headless).
    static std::optional<Size> usableScreenSize();
    // Whether a window would be shown on a screen: false when the platform could only
    // offer its offscreen or dummy driver without SDL_VIDEODRIVER asking for it.
    static bool hasDisplay();
    ~Window();

    GraphicsDevice& graphics();
    // Drawable size in pixels and the show-all mapping of the design area into it.
    Size pixelSize() const;
    PixelMapping screenMapping() const;
    Rect designArea() const;
    void setDesignSize(Size design);
    const std::string& videoDriver() const;

    // The window's size and place when not full screen, and whether it is full screen now.
    WindowPlacement placement() const;
    // Full screen on the window's display (F11 switches it too), or back to the window it was.
    void setFullscreen(bool on);
    bool isFullscreen() const;

    // Translates every pending event; mouse, fingers, keys and text go to `sink` and TextInput.
    void pollEvents(WindowEventSink& sink);

    // Synthetic input pushed into the platform event queue, so it takes the path of real
    // events on the next pollEvents(). Points are in design units.
    void pushMouseDown(Vec2 design);
    void pushMouseMove(Vec2 design);
    void pushMouseUp(Vec2 design);
    // A finger of a touch screen pressed, moved and lifted, under the caller's id.
    void pushFingerDown(int64_t finger, Vec2 design);
    void pushFingerMove(int64_t finger, Vec2 design);
    void pushFingerUp(int64_t finger, Vec2 design);
    // A wheel event of `amount` notches with the pointer at `design`, with `modifiers` (KeyModifier bits)
    // held for it alone.
    void pushWheel(Vec2 design, Vec2 amount, unsigned modifiers = kModifierNone);
    void pushText(const std::string& utf8);
    void pushComposition(const std::string& utf8, int cursor);
    void pushKey(TextKey key);
    // A key press with its modifiers, as the keyboard makes it.
    void pushKey(const KeyEvent& key);
    void pushMinimize();
    void pushRestore();
    void pushQuit();

    // Keeps the display from dimming or locking while the application runs.
    static void setKeepScreenOn(bool on);

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
