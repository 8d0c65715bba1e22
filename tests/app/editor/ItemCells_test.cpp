// The grid's cells as a person sees them: every category's pictures at a readable size, centred in their
// cells; one "wear nothing" sign; the selection check over any picture; whole rows only.
#include <algorithm>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/platform/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "gtest/gtest.h"

namespace {

// Where a sprite's frame shows anything (its transparent border left out), in world units.
engine::Rect drawnRect(const engine::Sprite& sprite) {
    const engine::Rect shown = sprite.getSpriteFrame()->trimmedRectInOriginal();
    const engine::Vec2 low = sprite.convertToWorldSpace(shown.origin);
    const engine::Vec2 high = sprite.convertToWorldSpace({shown.maxX(), shown.maxY()});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// A cell's picture with its skin layer.
engine::Rect drawnPicture(const EditItemBox& box) {
    const engine::Sprite& picture = *box.getItemSpr();
    engine::Rect drawn = drawnRect(picture);
    if (const auto* layer = static_cast<const engine::Sprite*>(picture.getChildByTag(100)))
        drawn = drawn.unionWith(drawnRect(*layer));
    return drawn;
}

bool showsWearNothing(const EditItemBox& box) {
    const engine::Texture* texture = box.getItemSpr()->getTexture();
    const std::string path = texture != nullptr ? texture->path() : "";
    return path.find("img_wear_nothing.png") != std::string::npos;
}

struct CellSizeCase {
    const char* name;
    int type;
    // No picture of the category is drawn smaller than this (its longer side, in units).
    float smallestSide;
    bool hasWearNothing;
};

class CellSizeTest : public EditorTest, public ::testing::WithParamInterface<CellSizeCase> {};

// Every cell of the category: its picture lies inside the cell's 168 x 168 picture area, centred on the
// cell, at the character's scale 2 when that fits and filling the area otherwise.
TEST_P(CellSizeTest, everyPictureIsCentredAndAsLargeAsTheRuleAllows) {
    const CellSizeCase& c = GetParam();
    openNew();
    tapTab(c.type);
    ASSERT_EQ(board()->getPartType(), c.type);
    float smallest = EditItemBox::kPictureSide;
    for (EditItemBox* box : grid()->getEditItemBoxVec()) {
        SCOPED_TRACE("item " + std::to_string(box->getNum()));
        const engine::Rect drawn = drawnPicture(*box);
        const float longest = std::max(drawn.size.width, drawn.size.height);
        const engine::Vec2 centre = worldOf(box);
        EXPECT_NEAR(drawn.midX(), centre.x, 0.5f);
        EXPECT_NEAR(drawn.midY(), centre.y, 0.5f);
        EXPECT_LE(longest, EditItemBox::kPictureSide + 0.5f);
        const float scale = box->getItemSpr()->getScale();
        if (scale < 2 - 1e-4f) {
            EXPECT_NEAR(longest, EditItemBox::kPictureSide, 0.5f) << "scale " << scale;
        }
        EXPECT_LE(scale, 2 + 1e-4f);
        smallest = std::min(smallest, longest);
        EXPECT_EQ(showsWearNothing(*box), c.hasWearNothing && box->getNum() == 0);
    }
    EXPECT_GE(smallest, c.smallestSide);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, CellSizeTest,
    ::testing::Values(
        CellSizeCase{"skincolor", PART_SKINCOLOR, 160, false}, CellSizeCase{"hair", PART_HAIR, 160, false},
        CellSizeCase{"eye", PART_EYE, 160, false}, CellSizeCase{"eyebrow", PART_EYEBROW, 160, false},
        // mouths are small on the face too: shown at the face's scale
        CellSizeCase{"mouse", PART_MOUSE, 18, false}, CellSizeCase{"topclothes", PART_TOPCLOTHES, 150, false},
        CellSizeCase{"coat", PART_COAT, 150, true}, CellSizeCase{"botclothes", PART_BOTCLOTHES, 140, false},
        CellSizeCase{"wholebodyclothes", PART_WHOLEBODYCLOTHES, 150, true},
        CellSizeCase{"shoes", PART_SHOES, 130, false}, CellSizeCase{"blusher", PART_BLUSHER, 150, false},
        CellSizeCase{"accessory", PART_ACCESSORY, 90, true}, CellSizeCase{"wing", PART_WING, 150, true},
        CellSizeCase{"accessory_corsaly", PART_ACCESSORY_CORSALY, 150, true},
        CellSizeCase{"bag", PART_BAG, 90, true}, CellSizeCase{"animalclothes", PART_ANIMALCLOTHES, 150, true},
        CellSizeCase{"noble", PART_NOBLE, 150, true},
        CellSizeCase{"christmasclothes", PART_CHRISTMASCLOTHES, 150, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, theWearNothingCellLooksTheSameInEveryCategoryThatHasOne) {
    openNew();
    std::vector<engine::Rect> drawn;
    for (int type : EditBoard::tabOrder()) {
        SCOPED_TRACE(type);
        tapTab(type);
        EditItemBox* nothing = cell(0);
        ASSERT_NE(nothing, nullptr);
        EXPECT_EQ(showsWearNothing(*nothing), ItemStatics::isWearNothingItem(type, 0));
        if (!showsWearNothing(*nothing)) continue;
        EXPECT_EQ(nothing->getItemSpr()->getColor(), engine::Color3B::white());
        const engine::Rect rect = drawnPicture(*nothing);
        drawn.push_back({rect.origin - worldOf(nothing), rect.size});
    }
    ASSERT_EQ(drawn.size(), 9u);
    for (const engine::Rect& rect : drawn) EXPECT_EQ(rect, drawn.front());
}

// The check badge is drawn over the picture: over a skin colour swatch, which fills its cell, it still
// shows its pink disc.
TEST_F(EditorTest, theSelectionCheckShowsOverASkinColourSwatch) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_SKINCOLOR] = 18;  // the darkest swatch
    saveCharacters(1, info);
    openRevise(1);
    EditItemBox* worn = cell(18);
    ASSERT_TRUE(worn->getIsSelect());
    scrollTo(worn);
    const engine::Sprite* check = worn->getSelectCheckSpr();
    ASSERT_TRUE(check->isVisible());
    EXPECT_GT(check->getLocalZOrder(), worn->getItemSpr()->getLocalZOrder());
    EXPECT_FALSE(cell(17)->getSelectCheckSpr()->isVisible());
    const engine::Image shot = harness->screenshot();
    const engine::Vec2 at = centreOf(check);
    int pink = 0;
    for (const engine::Vec2 offset : {engine::Vec2(-16, 0), engine::Vec2(16, 0), engine::Vec2(0, 16),
                                      engine::Vec2(0, -16), engine::Vec2(-11, -11), engine::Vec2(11, 11)}) {
        const engine::Color4B pixel = engine::Harness::pixelAt(shot, at + offset);
        if (pixel.r > pixel.g + 60 && pixel.r > 180) ++pink;
    }
    EXPECT_GE(pink, 4) << "the badge's pink disc is hidden";
}

// A category whose items fill their last row ends with that row.
TEST_F(EditorTest, theGridEndsWithItsLastFilledRow) {
    openNew();
    struct Rows {
        int type;
        int rows;
    };
    for (const Rows r : {Rows{PART_TOPCLOTHES, 12}, Rows{PART_WING, 9}, Rows{PART_SKINCOLOR, 4},
                         Rows{PART_HAIR, 31}, Rows{PART_ACCESSORY_CORSALY, 2}}) {
        SCOPED_TRACE(r.type);
        tapTab(r.type);
        const float height = grid()->getInnerSize().height;
        EXPECT_EQ(height, 204.0f * static_cast<float>(r.rows) + 50);
        const EditItemBox* last = grid()->getEditItemBoxVec().back();
        // The last cell's lower edge lies 40 units above the content's bottom, as after any full row.
        EXPECT_EQ(last->getPositionY() - 92, 40);
    }
}

}  // namespace
