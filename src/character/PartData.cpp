// Placement and skin-layer facts of one part, from the catalogue tables.
#include "character/PartData.h"

#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"

PartData::PartData(int type, int item)
    : partType(type),
      showZ(CharacterStatic::getPartShowZ(type)),
      isCanWear(ItemStatics::isCanWear(type)),
      showPos(CharacterStatic::getPartShowPos(type)),
      showAnchor(CharacterStatic::getPartShowAnchor(type)) {
    renew(item);
}

void PartData::renew(int item) {
    num = item;
    isHaveAttachedSkinSpr = ItemStatics::isHaveAttachedSkinSpr(partType, item);
}
