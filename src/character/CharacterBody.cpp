// Building a character's sprites, switching items, extra accessories, tints, visibility and write-back.
#include "character/CharacterBody.h"

#include <algorithm>

#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemFrames.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// Keeps a character's sprites in step with a record of item numbers and colours. Building makes
// one part per type, then sprites for the types that are drawn. A change of items goes into the
// record first, then into the parts, then onto the sprites, and is followed by visibility, skin
// tint and hair tint in that order. Extra accessories have two sprite lists that pair by position
// with the item lists in the record. The save slot is written only when the caller asks, and the
// saved callback runs after that.
constexpr float kPartScale = 2.0f;

engine::Sprite* skinLayerOf(const engine::Sprite* owner) {
    if (owner == nullptr) return nullptr;
    // The cast relies on the tag being given to sprites alone, as addSkinLayer() does.
    return static_cast<engine::Sprite*>(owner->getChildByTag(CharacterBody::kSkinLayerTag));
}

// A skin layer sits at the middle of its owner's picture, which has the same canvas.
void centreOnOwner(engine::Sprite& layer, const engine::Sprite& owner) {
    const engine::Size size = owner.getContentSize();
    layer.setPosition(size.width * 0.5f, size.height * 0.5f);
}

void showIf(engine::Sprite* sprite, bool visible) {
    if (sprite != nullptr) sprite->setVisible(visible);
}

}  // namespace

engine::RefPtr<CharacterBody> CharacterBody::create(int saveNum) {
    engine::RefPtr<CharacterBody> body = engine::makeRef<CharacterBody>();
    body->init(saveNum);
    return body;
}

void CharacterBody::init(int slotNum) {
    saveNum = slotNum;
    // Without a slot the body is still built, from what bodyInfo already holds.
    if (const CharacterSaveData* slot = boundSlot()) bodyInfo = slot->bodyInfo;

    partVec.clear();
    shownItemVec.assign(PART_TYPE_CNT, kNoItemShown);
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        partVec.push_back(std::make_unique<PartData>(type, bodyInfo.itemNumVec[static_cast<size_t>(type)]));
    }
    // A second loop, because the extra accessories take their placement from getPartData(), which
    // needs the parts to be in partVec.
    for (const std::unique_ptr<PartData>& part : partVec) {
        if (!part->isCanWear) continue;
        part->partSpr = addPartSprite(*part, part->num);
        // Noting the number lets showPartItem() skip this sprite until the part gets another item.
        shownItemVec[static_cast<size_t>(part->partType)] = part->num;
        if (std::vector<engine::Sprite*>* sprites = additionalSprites(part->partType)) {
            for (int32_t item : *additionalItems(part->partType)) {
                sprites->push_back(addAdditionalAccessorySprite(part->partType, item));
            }
        }
        if (part->isHaveAttachedSkinSpr) addSkinLayer(*part->partSpr, part->partType, part->num);
    }
    renewWearWholeBodyItem();
    renewSkinColor();
    renewHairColor();
}

std::vector<PartData*> CharacterBody::getPartVec() const {
    std::vector<PartData*> parts;
    parts.reserve(partVec.size());
    for (const std::unique_ptr<PartData>& part : partVec) parts.push_back(part.get());
    return parts;
}

void CharacterBody::setPartVec(const std::vector<PartData*>& parts) {
    // Every other call indexes the parts by type and tints their sprites, so a
    // list of another shape or a sprite owned elsewhere would break them.
    bool usable = parts.size() == static_cast<size_t>(PART_TYPE_CNT);
    std::vector<engine::Sprite*> sprites;
    for (size_t type = 0; usable && type < parts.size(); ++type) {
        usable = parts[type] != nullptr && parts[type]->partType == static_cast<int32_t>(type);
        // Parts without a sprite, such as the skin colour, are left out here because ownsSprites()
        // refuses null.
        if (usable && parts[type]->partSpr != nullptr) sprites.push_back(parts[type]->partSpr);
    }
    if (!usable) {
        engine::logf(engine::LogLevel::Warning, "CHARACTER",
                     "refused a part list of %zu entries (one part per type 0 to %d, in type order)",
                     parts.size(), PART_TYPE_CNT - 1);
        return;
    }
    if (!ownsSprites(sprites, "part")) return;
    // The entries are copied, so the caller keeps its own objects. The copy is made before the old
    // part is destroyed, which lets a list from getPartVec() be passed back in; pointers from that
    // list are dead afterwards.
    for (size_t type = 0; type < parts.size(); ++type)
        partVec[type] = std::make_unique<PartData>(*parts[type]);
    // The sprites may have changed places: the next show of each part switches it whatever it showed.
    shownItemVec.assign(PART_TYPE_CNT, kNoItemShown);
}

