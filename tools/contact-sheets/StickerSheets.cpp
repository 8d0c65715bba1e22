// Sticker and background cells: each picture centred in its cell, shrunk to fit if it is larger.
#include <algorithm>
#include <cstdio>

#include "Sheets.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "engine/scene/Sprite.h"

namespace contactsheets {
namespace {

using engine::RefPtr;

// The margin is the total per axis, so a centred picture keeps at least 8 units free on each side;
// a 300 by 300 cell leaves 284 by 284 for the picture.
constexpr float kMargin = 16;

RefPtr<engine::Node> fittedCell(engine::Size size, RefPtr<engine::Sprite> picture) {
    RefPtr<engine::Node> cell = engine::Node::create();
    cell->setContentSize(size);
    const engine::Size own = picture->getContentSize();
    if (own.width > 0 && own.height > 0) {
        // The 1.0 in the minimum keeps small pictures at their own size, and one factor for both
        // axes keeps the proportions. A 568 by 284 sticker in a 300 cell gets min(1, 0.5, 1) =
        // 0.5. The check above avoids dividing by an empty picture's zero size.
        picture->setScale(
            std::min({1.0f, (size.width - kMargin) / own.width, (size.height - kMargin) / own.height}));
    }
    picture->setPosition(size.width / 2, size.height / 2);
    cell->addChild(picture);
    return cell;
}

// The type number comes before the label, so it survives when snprintf cuts the name at 63
// characters, and two types with the same label still get different names.
std::string sheetName(int type) {
    char name[64];
    std::snprintf(name, sizeof name, "sticker_%d_%s", type,
                  ResourceChannelUtil::transViewTypeToString(type).c_str());
    return name;
}

}  // namespace

std::vector<ContactSheet> stickerSheets() {
    std::vector<ContactSheet> sheets;
    // Backgrounds are whole screens: a sixth of their size, a screen-shaped cell each.
    const engine::Size screen(1242.0f / 6, 2208.0f / 6);
    ContactSheet backgrounds(sheetName(VIEW_BG), screen, 8, 3);
    for (int item = 0; item < ItemStatics::getViewItemMaxCnt(VIEW_BG); ++item) {
        // The closure captures by value, so it stays valid after the loop variable and this
        // function's locals are gone.
        backgrounds.add(item, ItemStatics::isFeaturedViewItem(VIEW_BG, item), [screen, item] {
            return fittedCell(screen, engine::Sprite::create(ResourceChannelUtil::getBgChannel(item)));
        });
    }
    sheets.push_back(std::move(backgrounds));

    const engine::Size cell(300, 300);
    // The bounds rely on the sticker types being consecutive values ending just before
    // VIEW_TYPE_CNT; a type added inside that range gets its sheet without a change here.
    for (int type = VIEW_OBJSTICKER; type < VIEW_TYPE_CNT; ++type) {
        ContactSheet sheet(sheetName(type), cell, 6, 6);
        for (int item = 0; item < ItemStatics::getViewItemMaxCnt(type); ++item) {
            sheet.add(item, ItemStatics::isFeaturedViewItem(type, item), [cell, type, item] {
                return fittedCell(cell, engine::Sprite::createWithSpriteFrameName(
                                            ResourceChannelUtil::getViewItemChannel(type, item)));
            });
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

}  // namespace contactsheets
