// The z-orders that recur on the game scene and the screens, lowest first.
#pragma once

namespace depth {

// The fading notice over the game scene, above the screens.
constexpr int kNotice = 111;
// Text entry overlays: speech bubble and name plate texts, character names.
constexpr int kTextEntry = 12313;
// Popups, the settings panel, the colour panel and the top guide strip.
constexpr int kPopup = 123123;
// The capture screen, above the view screen's popups.
constexpr int kCaptureScreen = 123124;
// The fake loading overlay on the interface layer.
constexpr int kLoading = 222222;
// The touch effects, above every popup the screens put on the scene.
constexpr int kTouchEffect = 11111111;

}  // namespace depth
