// Where each part sits on a character, and the preset skin and hair colours.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

// Positions are in the character body's own space: origin at the feet centre,
// y up, before the body's scale. Higher depths draw over lower ones.
class CharacterStatic {
public:
    CharacterStatic() = delete;

    // Placement of a part type; a number outside 0 to 19 gives (0, 0),
    // anchor (0.5, 0.5) and depth 23.
    static engine::Vec2 getPartShowPos(int type);
    static engine::Vec2 getPartShowAnchor(int type);
    static int getPartShowZ(int type);

    // Skin colour of a skin colour item (0 to 22); black for any other index.
    static engine::Color3B getSkinColor(int index);
    // Preset hair colour (0 to 15), in the colour board's order; white for
    // any other index, including -1 (the custom colour, kept by the record).
    static engine::Color3B getHairColor(int index);
};
