// Sticker pictures from the item sheets.
#include "view/StickerPicture.h"

#include "catalogue/ResourceChannelUtil.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Sprite.h"

namespace StickerPicture {

engine::Sprite* add(engine::Node& sticker, int type, int num) {
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::createWithSpriteFrameName(ResourceChannelUtil::getViewItemChannel(type, num));
    sprite->setScale(kScale);
    // Baked, the picture draws from the atlas page the characters' pictures share: a canvas of stickers
    // of many item sheets is then a few draw calls, not one at each change of sheet.
    sticker.addChild(engine::BakedNode::create())->addChild(sprite);
    return sprite.get();
}

engine::Size shownSize(const engine::Sprite& sprite) {
    const engine::Size content = sprite.getContentSize();
    // A 100 x 60 frame at scale 2 gives 200 x 120.
    return {content.width * sprite.getScaleX(), content.height * sprite.getScaleY()};
}

}  // namespace StickerPicture
