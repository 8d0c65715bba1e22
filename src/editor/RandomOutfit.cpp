// Drawing an outfit category by category from the shared random generator.
#include "editor/RandomOutfit.h"

#include <algorithm>

#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/base/Random.h"

namespace {

// Redraws allowed before the hair alone is changed, when a draw keeps coming out as the current outfit.
constexpr int kRedraws = 8;
constexpr int kHairColorCnt = 16;

bool chance(int percent) { return engine::Random::integer(0, 99) < percent; }

// Any item of the type, its item 0 included.
int anyItem(int type) { return engine::Random::integer(0, ItemStatics::getItemMaxCnt(type) - 1); }

// An item that is worn (never item 0).
int wornItem(int type) { return engine::Random::integer(1, ItemStatics::getItemMaxCnt(type) - 1); }

// A worn item `percent` times in a hundred, else item 0.
int sometimes(int type, int percent) { return chance(percent) ? wornItem(type) : 0; }

uint8_t near(uint8_t channel) {
    const int reach = RandomOutfit::kFreeHairColorReach;
    return static_cast<uint8_t>(std::clamp(channel + engine::Random::integer(-reach, reach), 0, 255));
}

void drawClothes(CharacterBodyInfo& info) {
    const int kind = engine::Random::integer(0, 99);
    if (kind < RandomOutfit::kChristmasShare) {
        info.changeCateType(PART_CHRISTMASCLOTHES, wornItem(PART_CHRISTMASCLOTHES));
    } else if (kind < RandomOutfit::kChristmasShare + RandomOutfit::kNobleShare) {
        info.changeCateType(PART_NOBLE, wornItem(PART_NOBLE));
    } else if (kind <
               RandomOutfit::kChristmasShare + RandomOutfit::kNobleShare + RandomOutfit::kWholeBodyShare) {
        info.changeCateType(PART_WHOLEBODYCLOTHES, wornItem(PART_WHOLEBODYCLOTHES));
    } else {
        // Item 0 of a top and of a bottom is a plain one, worth drawing like the others.
        info.changeCateType(PART_TOPCLOTHES, anyItem(PART_TOPCLOTHES));
        info.changeCateType(PART_BOTCLOTHES, anyItem(PART_BOTCLOTHES));
        const int coat = sometimes(PART_COAT, RandomOutfit::kCoatShare);
        info.changeCateType(PART_COAT, coat);
        if (coat == 0)
            info.changeCateType(PART_ANIMALCLOTHES,
                                sometimes(PART_ANIMALCLOTHES, RandomOutfit::kAnimalShare));
    }
}

void drawHairColor(CharacterBodyInfo& info) {
    const int preset = engine::Random::integer(0, kHairColorCnt - 1);
    if (!chance(RandomOutfit::kFreeHairColorShare)) {
        info.hairColor = preset;
        return;
    }
    const engine::Color3B base = CharacterStatic::getHairColor(preset);
    info.hairColor = CharacterBodyInfo::kCustomHairColor;
    info.customColor = {near(base.r), near(base.g), near(base.b)};
}

CharacterBodyInfo drawOnce(const CharacterBodyInfo& current) {
    CharacterBodyInfo info;
    info.reset();
    info.customColor = current.customColor;
    info.changeCateType(PART_SKINCOLOR, current.itemNumVec[PART_SKINCOLOR]);
    for (int type : {PART_HAIR, PART_EYE, PART_EYEBROW, PART_MOUSE, PART_BLUSHER, PART_SHOES})
        info.changeCateType(type, anyItem(type));
    drawHairColor(info);
    drawClothes(info);
    info.changeCateType(PART_ACCESSORY, sometimes(PART_ACCESSORY, RandomOutfit::kAccessoryShare));
    info.changeCateType(PART_ACCESSORY_CORSALY,
                        sometimes(PART_ACCESSORY_CORSALY, RandomOutfit::kCorsalyShare));
    info.changeCateType(PART_BAG, sometimes(PART_BAG, RandomOutfit::kBagShare));
    info.changeCateType(PART_WING, sometimes(PART_WING, RandomOutfit::kWingShare));
    return info;
}

}  // namespace

CharacterBodyInfo RandomOutfit::draw(const CharacterBodyInfo& current) {
    CharacterBodyInfo next = drawOnce(current);
    for (int tries = 0; tries < kRedraws && next == current; ++tries) next = drawOnce(current);
    if (next == current) {
        // Practically never: the next hair style tells the outfits apart.
        const int hairCnt = ItemStatics::getItemMaxCnt(PART_HAIR);
        next.changeCateType(PART_HAIR, (next.itemNumVec[PART_HAIR] + 1) % hairCnt);
    }
    return next;
}
