// The application window with its graphics device, and the translation of its events into engine input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/PixelMapping.h"
#include "engine/platform/TextInput.h"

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
    SurfaceAttributes surface;
};

// Receives the window's input in design units (one touch at a time, id 0) and its lifecycle.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    virtual void touchBegan(Vec2 design) = 0;
    virtual void touchMoved(Vec2 design) = 0;
    virtual void touchEnded(Vec2 design) = 0;
    virtual void touchCancelled(Vec2 design) = 0;
    virtual void quitRequested() = 0;
    virtual void enteredBackground() = 0;  // minimised, or the platform took the screen
    virtual void enteredForeground() = 0;
    // The mouse wheel or a trackpad scrolled by `amount` notches (fractions from
    // precise devices) with the pointer at `design`: y > 0 away from the user
    // (up), x > 0 to the right. Ignored unless a sink handles it.
    virtual void wheelScrolled(Vec2 design, Vec2 amount) {
        (void)design;
        (void)amount;
    }
};

class Window {
public:
    struct Impl;
    // Null, with one log line, when no window or renderer can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    // The part of the main display that windows may take (without panels and
    // docks), in points; nothing when no display can be asked (headless).
    static std::optional<Size> usableScreenSize();
    ~Window();

    GraphicsDevice& graphics();
    // Drawable size in pixels and the show-all mapping of the design area into it.
    Size pixelSize() const;
    PixelMapping screenMapping() const;
    Rect designArea() const;
    void setDesignSize(Size design);
    const std::string& videoDriver() const;

    // Translates every pending event; mouse, fingers, keys and text go to `sink` and TextInput.
    void pollEvents(WindowEventSink& sink);

    // Synthetic input pushed into the platform event queue, so it takes the path of real
    // events on the next pollEvents(). Points are in design units.
    void pushMouseDown(Vec2 design);
    void pushMouseMove(Vec2 design);
    void pushMouseUp(Vec2 design);
    // A wheel event of `amount` notches with the pointer at `design`.
    void pushWheel(Vec2 design, Vec2 amount);
    void pushText(const std::string& utf8);
    void pushComposition(const std::string& utf8, int cursor);
    void pushKey(TextKey key);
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
