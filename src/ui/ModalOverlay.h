// Where the modal overlays of the screens go: on the game scene, above the whole interface layer.
#pragma once

#include <utility>

#include "engine/scene/Node.h"

// Popups, panels and entry overlays that dim the screen must dim the top guide
// strip too, and show their frames whole: the strip sits above the screens in
// the interface layer, so an overlay added to a screen would be drawn under
// it. On the game scene the overlay is drawn (and touched) before anything of
// the interface layer. Without a game scene the overlay goes to
// `owner` instead.
class ModalOverlay {
public:
    ModalOverlay() = delete;

    template <typename T>
    static T* add(engine::Node& owner, engine::RefPtr<T> overlay, int zOrder) {
        T* shown = overlay.get();
        parentFor(owner).addChild(shown, zOrder);
        return shown;
    }

private:
    static engine::Node& parentFor(engine::Node& owner);
};
