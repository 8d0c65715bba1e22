// Character cells: the scratch slot's default character with one item changed, framed on guide lines.
#include <algorithm>
#include <cstdio>

#include "Sheets.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace contactsheets {
namespace {

using engine::RefPtr;

// The part of the character's own space that a cell shows, and at which scale.
struct View {
    float left, bottom, right, top;
    float scale;
    int columns, rows;

    engine::Size cell() const { return {(right - left) * scale, (top - bottom) * scale}; }
};

constexpr float kWholeScale = 0.4f;
constexpr float kMargin = 12;
// Room above the art for the cell's number.
constexpr float kNumberRoom = 70;
// Pages of about this many pixels a side.
constexpr float kPageSide = 1800;
// The face, for the parts that lie on it.
constexpr View kFaceView{-240, 330, 240, 790, 0.75f, 4, 5};

constexpr engine::Color4B kGuide{170, 180, 205, 255};
// Floor, chin (the head's bottom edge) and the usual top of the hair.
constexpr float kGuideHeights[] = {0, 364, 760};

bool liesOnTheFace(int type) {
    return type == PART_EYE || type == PART_EYEBROW || type == PART_MOUSE || type == PART_BLUSHER;
}

// Grows `bounds` by what a node and its children draw, in the space `toBody` maps to.
void addDrawnBox(const engine::Node& node, const engine::AffineTransform& toBody, engine::Rect& bounds,
                 bool& any) {
    if (!node.isVisible()) return;
    const engine::AffineTransform mine = toBody.concat(node.getNodeToParentTransform());
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->getSpriteFrame() != nullptr) {
        const engine::Rect box = mine.applyToRect(sprite->getSpriteFrame()->trimmedRectInOriginal());
        // The empty pictures of items that mean nothing worn are a pixel or so.
        if (box.size.width > 4 && box.size.height > 4) {
            bounds = any ? bounds.unionWith(box) : box;
            any = true;
        }
    }
    for (const RefPtr<engine::Node>& child : node.getChildren()) addDrawnBox(*child, mine, bounds, any);
}

// The whole character: what any item of the type draws together with the rest
// of the default character, so that nothing drawn is cut off by the cell.
View wholeViewOf(int type) {
    engine::Rect bounds;
    bool any = false;
    for (int item = 0; item < ItemStatics::getItemMaxCnt(type); ++item) {
        RefPtr<CharacterBody> body = CharacterBody::create(0);
        body->changeBody(type, item, false);
        for (const RefPtr<engine::Node>& part : body->getChildren()) {
            addDrawnBox(*part, engine::AffineTransform::identity(), bounds, any);
        }
    }
    // Symmetric about the centre line, so that characters stand in the middle of their cells.
    const float half = std::max(-bounds.minX(), bounds.maxX()) + kMargin;
    View view{-half,
              std::min(0.0f, bounds.minY()) - kMargin,
              half,
              bounds.maxY() + kMargin + kNumberRoom,
              kWholeScale,
              1,
              1};
    view.columns = std::max(3, static_cast<int>(kPageSide / view.cell().width));
    view.rows = std::max(2, static_cast<int>(kPageSide / view.cell().height));
    return view;
}

RefPtr<engine::Node> guideLine(float x, float y, float width, float height) {
    RefPtr<engine::ColorLayer> line = engine::ColorLayer::create(kGuide, width, height);
    line->setPosition(x, y);
    return line;
}

RefPtr<engine::Node> characterCell(const View& view, int type, int item) {
    const engine::Size size = view.cell();
    RefPtr<engine::Node> cell = engine::Node::create();
    cell->setContentSize(size);
    for (float height : kGuideHeights) {
        const float y = (height - view.bottom) * view.scale;
        if (y >= 0 && y < size.height) cell->addChild(guideLine(0, y, size.width, 1));
    }
    cell->addChild(guideLine(-view.left * view.scale, 0, 1, size.height));

    RefPtr<CharacterBody> body = CharacterBody::create(0);
    body->changeBody(type, item, false);
    body->setScale(view.scale);
    body->setPosition(-view.left * view.scale, -view.bottom * view.scale);
    cell->addChild(body);
    return cell;
}

// A thumbnail as the editor's grid cell shows it: centred, at its own size.
RefPtr<engine::Node> thumbnailCell(engine::Size size, int type, int item) {
    RefPtr<engine::Node> cell = engine::Node::create();
    cell->setContentSize(size);
    RefPtr<engine::Sprite> thumbnail =
        engine::Sprite::createWithSpriteFrameName(ResourceChannelUtil::getItemThumnailChannel(type, item));
    thumbnail->setPosition(size.width / 2, size.height / 2);
    cell->addChild(thumbnail);
    return cell;
}

std::string sheetName(const char* kind, int type) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d_%s", kind, type,
                  ResourceChannelUtil::transTypeToString(type).c_str());
    return name;
}

}  // namespace

std::vector<ContactSheet> partSheets() {
    std::vector<ContactSheet> sheets;
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        if (!ItemStatics::isCanChange(type)) continue;
        const View view = liesOnTheFace(type) ? kFaceView : wholeViewOf(type);
        ContactSheet sheet(sheetName("part", type), view.cell(), view.columns, view.rows);
        for (int item = 0; item < ItemStatics::getItemMaxCnt(type); ++item) {
            sheet.add(item, ItemStatics::isFeaturedEditItem(type, item),
                      [view, type, item] { return characterCell(view, type, item); });
        }
        sheets.push_back(std::move(sheet));
    }
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        if (!ItemStatics::isExistThumnailPart(type)) continue;
        const engine::Size cell(240, 240);
        ContactSheet sheet(sheetName("thumbnail", type), cell, 6, 6);
        for (int item = 0; item < ItemStatics::getItemMaxCnt(type); ++item) {
            sheet.add(item, ItemStatics::isFeaturedEditItem(type, item),
                      [cell, type, item] { return thumbnailCell(cell, type, item); });
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

}  // namespace contactsheets
