// Part placement on a character and the colour presets.
#include "catalogue/CharacterStatic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Checks the fixed tables that place, stack and colour the parts of a character, addressed by part
// type or preset index. The first test compares position and anchor type by type, the second sorts
// the drawn types by depth and compares the resulting stack, and the last probes the ends of the
// colour presets. Numbers outside the tables are part of the contract: they give a default instead
// of an error.
TEST(CharacterStaticPlacement, partsSitAtTheirPositionsAndAnchors) {
    struct Case {
        int type = 0;
        engine::Vec2 pos;
        engine::Vec2 anchor;
    };
    const Case cases[] = {
        {0, {0, 0}, {0.5f, 0.5f}},       {1, {0, 626}, {0.5f, 0.5f}},  {4, {0, 423}, {0.5f, 0.5f}},
        {11, {0, 381.5f}, {0.5f, 0.5f}}, {16, {7, 529}, {0.5f, 0.5f}}, {17, {0, 381.5f}, {0.5f, 0.5f}},
        {18, {0, 0}, {0.5f, 0}},         {19, {0, 364}, {0.5f, 0}},    {-1, {0, 0}, {0.5f, 0.5f}},
        {20, {0, 0}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterStatic::getPartShowPos(c.type), c.pos) << c.type;
        EXPECT_EQ(CharacterStatic::getPartShowAnchor(c.type), c.anchor) << c.type;
    }
    // Types just outside 0 to 19 get depth 23, along with the zero position and centred anchor
    // checked above.
    EXPECT_EQ(CharacterStatic::getPartShowZ(-1), 23);
    EXPECT_EQ(CharacterStatic::getPartShowZ(20), 23);
}

TEST(CharacterStaticPlacement, drawnPartsStackFromWingToAccessory) {
    // Back to front: wing, body, shoes, bottom, top, animal clothes, coat, head,
    // blusher, mouth, eyes, eyebrows, hair, whole-body, noble and christmas
    // (one depth), second accessory, bag, accessory.
    const std::vector<int> expectedStack = {12, 18, 9, 7, 5,  14, 6,  19, 10, 4,
                                            2,  3,  1, 8, 15, 16, 17, 13, 11};
    // Types 1 to 19 in rising order; type 0 takes no part in the stack.
    std::vector<int> drawn(19);
    std::iota(drawn.begin(), drawn.end(), 1);
    // The sort must be stable: types 15 and 16 share a depth and keep their numeric order, as the
    // expected list has them.
    std::stable_sort(drawn.begin(), drawn.end(), [](int a, int b) {
        return CharacterStatic::getPartShowZ(a) < CharacterStatic::getPartShowZ(b);
    });
    EXPECT_EQ(drawn, expectedStack);
    EXPECT_EQ(CharacterStatic::getPartShowZ(15), CharacterStatic::getPartShowZ(16));
    // The sorted list alone would miss an accidental tie, since equal depths such as those of 2
    // and 3 would still come out in the expected order. Each neighbour must therefore be strictly
    // deeper, apart from the one intended pair.
    for (std::size_t i = 1; i < expectedStack.size(); ++i) {
        if (expectedStack[i] == 16) continue;  // shares the noble clothes' depth
        EXPECT_LT(CharacterStatic::getPartShowZ(expectedStack[i - 1]),
                  CharacterStatic::getPartShowZ(expectedStack[i]))
            << "type " << expectedStack[i];
    }
}

TEST(CharacterStaticColors, presetsCoverTheirIndicesAndFallBackOutsideThem) {
    struct Case {
        int index = 0;
        engine::Color3B color;
    };
    // Skin presets run from 0 to 22 and fall back to black; hair presets run from 0 to 15 and fall
    // back to white.
    const Case skin[] = {{0, {254, 233, 228}}, {11, {235, 191, 176}}, {12, {229, 181, 164}},
                         {22, {77, 120, 81}},  {23, {0, 0, 0}},       {-1, {0, 0, 0}}};
    for (const Case& c : skin) EXPECT_EQ(CharacterStatic::getSkinColor(c.index), c.color) << c.index;

    const Case hair[] = {{0, {52, 52, 52}},  {7, {167, 41, 41}},    {8, {231, 116, 127}},
                         {15, {68, 72, 96}}, {16, {255, 255, 255}}, {-1, {255, 255, 255}}};
    for (const Case& c : hair) EXPECT_EQ(CharacterStatic::getHairColor(c.index), c.color) << c.index;
}

}  // namespace
