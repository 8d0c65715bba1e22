// The character part types as the generator needs them: keywords, item counts, sheet counts,
// which items carry a skin layer, which are featured, and where each type sits on the character.
#pragma once

#include <string>

namespace assetgen::character {

enum PartType {
    kSkinColor = 0,
    kHair = 1,
    kEye = 2,
    kEyebrow = 3,
    kMouth = 4,
    kTop = 5,
    kCoat = 6,
    kBottom = 7,
    kWholeBody = 8,
    kShoes = 9,
    kBlusher = 10,
    kAccessory = 11,
    kWing = 12,
    kBag = 13,
    kAnimal = 14,
    kNoble = 15,
    kChristmas = 16,
    kCorsaly = 17,
    kBody = 18,
    kHead = 19,
};
inline constexpr int kPartTypeCount = 20;

struct Placement {
    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    int depth = 23;
};

const char* keyword(int type);
int maxCount(int type);
int sheetCount(int type);
bool hasThumbnails(int type);
bool hasSkinLayer(int type, int item);
bool isFeatured(int type, int item);
// For these types item 0 means that nothing of the type is worn (its frame is empty).
bool itemZeroIsNothing(int type);
Placement placement(int type);

// "hair_12.png", "coat_5_skin.png", "thm_accessory_3.png"
std::string partFrameName(int type, int item);
std::string skinFrameName(int type, int item);
std::string thumbnailFrameName(int type, int item);

}  // namespace assetgen::character
