// Translation of SDL events: the mouse as one touch and fingers by id in design units, keys and text,
// lifecycle.
#include <SDL.h>

#include "WindowImpl.h"
#include "engine/platform/TextInput.h"

namespace engine {
namespace {

// The casts keep the numeric codes as they are, so a key without a name in Key still passes
// through with its SDL keycode. textKeyOf relies on this to recognise the keypad's Enter.
KeyEvent keyEventOf(const SDL_KeyboardEvent& key) {
    return {static_cast<Key>(key.keysym.sym), engineModifiers(static_cast<SDL_Keymod>(key.keysym.mod))};
}

// A negative start is treated as the beginning of the composition, so deliverComposition never
// gets a cursor below zero.
int compositionCursor(Sint32 start) { return start < 0 ? 0 : static_cast<int>(start); }

}  // namespace

// Each SDL mask covers the left and the right key, so either one sets the bit. Lock states such as
// Caps Lock are dropped.
unsigned engineModifiers(SDL_Keymod mods) {
    unsigned bits = kModifierNone;
    if (mods & KMOD_SHIFT) bits |= kModifierShift;
    if (mods & KMOD_CTRL) bits |= kModifierCtrl;
    if (mods & KMOD_ALT) bits |= kModifierAlt;
    if (mods & KMOD_GUI) bits |= kModifierGui;
    return bits;
}

// An engine bit does not say which side was held, so the left key stands for both: KMOD_RSHIFT
// becomes kModifierShift and comes back as KMOD_LSHIFT. Engine bits themselves survive the round
// trip through engineModifiers unchanged.
SDL_Keymod sdlModifiers(unsigned modifiers) {
    int mods = KMOD_NONE;
    if (modifiers & kModifierShift) mods |= KMOD_LSHIFT;
    if (modifiers & kModifierCtrl) mods |= KMOD_LCTRL;
    if (modifiers & kModifierAlt) mods |= KMOD_LALT;
    if (modifiers & kModifierGui) mods |= KMOD_LGUI;
    return static_cast<SDL_Keymod>(mods);
}

// The system's back key counts as Escape, so both reach text input as the same key. An empty
// result means the key has no editing meaning; characters arrive separately as SDL_TEXTINPUT.
std::optional<TextKey> textKeyOf(const KeyEvent& key) {
    switch (key.key) {
        case Key::Return:
            return TextKey::Return;
        case Key::Escape:
        case Key::AcBack:
            return TextKey::Escape;
        case Key::BackSpace:
            return TextKey::BackSpace;
        default:
            // The keypad's Enter is SDL's own code, not among the engine's named keys.
            if (static_cast<SDL_Keycode>(key.key) == SDLK_KP_ENTER) return TextKey::Return;
            return std::nullopt;
    }
}

void WindowEventSink::keyPressed(const KeyEvent& key) {
    if (const std::optional<TextKey> textKey = textKeyOf(key)) TextInput::deliverKey(*textKey);
}

void Window::pollEvents(WindowEventSink& sink) {
    Impl& d = *impl_;
    SDL_Event e;
    // The whole queue is drained in one call, and the sink's methods run inside this loop, in the
    // order of the events.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                sink.quitRequested();
                break;

            case SDL_MOUSEBUTTONDOWN:
                // Fingers also arrive as synthetic mouse events: they are handled as fingers.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Only one source may touch at a time: a press made while fingers are down is
                // ignored, and its motion and release are then ignored too, because touchSource
                // never becomes Mouse.
                if (d.touchSource != Impl::TouchSource::None) break;
                d.touchSource = Impl::TouchSource::Mouse;
                // The place is kept because a minimise event carries no position, yet
                // touchCancelled needs one.
                d.lastTouch = d.pointToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                sink.touchBegan(d.lastTouch);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || d.touchSource != Impl::TouchSource::Mouse) break;
                d.lastTouch = d.pointToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                sink.touchMoved(d.lastTouch);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // A release counts only if its press was taken and has not been cancelled by
                // minimising since, so the sink never gets an end without a beginning.
                if (d.touchSource != Impl::TouchSource::Mouse) break;
                d.touchSource = Impl::TouchSource::None;
                d.lastTouch = d.pointToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                sink.touchEnded(d.lastTouch);
                break;

