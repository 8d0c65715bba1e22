// A sticker that is one picture: objects, pets, christmas objects and the plain items of the other lists.
#pragma once

#include "engine/base/Ref.h"
#include "view/StickerBase.h"

namespace engine {
class Sprite;
}

// The picture is the sprite-sheet frame of (type, num) at scale 2, centred on
// the position; the touch rectangle is the picture's size, never under 70 x 70.
// An object reacts to no tap.
class ObjectSticker : public StickerBase {
public:
    static constexpr float kMinTouchSide = 70;

    static engine::RefPtr<ObjectSticker> create(int type, int num);

    void typeInit() override;
    void generateSpr() override;

    engine::Sprite* getSpr() const { return spr; }

    ObjectSticker() = default;

private:
    engine::Sprite* spr = nullptr;
};
