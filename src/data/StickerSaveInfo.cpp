// Which stored (type, item) pairs name a sticker that exists.
#include "data/StickerSaveInfo.h"

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"

bool StickerSaveInfo::isKnownSticker(int type, int num) {
    if (type == VIEW_CHARSTICKER) return num >= 0 && num < CharacterSaveDataManager::kSlotCnt;
    // Backgrounds are chosen on the palette but are never placed as stickers.
    if (type == VIEW_BG) return false;
    return num >= 0 && num < ItemStatics::getViewItemMaxCnt(type);
}
