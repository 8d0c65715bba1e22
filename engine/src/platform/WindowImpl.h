// SDL state behind Window, shared by its creation code and its event translation.
#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<GraphicsDevice> graphics;
    Size design;
    std::string videoDriver;

    // What touches the screen now: the mouse, or the fingers of one touch device.
    enum class TouchSource { None, Mouse, Finger };
    TouchSource touchSource = TouchSource::None;
    SDL_TouchID fingerDevice = 0;
    std::set<SDL_FingerID> fingers;
    Vec2 lastTouch;
    bool minimized = false;
    // Wheel events pushed by pushWheel() carry this mouse id; their modifiers wait here, in order.
    static constexpr Uint32 kSyntheticWheelId = SDL_TOUCH_MOUSEID - 1;
    std::deque<unsigned> syntheticWheelModifiers;
    // The touch device of fingers pushed by pushFinger...().
    static constexpr SDL_TouchID kSyntheticTouchId = 0x4C756E61;
    // The size and place of the window when it was last not full screen, in points.
    SDL_Rect windowed{0, 0, 0, 0};

    // Notes the windowed size and place unless the window is full screen.
    void rememberWindowed();
    void setFullscreen(bool on);

    // Window points (mouse coordinates) to design units and back.
    float pixelsPerPoint() const;
    Vec2 pointToDesign(float x, float y) const;
    Vec2 designToPoint(Vec2 design) const;
    // A finger's place, normalised to the window (0..1, y down), to design units and back.
    Vec2 fingerToDesign(float x, float y) const;
    Vec2 designToFinger(Vec2 design) const;
};

// KeyModifier bits from SDL's modifier state and back.
unsigned engineModifiers(SDL_Keymod mods);
SDL_Keymod sdlModifiers(unsigned modifiers);

// The open window, for platform code that has no handle on it (text input placement).
Window::Impl*& activeWindow();

}  // namespace engine
