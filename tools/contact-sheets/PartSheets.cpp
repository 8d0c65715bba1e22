// Character cells: the scratch slot's default character with one item changed, framed on guide lines.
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

// The whole character, wings, hats and long hair included.
constexpr View kWholeView{-370, -20, 370, 1060, 0.4f, 5, 4};
// The face, for the parts that lie on it.
constexpr View kFaceView{-240, 330, 240, 790, 0.75f, 4, 5};

constexpr engine::Color4B kGuide{170, 180, 205, 255};
// Floor, chin (the head's bottom edge) and the usual top of the hair.
constexpr float kGuideHeights[] = {0, 364, 760};

const View& viewOf(int type) {
    switch (type) {
        case PART_EYE:
        case PART_EYEBROW:
        case PART_MOUSE:
        case PART_BLUSHER:
            return kFaceView;
        default:
            return kWholeView;
    }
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
        const View& view = viewOf(type);
        ContactSheet sheet(sheetName("part", type), view.cell(), view.columns, view.rows);
        for (int item = 0; item < ItemStatics::getItemMaxCnt(type); ++item) {
            sheet.add(item, ItemStatics::isFeaturedEditItem(type, item),
                      [&view, type, item] { return characterCell(view, type, item); });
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
