// Window creation on SDL (desktop or headless offscreen), its renderer, and synthetic input.
#include "engine/platform/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "GraphicsDeviceImpl.h"
#include "TextureStorage.h"
#include "WindowImpl.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

void applySurfaceAttributes(const SurfaceAttributes& s) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, s.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, s.samples);
}

// The largest window of the design's aspect that fits the usable screen, with a margin
// for decorations.
void fitScreen(const WindowOptions& options, int& w, int& h) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        usable = {0, 0, 1280, 720};
    }
    const float scale = std::min(static_cast<float>(usable.w) * 0.95f / options.design.width,
                                 static_cast<float>(usable.h) * 0.9f / options.design.height);
    w = std::max(1, static_cast<int>(options.design.width * scale));
    h = std::max(1, static_cast<int>(options.design.height * scale));
}

// The largest side a remembered window may have; anything beyond is taken for damage.
constexpr int kMaxRememberedSide = 16384;

// A remembered window size that still fits the usable screen (screens change between runs).
bool fitsScreen(const WindowPlacement& placement) {
    if (placement.width <= 0 || placement.height <= 0 || placement.width > kMaxRememberedSide ||
        placement.height > kMaxRememberedSide) {
        return false;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return false;
    return placement.width <= usable.w && placement.height <= usable.h;
}

// A remembered place whose top band (where the title bar is) still lies on one of the displays.
bool onSomeDisplay(const WindowPlacement& placement) {
    const SDL_Rect top{placement.x, placement.y, std::max(1, std::min(placement.width, 100)), 40};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && SDL_HasIntersection(&top, &usable)) return true;
    }
    return false;
}

