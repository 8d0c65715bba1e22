// The editor's part types and the sticker palette's list types, numbered as they are stored.
#pragma once

// Part types of a character; each is an editor category except PART_BODY and PART_HEAD.
enum eItemPartType : int {
    PART_SKINCOLOR = 0,
    PART_HAIR = 1,
    PART_EYE = 2,
    PART_EYEBROW = 3,
    PART_MOUSE = 4,
    PART_TOPCLOTHES = 5,
    PART_COAT = 6,
    PART_BOTCLOTHES = 7,
    PART_WHOLEBODYCLOTHES = 8,
    PART_SHOES = 9,
    PART_BLUSHER = 10,
    PART_ACCESSORY = 11,
    PART_WING = 12,
    PART_BAG = 13,
    PART_ANIMALCLOTHES = 14,
    PART_NOBLE = 15,
    PART_CHRISTMASCLOTHES = 16,
    PART_ACCESSORY_CORSALY = 17,
    PART_BODY = 18,
    PART_HEAD = 19,
    PART_TYPE_CNT = 20,
};

// Categories of the sticker palette.
enum eViewListType : int {
    VIEW_CHARSTICKER = 0,
    VIEW_BG = 1,
    VIEW_OBJSTICKER = 2,
    VIEW_SPEECHBUBBLE = 3,
    VIEW_PETSTICKER = 4,
    VIEW_CHRISTMASSTICKER = 5,
    VIEW_BRIMLARK = 6,
    VIEW_CORSALY = 7,
    VIEW_TYPE_CNT = 8,
};

// Kinds of sticker that a palette item becomes on the canvas.
enum eStickerState : int {
    STICKER_CHARACTER = 0,
    STICKER_OBJECT = 1,
    STICKER_SPEECHBUBBLE = 2,
    STICKER_BRIMLARK_NAME = 3,
    STICKER_BRIMLARK_NAME_MIDDLE = 4,
    STICKER_BRIMLARK_NAME_BIG = 5,
    STICKER_BRIMLARK_NAME_BIGBIG = 6,
};