void CharacterBody::setAdditionalAccessorySprVec(const std::vector<engine::Sprite*>& sprites) {
    if (ownsSprites(sprites, "extra accessory")) additionalAccessorySprVec = sprites;
}

void CharacterBody::setAdditionalCORSALYAccessorySprVec(const std::vector<engine::Sprite*>& sprites) {
    if (ownsSprites(sprites, "extra corsaly accessory")) additionalCORSALYAccessorySprVec = sprites;
}

bool CharacterBody::ownsSprites(const std::vector<engine::Sprite*>& sprites, const char* what) const {
    for (const engine::Sprite* sprite : sprites) {
        // The lists hold plain pointers, which stay valid through the body's own hold on its
        // children. A sprite under another parent could vanish while still listed here.
        if (sprite == nullptr || sprite->getParent() != this) {
            engine::logf(engine::LogLevel::Warning, "CHARACTER",
                         "refused %s sprites of slot %d: each must be a sprite drawn by this body", what,
                         saveNum);
            return false;
        }
    }
    return true;
}

void CharacterBody::changeBody(int type, int num, bool save) {
    PartData* part = getPartData(type);
    if (part == nullptr) {
        engine::logf(engine::LogLevel::Warning, "CHARACTER", "cannot change part type %d (types are 0 to 19)",
                     type);
        return;
    }
    // This returns before the save as well, so choosing the item already worn writes nothing and
    // runs no callback.
    if (part->num == num) return;
    // The record must change first, since renewPartData() reads the part's number from it.
    bodyInfo.changeCateType(type, num);
    renewPartData(part);
    showPartItem(*part);
    // These are the only types that typesHiding() names as hiders, so a switch of another part
    // cannot change what is visible.
    if (type == PART_WHOLEBODYCLOTHES || type == PART_NOBLE || type == PART_CHRISTMASCLOTHES)
        renewWearWholeBodyItem();
    // For the skin colour type this tint is the whole visible effect, as that type has no sprite
    // to switch.
    renewSkinColor();
    renewHairColor();
    // Without a save the change still stays in bodyInfo, so the next save of the whole record
    // writes it too.
    if (save) saveWholeRecord();
}

void CharacterBody::changeBodyInfo(const CharacterBodyInfo& info, bool save) {
    bodyInfo = info;
    renewAllPartData();
    for (const std::unique_ptr<PartData>& part : partVec) showPartItem(*part);
    // Extra accessories have no note of the item they show, as the parts have, so their sprites
    // are all made again.
    rebuildAdditionalAccessories(PART_ACCESSORY);
    rebuildAdditionalAccessories(PART_ACCESSORY_CORSALY);
    renewWearWholeBodyItem();
    renewSkinColor();
    renewHairColor();
    if (save) saveWholeRecord();
}

void CharacterBody::changeHairColor(int index, bool save) {
    bodyInfo.hairColor = index;
    renewHairColor();
    if (!save) return;
    if (CharacterSaveData* slot = boundSlot()) {
        // Only the colour goes into the slot, so items tried on without saving stay out of it,
        // unlike with saveWholeRecord().
        slot->bodyInfo.hairColor = index;
        slot->save();
        if (savedCallBack) savedCallBack();
    }
}

void CharacterBody::changeCustomHairColor(engine::Color3B color, bool save) {
    // This does not select the custom colour: while hairColor names a preset, the new value is
    // kept but not shown.
    bodyInfo.customColor = color;
    renewHairColor();
    if (!save) return;
    if (CharacterSaveData* slot = boundSlot()) {
        slot->bodyInfo.customColor = color;
        slot->save();
        if (savedCallBack) savedCallBack();
    }
}