void windowSize(const WindowOptions& options, int& w, int& h) {
    if (options.width > 0 && options.height > 0) {
        w = options.width;
        h = options.height;
        return;
    }
    const float scale = options.scale > 0 ? options.scale : (options.headless ? 1.0f : 0.0f);
    if (scale <= 0 && options.placement && fitsScreen(*options.placement)) {
        w = options.placement->width;
        h = options.placement->height;
        return;
    }
    if (scale <= 0) {
        fitScreen(options, w, h);
        return;
    }
    w = std::max(1, static_cast<int>(std::lround(options.design.width * scale)));
    h = std::max(1, static_cast<int>(std::lround(options.design.height * scale)));
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    // Choosing a driver (SDL_RENDER_DRIVER) turns SDL's own batching off unless asked for:
    // many quads of one texture rely on it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer) return renderer;
    logf(LogLevel::Warning, "WINDOW", "no accelerated renderer (%s): using the software renderer",
         SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

void pushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = what;
    SDL_PushEvent(&e);
}

// The drivers SDL falls back to when no display answers; a window there is never seen.
bool isNoDisplayDriver(const char* name) {
    return name != nullptr && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// Video starts once per process and stays: the GL driver libraries it loads are kept
// loaded too, so windows open again quickly (one per test) and the drivers' own
// allocations are still attributable at exit.
bool startVideo(bool headless) {
    static bool started = false;
    if (started) return true;
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM are the engine's (TerminationSignals), not a quit event only the frame loop reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logf(LogLevel::Error, "WINDOW", "cannot start the video subsystem (%s)", SDL_GetError());
        return false;
    }
    SDL_GL_LoadLibrary(nullptr);  // failure only means the software renderer will be used
    started = true;
    return true;
}

// The window's icon from a PNG resource; a missing one is logged and the platform's default stays.
void setIcon(SDL_Window* window, const std::string& iconFile) {
    const std::string path = FileUtils::fullPathForFilename(iconFile);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        logf(LogLevel::Warning, "WINDOW", "no window icon '%s' (%s)", iconFile.c_str(),
             path.empty() ? "no such file" : IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

Window::Impl*& activeWindow() {
    static Window::Impl* window = nullptr;
    return window;
}

float Window::Impl::pixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

Vec2 Window::Impl::pointToDesign(float x, float y) const {
    const float ppp = pixelsPerPoint();
    return graphics ? PixelMapping::showAll(design, graphics->outputPixels()).toDesign({x * ppp, y * ppp})
                    : Vec2{};
}

Vec2 Window::Impl::fingerToDesign(float x, float y) const {
    const Size px = graphics->outputPixels();
    return PixelMapping::showAll(design, px).toDesign({x * px.width, y * px.height});
}

Vec2 Window::Impl::designToFinger(Vec2 p) const {
    const Size px = graphics->outputPixels();
    const Vec2 pixel = PixelMapping::showAll(design, px).toPixels(p);
    return {pixel.x / px.width, pixel.y / px.height};
}

Vec2 Window::Impl::designToPoint(Vec2 p) const {
    const Vec2 pixel = PixelMapping::showAll(design, graphics->outputPixels()).toPixels(p);
    const float ppp = pixelsPerPoint();
    return {pixel.x / ppp, pixel.y / ppp};
}

bool Window::hasDisplay() {
    if (!startVideo(false)) return false;
    // Asked for by name (tests drive windows offscreen), a driver without a display is meant.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !isNoDisplayDriver(SDL_GetCurrentVideoDriver()) || (asked != nullptr && *asked != '\0');
}

std::optional<Size> Window::usableScreenSize() {
    if (!startVideo(false)) return std::nullopt;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return Size(static_cast<float>(usable.w), static_cast<float>(usable.h));
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (!startVideo(options.headless)) return nullptr;
    if (!options.headless && !hasDisplay()) {
        logf(LogLevel::Error, "WINDOW", "cannot open a display (only the video driver '%s' answered)",
             SDL_GetCurrentVideoDriver());
        return nullptr;
    }
    applySurfaceAttributes(options.surface);
    int w = 0, h = 0;
    windowSize(options, w, h);
    // Drawn at the drawable's pixel size: sharp where a point is several pixels.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    const WindowPlacement* placement = options.headless    ? nullptr
                                       : options.placement ? &*options.placement
                                                           : nullptr;
    if (placement && placement->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto impl = std::make_unique<Impl>();
    impl->design = options.design;
    impl->videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Centred in the usable area rather than on the whole display, so that no panel covers the title bar.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_Rect usable{0, 0, 0, 0};
    if (placement && onSomeDisplay(*placement)) {
        x = placement->x;
        y = placement->y;
    } else if (!options.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
               usable.h > 0) {
        x = usable.x + std::max(0, (usable.w - w) / 2);
        y = usable.y + std::max(0, (usable.h - h) / 2);
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!impl->window) {
        logf(LogLevel::Error, "WINDOW", "cannot open a %dx%d window (%s)", w, h, SDL_GetError());
        return nullptr;
    }
    // Opened full screen, the window returns to this size and place when full screen ends.
    impl->windowed = {x, y, w, h};
    impl->rememberWindowed();
    if (!options.iconFile.empty()) setIcon(impl->window, options.iconFile);
    impl->renderer = createRenderer(impl->window);
    if (!impl->renderer) {
        logf(LogLevel::Error, "WINDOW", "cannot create a renderer (%s)", SDL_GetError());
        SDL_DestroyWindow(impl->window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Desktop SDL starts with text input on; it belongs to the focused text field only.
    SDL_StopTextInput();

    auto device = std::make_unique<GraphicsDevice::Impl>();
    device->renderer = impl->renderer;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    device->driverName = info.name ? info.name : "";
    device->finishEachPresent = options.headless;
    impl->graphics = std::make_unique<GraphicsDevice>(std::move(device));
    textures::setDevice(impl->renderer);
    logf(LogLevel::Info, "WINDOW", "%dx%d window%s on video driver '%s', render driver '%s'", w, h,
         (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ? " (full screen)" : "", impl->videoDriver.c_str(),
         impl->graphics->driverName().c_str());
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { activeWindow() = impl_.get(); }

Window::~Window() {
    // Events still queued may own composition text.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);
    }
    if (activeWindow() == impl_.get()) activeWindow() = nullptr;
    textures::releaseAll();
    textures::setDevice(nullptr);
    impl_->graphics.reset();
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
}

GraphicsDevice& Window::graphics() { return *impl_->graphics; }
Size Window::pixelSize() const { return impl_->graphics->outputPixels(); }
PixelMapping Window::screenMapping() const { return PixelMapping::showAll(impl_->design, pixelSize()); }
void Window::setDesignSize(Size design) { impl_->design = design; }
Rect Window::designArea() const { return {0, 0, impl_->design.width, impl_->design.height}; }
const std::string& Window::videoDriver() const { return impl_->videoDriver; }

void Window::Impl::rememberWindowed() {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
}

void Window::Impl::setFullscreen(bool on) {
    if (on) rememberWindowed();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logf(LogLevel::Warning, "WINDOW", "cannot %s full screen (%s)", on ? "go" : "leave", SDL_GetError());
        return;
    }
    if (graphics) graphics->invalidate();
}

WindowPlacement Window::placement() const {
    impl_->rememberWindowed();
    const SDL_Rect& r = impl_->windowed;
    return {r.x, r.y, r.w, r.h, isFullscreen()};
}

void Window::setFullscreen(bool on) { impl_->setFullscreen(on); }

bool Window::isFullscreen() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

namespace {

// A left-button press or release at a window point, as the mouse would send it.
void pushButtonEvent(SDL_Window* window, Vec2 point, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = pressed ? 1 : 0;
    e.button.x = static_cast<Sint32>(std::lround(point.x));
    e.button.y = static_cast<Sint32>(std::lround(point.y));
    SDL_PushEvent(&e);
}

// A finger event of the synthetic touch device at a place normalised to the window.
void pushFingerEvent(SDL_Window* window, Uint32 type, int64_t finger, Vec2 normalised) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = Window::Impl::kSyntheticTouchId;
    e.tfinger.fingerId = finger;
    e.tfinger.x = normalised.x;
    e.tfinger.y = normalised.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    e.tfinger.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

}  // namespace

void Window::pushFingerDown(int64_t finger, Vec2 design) {
    pushFingerEvent(impl_->window, SDL_FINGERDOWN, finger, impl_->designToFinger(design));
}

void Window::pushFingerMove(int64_t finger, Vec2 design) {
    pushFingerEvent(impl_->window, SDL_FINGERMOTION, finger, impl_->designToFinger(design));
}

void Window::pushFingerUp(int64_t finger, Vec2 design) {
    pushFingerEvent(impl_->window, SDL_FINGERUP, finger, impl_->designToFinger(design));
}

void Window::pushMouseDown(Vec2 design) {
    pushButtonEvent(impl_->window, impl_->designToPoint(design), true);
}

void Window::pushMouseUp(Vec2 design) { pushButtonEvent(impl_->window, impl_->designToPoint(design), false); }

void Window::pushMouseMove(Vec2 design) {
    const Vec2 p = impl_->designToPoint(design);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(impl_->window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&e);
}

void Window::pushWheel(Vec2 design, Vec2 amount, unsigned modifiers) {
    const Vec2 p = impl_->designToPoint(design);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(impl_->window);
    // SDL's wheel events carry no modifiers: the reader takes this one's from the queue beside them.
    e.wheel.which = Impl::kSyntheticWheelId;
    e.wheel.preciseX = amount.x;
    e.wheel.preciseY = amount.y;
    e.wheel.x = static_cast<Sint32>(amount.x);
    e.wheel.y = static_cast<Sint32>(amount.y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = static_cast<Sint32>(std::lround(p.x));
    e.wheel.mouseY = static_cast<Sint32>(std::lround(p.y));
    if (SDL_PushEvent(&e) == 1) impl_->syntheticWheelModifiers.push_back(modifiers);
}

void Window::pushText(const std::string& utf8) {
    // An SDL text event holds at most 31 bytes: split between whole characters.
    const size_t limit = sizeof(SDL_TextInputEvent::text) - 1;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = std::min(start + limit, utf8.size());
        while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        // A run of continuation bytes longer than an event has no character boundary
        // to split at; it is malformed anyway, so it is cut at the limit.
        if (end == start) end = std::min(start + limit, utf8.size());
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(impl_->window);
        std::memcpy(e.text.text, utf8.data() + start, end - start);
        SDL_PushEvent(&e);
        start = end;
    }
}

void Window::pushComposition(const std::string& utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING_EXT;
    e.editExt.windowID = SDL_GetWindowID(impl_->window);
    // pollEvents() frees the text, as the reader of these events must.
    e.editExt.text = SDL_strdup(utf8.c_str());
    e.editExt.start = cursor;
    e.editExt.length = 0;
    if (SDL_PushEvent(&e) != 1) SDL_free(e.editExt.text);
}

void Window::pushKey(TextKey key) {
    switch (key) {
        case TextKey::Return:
            pushKey(KeyEvent{Key::Return});
            return;
        case TextKey::Escape:
            pushKey(KeyEvent{Key::Escape});
            return;
        case TextKey::BackSpace:
            pushKey(KeyEvent{Key::BackSpace});
            return;
    }
}

void Window::pushKey(const KeyEvent& key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(impl_->window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDL_Keycode>(key.key);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.keysym.mod = static_cast<Uint16>(sdlModifiers(key.modifiers));
    SDL_PushEvent(&e);
}

void Window::pushMinimize() { pushWindowEvent(impl_->window, SDL_WINDOWEVENT_MINIMIZED); }
void Window::pushRestore() { pushWindowEvent(impl_->window, SDL_WINDOWEVENT_RESTORED); }

void Window::pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void Window::setKeepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
