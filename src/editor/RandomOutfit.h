// Outfits drawn at random the way a person would dress a character, for the editor's random button.
#pragma once

#include "character/CharacterBodyInfo.h"

// Every category gets one item or none: a face (hair, eyes, eyebrows, mouth,
// blusher) always; either a whole-body outfit (now and then a noble or a
// christmas one) or a top and a bottom, maybe with a coat or animal clothes;
// shoes always; accessories, a second accessory, a bag and wings sometimes,
// with no extra accessories. The hair colour is a preset, or now and then a
// free colour near one; the skin colour and a free colour not drawn are kept.
// No item is drawn that another drawn item would hide on the character. Draws
// come from the shared random generator, so a seeded run repeats its outfits.
class RandomOutfit {
public:
    // Shares of draws, in percent.
    static constexpr int kChristmasShare = 6;
    static constexpr int kNobleShare = 8;
    static constexpr int kWholeBodyShare = 36;  // the rest: a top and a bottom
    static constexpr int kCoatShare = 30;       // of tops and bottoms
    static constexpr int kAnimalShare = 10;     // of tops and bottoms without a coat
    static constexpr int kAccessoryShare = 35;
    static constexpr int kCorsalyShare = 12;
    static constexpr int kBagShare = 20;
    static constexpr int kWingShare = 12;
    static constexpr int kFreeHairColorShare = 25;
    // A free hair colour lies within this distance of a preset on each channel.
    static constexpr int kFreeHairColorReach = 24;

    RandomOutfit() = delete;

    // An outfit for a character now wearing `current`; never the same outfit as `current`.
    static CharacterBodyInfo draw(const CharacterBodyInfo& current);
};
