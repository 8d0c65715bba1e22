// Walks the item sheets in loading order: part sheets and thumbnails per type, then stickers.
#include "catalogue/LoadImage.h"

#include <vector>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// Builds the names of the item sheets' frame-list files and hands them one by one to a callback.
// The order is fixed in one place, the loadImages() overload that takes the callback. The direct
// load and the background preload both go through it, so they cover the same files; one adds each
// file to the frame cache at once, the other gathers the names and passes them on as one batch.
// Progress is not stored here but asked of the cache.
struct StickerSheets {
    const char* base;
    int count;
};

// The counts are not checked against the disk: 2 stands for the files ending in "-0.plist" and
// "-1.plist", and a further sheet is left out until its count is raised.
constexpr StickerSheets kStickerSheets[] = {
    {"texture/sticker/objsticker/objsticker", 2},
    {"texture/sticker/speechbubble/speechbubble", 1},
    {"texture/sticker/petsticker/petsticker", 1},
    {"texture/sticker/christmassticker/christmassticker", 1},
    {"texture/sticker/brimlark/brimlark", 1},
    {"texture/sticker/corsaly/corsaly", 1},
    // The palette's background thumbnails.
    {"texture/bg/bgthumb/bgthumb", 1},
};

// dir + keyword + fileStart + keyword, as in "texture/character/" "hair" "/" "hair".
std::string sheetBase(const char* dir, const std::string& keyword, const char* fileStart) {
    // For thumbnails the parts join as "texture/character/thumnail/accessory/thm_accessory".
    std::string base = dir;
    base += keyword;
    base += fileStart;
    base += keyword;
    return base;
}

}  // namespace

void LoadImage::loadImages() {
    loadImages(
        [](const std::string& file) { engine::SpriteFrameCache::instance().addSpriteFramesWithFile(file); });
}

void LoadImage::preloadImages() {
    std::vector<std::string> lists;
    // Capturing the local list by reference works because the callback runs only before this call
    // returns.
    loadImages([&lists](const std::string& file) { lists.push_back(file); });
    engine::SpriteFrameCache::instance().preloadSpriteFramesWithFiles(lists);
}

bool LoadImage::isPreloadDone() { return !engine::SpriteFrameCache::instance().isPreloading(); }

int LoadImage::preloadedCount() { return engine::SpriteFrameCache::instance().preloadProgress().finished; }

int LoadImage::preloadTotal() { return engine::SpriteFrameCache::instance().preloadProgress().total; }

void LoadImage::loadImages(const AddFrameList& addFrameList) {
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        const std::string keyword = ResourceChannelUtil::transTypeToString(type);
        loadForCountImageFile(sheetBase("texture/character/", keyword, "/"), getCharacterPackerCnt(type),
                              addFrameList);
        if (ItemStatics::isExistThumnailPart(type)) {
            loadForCountImageFile(sheetBase("texture/character/thumnail/", keyword, "/thm_"),
                                  getCharacterThumnailPackerCnt(type), addFrameList);
        }
    }
    for (const StickerSheets& sheets : kStickerSheets) {
        loadForCountImageFile(sheets.base, sheets.count, addFrameList);
    }
}

void LoadImage::loadForCountImageFile(const std::string& base, int count, const AddFrameList& addFrameList) {
    // A count of 0 adds nothing.
    for (int i = 0; i < count; ++i) addFrameList(base + "-" + std::to_string(i) + ".plist");
}

// A new part sheet for a type is loaded only once its number here goes up.
int LoadImage::getCharacterPackerCnt(int type) {
    switch (type) {
        case PART_HAIR:
            return 8;
        case PART_COAT:
            return 7;
        case PART_WHOLEBODYCLOTHES:
            return 5;
        case PART_WING:
            return 3;
        case PART_CHRISTMASCLOTHES:
            return 2;
        default:
            return 1;
    }
}

int LoadImage::getCharacterThumnailPackerCnt(int /*type*/) { return 1; }
