// The node that draws one character from its record, bound to a save slot it can write back to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "character/CharacterBodyInfo.h"
#include "character/PartData.h"
#include "data/CharacterSaveData.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A stack of part sprites in the body's own space (origin at the feet centre,
// y up), one per drawn part type, each at scale 2 and at its type's depth.
// An item with a skin layer gets a second sprite, tagged kSkinLayerTag, as a
// child of its part sprite behind the part image. Extra accessories of types
// 11 and 17 are further sprites of their type, added after its main sprite.
//
// The skin colour tints the head, the body and every skin layer; the hair
// colour tints the hair (its layer if it has one, the part image otherwise).
// Whole-body, noble and christmas clothes hide the separate clothes.
//
// Every change with `save` set copies the record into the bound slot of
// CharacterSaveDataManager and writes that whole slot in one transaction.
class CharacterBody : public engine::Node {
    friend struct engine::RefFactory;

public:
    static constexpr int kSkinLayerTag = 100;

    // A body showing the record of slot `saveNum` (0 to 100).
    static engine::RefPtr<CharacterBody> create(int saveNum);

    // Takes the slot's record and builds every sprite; a slot that does not
    // exist (manager not loaded, number out of range) shows a default record.
    virtual void init(int saveNum);
    virtual CharacterBodyInfo getBodyInfo() const { return bodyInfo; }
    // Replaces the record and redraws nothing; renewAllPartData() and the
    // renew...() calls bring the parts in line afterwards.
    virtual void setBodyInfo(const CharacterBodyInfo& info) { bodyInfo = info; }
    // One entry per part type, index = type; the body keeps ownership.
    virtual std::vector<PartData*> getPartVec() const;
    // Replaces every part with a copy of the given one (the body keeps owning
    // its own). Refused, with a log line, unless there is one non-null part per
    // type in type order and each sprite is null or a child of this body.
    // Redraws nothing, like setBodyInfo().
    virtual void setPartVec(const std::vector<PartData*>& parts);
    // The extra accessory sprites, in the order of the record's lists.
    virtual std::vector<engine::Sprite*> getAdditionalAccessorySprVec() const {
        return additionalAccessorySprVec;
    }
    // Replace the list of extra sprites of type 11 / 17 (sprites leave or join
    // the scene only through the add/remove/clean calls). Refused, with a log
    // line, when an entry is null or not a child of this body.
    virtual void setAdditionalAccessorySprVec(const std::vector<engine::Sprite*>& sprites);
    virtual std::vector<engine::Sprite*> getAdditionalCORSALYAccessorySprVec() const {
        return additionalCORSALYAccessorySprVec;
    }
    virtual void setAdditionalCORSALYAccessorySprVec(const std::vector<engine::Sprite*>& sprites);

    int getSaveNum() const { return saveNum; }
    // Called after each write of the bound slot by a change with `save` set (the editor's history
    // hears of changes this way); none by default.
    void setSavedCallBack(std::function<void()> callback) { savedCallBack = std::move(callback); }

    // Shows item `num` for `type`; choosing the item already shown does
    // nothing at all, not even with `save`.
    void changeBody(int type, int num, bool save);
    // Shows a whole record, extra accessory sprites included.
    void changeBodyInfo(const CharacterBodyInfo& info, bool save);
    // Preset hair colour 0 to 15, or CharacterBodyInfo::kCustomHairColor. The
    // save writes the slot with only its hair colour changed.
    void changeHairColor(int index, bool save);
    // The free hair colour; it shows while the hair colour is the custom one.
    // The save writes the slot with only its custom colour changed.
    void changeCustomHairColor(engine::Color3B color, bool save);

    // Extra items of types 11 and 17 (other types are ignored); the main item
    // of the type is left alone. Adding does not check for duplicates;
    // removing takes every list entry equal to `num` with its sprite, and an
    // item not in the list changes and writes nothing.
    void addAdditionalAccessory(int type, int num, bool save);
    void removeAdditionalAccessory(int type, int num, bool save);
    void cleanAdditionalAccessory(int type, bool save);

    // The part of that type, or null outside 0 to 19.
    PartData* getPartData(int type) const;
    // Recompute the item number and skin-layer flag of one or every part from the record.
    void renewPartData(PartData* part);
    void renewAllPartData();

    // The types whose worn item (any item above 0) hides an item of `type`: whole-body, noble and
    // christmas clothes hide the top, bottom, coat and animal clothes; noble and christmas clothes hide
    // whole-body clothes; christmas clothes hide noble clothes. Empty for every other type.
    static const std::vector<int>& typesHiding(int type);

    // Reapply the clothes' visibility rules, the skin tint and the hair tint.
    void renewWearWholeBodyItem();
    void renewSkinColor();
    void renewHairColor();

protected:
    CharacterBody() = default;
    ~CharacterBody() override = default;

private:
    // A sprite of `type` showing item `num`, placed like the type's part and added to the body.
    engine::Sprite* addPartSprite(const PartData& part, int num);
    // Adds item `num`'s skin layer under `owner` when the item has one.
    static void addSkinLayer(engine::Sprite& owner, int type, int num);
    static void removeSkinLayer(engine::Sprite& owner);
    // Switches the part sprite to the part's current item with its skin layer.
    void showPartItem(const PartData& part);
    // Removes the extra sprites of a type and builds them again from the record.
    void rebuildAdditionalAccessories(int type);
    engine::Sprite* addAdditionalAccessorySprite(int type, int num);

    // The extra sprites / items of type 11 or 17; null for any other type.
    std::vector<engine::Sprite*>* additionalSprites(int type);
    std::vector<int32_t>* additionalItems(int type);

    // True when every sprite is a child of this body (logged otherwise).
    bool ownsSprites(const std::vector<engine::Sprite*>& sprites, const char* what) const;

    // The bound slot, or null (logged) when there is none.
    CharacterSaveData* boundSlot() const;
    // Copies the whole record into the bound slot and writes the slot.
    void saveWholeRecord() const;

    int32_t saveNum = 0;
    CharacterBodyInfo bodyInfo;
    std::vector<std::unique_ptr<PartData>> partVec;
    // The item each part sprite shows, by type (kNoItemShown for none yet).
    static constexpr int32_t kNoItemShown = -1;
    std::vector<int32_t> shownItemVec;
    std::vector<engine::Sprite*> additionalAccessorySprVec;
    std::vector<engine::Sprite*> additionalCORSALYAccessorySprVec;
    std::function<void()> savedCallBack;
};