void CharacterBody::addAdditionalAccessory(int type, int num, bool save) {
    std::vector<engine::Sprite*>* sprites = additionalSprites(type);
    // Types other than the two accessory types have no list of extras and are ignored.
    if (sprites == nullptr) return;
    sprites->push_back(addAdditionalAccessorySprite(type, num));
    // The skin tint also reaches the hair's colourable layer, so the hair tint
    // must follow it, or the hair shows the skin colour until the next hair change.
    if (ItemStatics::isHaveAttachedSkinSpr(type, num)) {
        renewSkinColor();
        renewHairColor();
    }
    bodyInfo.addAccessory(type, num);
    if (save) saveWholeRecord();
}

void CharacterBody::removeAdditionalAccessory(int type, int num, bool save) {
    std::vector<engine::Sprite*>* sprites = additionalSprites(type);
    if (sprites == nullptr) return;
    const std::vector<int32_t>& items = *additionalItems(type);
    if (std::find(items.begin(), items.end(), num) == items.end()) return;
    // Every entry equal to `num` leaves the list, so every sprite showing it goes
    // too; otherwise a duplicate would stay drawn and the sprites would no longer
    // match the list position by position. After setBodyInfo() the list may be
    // longer than the sprites shown for it.
    for (size_t position = std::min(items.size(), sprites->size()); position-- > 0;) {
        if (items[position] != num) continue;
        (*sprites)[position]->removeFromParent();
        // Going from the back keeps the positions still to come in step with the items. With items
        // 4, 7, 4 and num 4, positions 2 and 0 go and the sprite of 7 stays.
        sprites->erase(sprites->begin() + static_cast<std::ptrdiff_t>(position));
    }
    // This comes last because `items` refers to the very list that it shortens.
    bodyInfo.deleteAccessry(type, num);
    if (save) saveWholeRecord();
}

void CharacterBody::cleanAdditionalAccessory(int type, bool save) {
    std::vector<engine::Sprite*>* sprites = additionalSprites(type);
    if (sprites == nullptr) return;
    // The list does not own the sprites, so clearing it alone would leave them drawn.
    for (engine::Sprite* sprite : *sprites) sprite->removeFromParent();
    sprites->clear();
    bodyInfo.cleanAccessory(type);
    if (save) saveWholeRecord();
}

PartData* CharacterBody::getPartData(int type) const {
    // This also gives null for any type before init() has filled the parts.
    if (type < 0 || type >= static_cast<int>(partVec.size())) return nullptr;
    return partVec[static_cast<size_t>(type)].get();
}

void CharacterBody::renewPartData(PartData* part) {
    if (part == nullptr) return;
    part->renew(bodyInfo.itemNumVec[static_cast<size_t>(part->partType)]);
}

void CharacterBody::renewAllPartData() {
    for (const std::unique_ptr<PartData>& part : partVec) renewPartData(part.get());
}

// Lists the outfits that cover a type. Christmas clothes cover noble and whole-body clothes, noble
// covers whole-body clothes, and all three cover the separate clothes. Nothing covers christmas
// clothes, which get the empty list. The lists are static so that the returned reference stays
// valid.
const std::vector<int>& CharacterBody::typesHiding(int type) {
    static const std::vector<int> overSeparateClothes = {PART_WHOLEBODYCLOTHES, PART_NOBLE,
                                                         PART_CHRISTMASCLOTHES};
    static const std::vector<int> overWholeBody = {PART_NOBLE, PART_CHRISTMASCLOTHES};
    static const std::vector<int> overNoble = {PART_CHRISTMASCLOTHES};
    static const std::vector<int> none;
    switch (type) {
        case PART_TOPCLOTHES:
        case PART_BOTCLOTHES:
        case PART_COAT:
        case PART_ANIMALCLOTHES:
            return overSeparateClothes;
        case PART_WHOLEBODYCLOTHES:
            return overWholeBody;
        case PART_NOBLE:
            return overNoble;
        default:
            return none;
    }
}

