// Fixed item tables: counts per type, featured items, grid orders, skin layers, hidden and sticker items.
#pragma once

#include <vector>

// Every function is a pure lookup. Types are eItemPartType (edit) or
// eViewListType (view) numbers; a type outside its range has no items.
class ItemStatics {
public:
    ItemStatics() = delete;

    // Number of items of an edit type (0 to 19); 0 for any other number.
    static int getItemMaxCnt(int type);
    // Number of items of a view type (1 to 7); 0 for the character list (0) and any other number.
    static int getViewItemMaxCnt(int type);

    // False only for "body" and "head", which are never offered in the editor.
    static bool isCanChange(int type);
    // True for every type drawn as a sprite, that is every type but the skin colour.
    static bool isCanWear(int type);
    // True for the types whose editor cells show a separate thumbnail image (8, 11, 17).
    static bool isExistThumnailPart(int type);
    // True for item 0 of the types whose item 0 is "wear nothing" (coat, whole-body clothes, both
    // accessory types, wing, bag, animal, noble and christmas clothes); the other types' item 0 is a
    // default item that is drawn (a plain top, shoes, eyes...).
    static bool isWearNothingItem(int type, int item);
    // True when the item is drawn with a skin layer behind its part image.
    static bool isHaveAttachedSkinSpr(int type, int item);

    // True inside the featured ranges of an edit or view type.
    static bool isFeaturedEditItem(int type, int item);
    static bool isFeaturedViewItem(int type, int item);

    // Item numbers in grid order: every ordinary item ascending, then every
    // featured item ascending. The view list of type 6 also puts its items
    // 30, 29, 28, 27 right after its first four. Empty for a type without items.
    static std::vector<int> getEditItemArraySort(int type);
    static std::vector<int> getViewItemArraySort(int type);

    // True when the palette must not offer the item: backgrounds 36 to 46
    // everywhere but in Korea (country index 1).
    static bool isHideViewItem(int type, int item, int countryIndex);
    // The palette's form: the country index that UserData decided at launch.
    static bool isHideViewItem(int type, int item);

    // The sticker kind (eStickerState) that a palette item becomes: the
    // character list gives characters, type 3 speech bubbles, items 0 to 3 and
    // 27 to 30 of type 6 name plates, everything else objects.
    static int getStickerStateByType(int type, int item);
};
