// Where the screens and stores built outside the frame plug into it: one factory or hook per piece.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Each slot starts with a stand-in so that the application runs before the
// piece exists: an empty node for a screen, nothing for a hook. A finished
// piece replaces its stand-in in the FrameParts constructor (FrameParts.cpp);
// nothing else in the frame changes. Slots are read when they are used, so a
// test may set slots of shared() before it launches or creates the game scene,
// and restoreDefaults() afterwards.
struct FrameParts {
    using NodeFactory = std::function<engine::RefPtr<engine::Node>()>;
    using ViewLayerHook = std::function<void(engine::Node& viewLayer)>;

    // The scene that launch runs first: the title scene.
    std::function<engine::RefPtr<engine::Scene>()> createTitleScene;
    // Loads the saved scene (ViewDataManager's init); launch calls it right
    // after the save slots are loaded. The stand-in does nothing.
    std::function<void()> initViewDataManager;

    // The view screen; UiManager adds it to the interface layer at z 0.
    NodeFactory createViewLayer;
    // What the view screen is asked when the editor closes, in this order:
    // its sticker palette refreshes all its boxes; its character sticker list rebuilds.
    ViewLayerHook allRenewStickerBox;
    ViewLayerHook renewCharacterStickerArray;
    // The editor screen, made each time the editor opens.
    NodeFactory createEditLayer;
    // The background node (world layer, z 0) and the sticker canvas (world layer, z 11).
    NodeFactory createGameBackGround;
    NodeFactory createViewSpace;
    // The loading overlay shown on the way back from the editor, at z 222222
    // of the interface layer. It removes itself after `seconds`.
    std::function<engine::RefPtr<engine::Node>(float seconds)> createFakeLoadingLayer;
    // The game scene's touch effect layer, at z 11111111 of the game scene.
    NodeFactory createTouchEffectLayer;

    // Every slot at its default.
    FrameParts();

    static FrameParts& shared();
    static void restoreDefaults();
};