void CharacterBody::renewWearWholeBodyItem() {
    // worn() uses getPartData() without a null check, so a body without parts must stop here.
    if (partVec.empty()) return;
    // Item 0 of the three outfit types means nothing is worn, hence the test for a number above 0.
    const auto worn = [this](int type) { return getPartData(type)->num > 0; };
    for (const std::unique_ptr<PartData>& part : partVec) {
        const int type = part->partType;
        const bool outfit =
            type == PART_WHOLEBODYCLOTHES || type == PART_NOBLE || type == PART_CHRISTMASCLOTHES;
        const std::vector<int>& hiders = typesHiding(type);
        // Types such as hair or shoes neither cover nor get covered, so their visibility is left
        // as it is.
        if (!outfit && hiders.empty()) continue;
        // An outfit shows only while worn; anything shows only while nothing worn hides it.
        const bool visible = (!outfit || worn(type)) && std::none_of(hiders.begin(), hiders.end(), worn);
        // Only visibility changes, not the items. With whole-body item 5 and noble item 3, noble
        // shows while whole-body, top, bottom, coat and animal clothes are hidden; setting noble
        // back to 0 brings the whole-body item back.
        showIf(part->partSpr, visible);
    }
}

void CharacterBody::renewSkinColor() {
    // For this type the item number is an index into the skin colours, not a picture.
    const engine::Color3B skin = CharacterStatic::getSkinColor(bodyInfo.itemNumVec[PART_SKINCOLOR]);
    for (const std::unique_ptr<PartData>& part : partVec) {
        if (part->partSpr == nullptr) continue;
        if (part->partType == PART_HEAD || part->partType == PART_BODY) part->partSpr->setColor(skin);
        // Just the layer is tinted, so the clothes in front of it keep their own colours.
        if (engine::Sprite* layer = skinLayerOf(part->partSpr)) layer->setColor(skin);
    }
    for (const std::vector<engine::Sprite*>* sprites :
         {&additionalAccessorySprVec, &additionalCORSALYAccessorySprVec}) {
        for (engine::Sprite* sprite : *sprites) {
            if (engine::Sprite* layer = skinLayerOf(sprite)) layer->setColor(skin);
        }
    }
}

void CharacterBody::renewHairColor() {
    const PartData* hair = getPartData(PART_HAIR);
    if (hair == nullptr || hair->partSpr == nullptr) return;
    // The custom index is tested first because getHairColor() would answer it with white.
    const engine::Color3B color = bodyInfo.hairColor == CharacterBodyInfo::kCustomHairColor
                                      ? bodyInfo.customColor
                                      : CharacterStatic::getHairColor(bodyInfo.hairColor);
    engine::Sprite* layer = skinLayerOf(hair->partSpr);
    if (hair->isHaveAttachedSkinSpr && layer != nullptr) {
        layer->setColor(color);
        // The picture may still carry the tint of an earlier hair item without a layer; white
        // clears it.
        hair->partSpr->setColor(engine::Color3B::white());
    } else {
        hair->partSpr->setColor(color);
    }
}

// The number is passed apart from the part because an extra accessory uses its type's placement
// with an item of its own.
engine::Sprite* CharacterBody::addPartSprite(const PartData& part, int num) {
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::createWithSpriteFrame(ItemFrames::part(part.partType, num));
    sprite->setPosition(part.showPos);
    sprite->setAnchorPoint(part.showAnchor);
    sprite->setScale(kPartScale);
    addChild(sprite, part.showZ);
    // The body's child list keeps the sprite alive once the local reference ends, so a plain
    // pointer can be returned.
    return sprite.get();
}

void CharacterBody::addSkinLayer(engine::Sprite& owner, int type, int num) {
    // Extra accessories call this for any item, so the test belongs here as well as at the callers
    // that already know.
    if (!ItemStatics::isHaveAttachedSkinSpr(type, num)) return;
    engine::RefPtr<engine::Sprite> layer =
        engine::Sprite::createWithSpriteFrame(ItemFrames::skinLayer(type, num));
    centreOnOwner(*layer, owner);
    // The negative depth puts the layer behind its owner's picture.
    owner.addChild(layer, -1, kSkinLayerTag);
}

