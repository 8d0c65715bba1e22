// The test seam of the frame: one factory or hook per screen and launch step, which tests may replace.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Every slot holds the real piece (ScreenSeams.cpp); the application never
// changes one. A test replaces a slot with a stand-in (an empty node, a
// recording hook) to see one screen or step without the others, or to count
// what the frame asks of them. Slots are read when they are used, so a test
// may set slots of shared() before it launches or creates the game scene, and
// restoreDefaults() afterwards.
struct ScreenSeams {
    using NodeFactory = std::function<engine::RefPtr<engine::Node>()>;
    using ViewLayerHook = std::function<void(engine::Node& viewLayer)>;

    // The scene that launch runs first: the title scene.
    std::function<engine::RefPtr<engine::Scene>()> createTitleScene;
    // Loads the saved scene (ViewDataManager's init); launch calls it right
    // after the save slots are loaded.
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
    ScreenSeams();

    static ScreenSeams& shared();
    static void restoreDefaults();
};
