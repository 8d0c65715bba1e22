// One part of a drawn character: which item it shows, where it sits and its sprite.
#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
}

// The placement fields come from the part type's row of the placement table;
// `num` and `isHaveAttachedSkinSpr` follow the item shown. The sprite belongs
// to the scene graph (a child of the body); it is null for the skin colour.
struct PartData {
    int32_t partType = 0;
    int32_t num = 0;
    int32_t showZ = 0;
    bool isCanWear = false;
    bool isHaveAttachedSkinSpr = false;
    engine::Vec2 showPos;
    engine::Vec2 showAnchor;
    engine::Sprite* partSpr = nullptr;

    // A part of `type` showing item `item`, placed from the tables.
    PartData(int type, int item);

    // Shows item `item`: the number and whether it has a skin layer.
    void renew(int item);
};