// Repeats until no child has the tag, so the owner ends up with no layer however many it had.
void CharacterBody::removeSkinLayer(engine::Sprite& owner) {
    while (engine::Node* layer = owner.getChildByTag(kSkinLayerTag)) owner.removeChild(layer);
}

void CharacterBody::showPartItem(const PartData& part) {
    if (part.partSpr == nullptr) return;
    // A sprite that already shows the item keeps its frame and its skin layer: a whole record shown at
    // once switches only the parts that change.
    int32_t& shown = shownItemVec[static_cast<size_t>(part.partType)];
    if (shown == part.num) return;
    // The number is noted even if its frame turns out to be missing, so showing the same item
    // again does not retry the lookup.
    shown = part.num;
    // A frame the cache does not have leaves the part without a picture rather than showing the previous
    // item under the new number.
    part.partSpr->setSpriteFrame(ItemFrames::part(part.partType, part.num));
    engine::Sprite* layer = skinLayerOf(part.partSpr);
    // By the hair table, going from item 81 to 83 removes the layer, 83 to 84 adds one, and 84 to
    // 85 gives the existing one a new picture.
    if (!part.isHaveAttachedSkinSpr) {
        if (layer != nullptr) removeSkinLayer(*part.partSpr);
    } else if (layer == nullptr) {
        addSkinLayer(*part.partSpr, part.partType, part.num);
    } else {
        // The layer sprite stays (the caller renews its tint): only its picture and its place at the middle
        // of the new picture change, which spares making a sprite at every switch.
        layer->setSpriteFrame(ItemFrames::skinLayer(part.partType, part.num));
        centreOnOwner(*layer, *part.partSpr);
    }
}

void CharacterBody::rebuildAdditionalAccessories(int type) {
    // There is no null check, so the type must be one of the two accessory types.
    std::vector<engine::Sprite*>& sprites = *additionalSprites(type);
    for (engine::Sprite* sprite : sprites) sprite->removeFromParent();
    sprites.clear();
    for (int32_t item : *additionalItems(type)) sprites.push_back(addAdditionalAccessorySprite(type, item));
}

engine::Sprite* CharacterBody::addAdditionalAccessorySprite(int type, int num) {
    // The type's main part supplies position, anchor and depth, so it must exist before any extra
    // is added.
    engine::Sprite* sprite = addPartSprite(*getPartData(type), num);
    // The layer goes to the middle of this sprite, which has the same canvas as the type's main sprite.
    addSkinLayer(*sprite, type, num);
    return sprite;
}

std::vector<engine::Sprite*>* CharacterBody::additionalSprites(int type) {
    if (type == PART_ACCESSORY) return &additionalAccessorySprVec;
    if (type == PART_ACCESSORY_CORSALY) return &additionalCORSALYAccessorySprVec;
    return nullptr;
}

// This must accept the same types as additionalSprites(), because callers test only that result
// before using this one.
std::vector<int32_t>* CharacterBody::additionalItems(int type) {
    if (type == PART_ACCESSORY) return &bodyInfo.additionalAccessoryVec;
    if (type == PART_ACCESSORY_CORSALY) return &bodyInfo.additionalCorsalyAccessoryVec;
    return nullptr;
}

CharacterSaveData* CharacterBody::boundSlot() const {
    // The slot is looked up at each use instead of being kept. A missing one is logged here, so
    // callers just skip their write.
    CharacterSaveData* slot = CharacterSaveDataManager::getInstance()->getSaveData(saveNum);
    if (slot == nullptr) {
        engine::logf(engine::LogLevel::Warning, "CHARACTER", "no save slot %d for a character body", saveNum);
    }
    return slot;
}

void CharacterBody::saveWholeRecord() const {
    if (CharacterSaveData* slot = boundSlot()) {
        slot->bodyInfo = bodyInfo;
        slot->save();
        // The callback runs only when a slot was found, and after save() has returned.
        if (savedCallBack) savedCallBack();
    }
}