            case SDL_FINGERDOWN:
                // The mouse arrives as itself; SDL may also make fingers of it.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || d.touchSource == Impl::TouchSource::Mouse)
                    break;
                // The first device to touch owns the touch until its last finger lifts. Finger ids
                // are tracked without their device, so fingers of two devices could otherwise be
                // confused.
                if (d.touchSource == Impl::TouchSource::Finger && e.tfinger.touchId != d.fingerDevice) break;
                d.touchSource = Impl::TouchSource::Finger;
                d.fingerDevice = e.tfinger.touchId;
                // The insert fails for an id that is already down, so a repeated down event does
                // not begin the same finger twice.
                if (!d.fingers.insert(e.tfinger.fingerId).second) break;
                sink.fingerDown(e.tfinger.fingerId, d.fingerToDesign(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (d.touchSource != Impl::TouchSource::Finger || e.tfinger.touchId != d.fingerDevice) break;
                // Fingers whose down event was ignored, or that were cancelled by minimising, are
                // not in the set; the rest of their movement is dropped.
                if (d.fingers.count(e.tfinger.fingerId) == 0) break;
                const Vec2 design = d.fingerToDesign(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERMOTION) {
                    sink.fingerMoved(e.tfinger.fingerId, design);
                    break;
                }
                d.fingers.erase(e.tfinger.fingerId);
                // The source is freed only with the last finger. With fingers 1 and 2 down,
                // lifting 1 still blocks the mouse; lifting 2 lets it in again.
                if (d.fingers.empty()) d.touchSource = Impl::TouchSource::None;
                sink.fingerUp(e.tfinger.fingerId, design);
                break;
            }

            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // "Natural" scrolling reports flipped amounts; the content follows the fingers either way.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                WheelEvent wheel;
                wheel.point =
                    d.pointToDesign(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
                // The precise amounts keep fractions of a notch. A flipped event of -1.5 is passed
                // on as 1.5.
                wheel.amount = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
                // Each synthetic event takes one entry from the front, so modifiers must be queued
                // in the same order as their events. Real wheels use the keyboard's state at this
                // moment.
                if (e.wheel.which == Impl::kSyntheticWheelId && !d.syntheticWheelModifiers.empty()) {
                    wheel.modifiers = d.syntheticWheelModifiers.front();
                    d.syntheticWheelModifiers.pop_front();
                } else {
                    wheel.modifiers = engineModifiers(SDL_GetModState());
                }
                sink.wheelScrolled(wheel);
                break;
            }
            case SDL_KEYDOWN:
                // F11 is used up here, repeats included, and never reaches the sink.
                if (e.key.keysym.sym == SDLK_F11) {
                    // Without this check, holding the key down would switch back and forth with
                    // each repeat.
                    if (e.key.repeat == 0) {
                        // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit,
                        // so this test covers both kinds of full screen.
                        d.setFullscreen((SDL_GetWindowFlags(d.window) & SDL_WINDOW_FULLSCREEN) == 0);
                    }
                    break;
                }
                sink.keyPressed(keyEventOf(e.key));
                break;
            case SDL_TEXTINPUT:
                if (TextInput::isActive()) TextInput::deliverText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                if (TextInput::isActive())
                    TextInput::deliverComposition(e.edit.text, compositionCursor(e.edit.start));
                break;
            case SDL_TEXTEDITING_EXT:
                if (TextInput::isActive()) {
                    TextInput::deliverComposition(e.editExt.text, compositionCursor(e.editExt.start));
                }
                // SDL allocates this text and leaves freeing it to the receiver, so it is freed
                // even when text input is inactive. The text of SDL_TEXTEDITING sits inside the
                // event and needs no freeing.
                SDL_free(e.editExt.text);
                break;

            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                graphics().invalidate();
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                sink.enteredBackground();
                break;
            case SDL_APP_WILLENTERFOREGROUND:
                sink.enteredForeground();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // SIZE_CHANGED also follows size changes made by the program, which
                    // SDL_WINDOWEVENT_RESIZED would not report.
                    d.rememberWindowed();
                }
                // The window system may have dropped the picture: the next frame draws it again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    graphics().invalidate();
                }
                // The flag pairs the two calls: a second minimise event is ignored, and a restore
                // counts only after a minimise, since SDL also sends one when a maximised window
                // returns to its normal size.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !d.minimized) {
                    d.minimized = true;
                    // A touch cannot go on while the window is away.
                    if (d.touchSource == Impl::TouchSource::Mouse) sink.touchCancelled(d.lastTouch);
                    if (d.touchSource == Impl::TouchSource::Finger) sink.fingersCancelled();
                    // Clearing the source and the fingers makes late motion and release events of
                    // the cancelled touch fall through the checks above.
                    d.touchSource = Impl::TouchSource::None;
                    d.fingers.clear();
                    sink.enteredBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && d.minimized) {
                    d.minimized = false;
                    sink.enteredForeground();
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
