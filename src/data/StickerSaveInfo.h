// One stored sticker of the composed scene: what it is, where it is, its text and its own character.
#pragma once

#include <cstdint>
#include <string>

#include "character/CharacterBodyInfo.h"
#include "data/StickerTransform.h"
#include "engine/math/Vec2.h"

class StickerBase;

// A value record owned by ViewDataManager. `sticker` points at the live
// sticker on the canvas (not owned); it is null from loading until the canvas
// binds the record, and a record that is not bound keeps its own values.
struct StickerSaveInfo {
    // The view part type (eViewListType; 0 = character).
    int32_t type = 0;
    // The item number, or the save slot for a character.
    int32_t num = 0;
    // In the canvas's coordinates.
    engine::Vec2 position;
    // The character's own record; meaningful only for type 0.
    CharacterBodyInfo bodyInfo;
    // UTF-8; empty for characters and objects, the typed text or the placeholder for text stickers.
    std::string str;
    // Size, angle and mirror; untransformed for a record stored without them.
    StickerTransform transform;
    StickerBase* sticker = nullptr;

    // True when (type, num) names a sticker that can be drawn: a character of
    // save slot 0 to 100, or an item inside the count of a sticker type (every
    // view type but the character list and the backgrounds).
    static bool isKnownSticker(int type, int num);
};
