// A saved character placed on the canvas, with its own copy of the character's look.
#pragma once

#include "engine/base/Ref.h"
#include "view/StickerBase.h"

class CharacterBody;

// The body of save slot `num` at scale 0.8, its feet at the sticker's
// position; the touch rectangle is 250 x 550 centred 300 above the feet. When
// the canvas rebuilds a stored scene it gives the body the stored record
// without writing the slot, so the sticker keeps the look it was stored with
// whatever happens to the slot later.
class CharacterSticker : public StickerBase {
public:
    static engine::RefPtr<CharacterSticker> create(int type, int num);

    void typeInit() override;
    void generateSpr() override;

    virtual CharacterBody* getCharacterBody() { return characterBody; }
    virtual void setCharacterBody(CharacterBody* body) { characterBody = body; }

    CharacterSticker() = default;

private:
    CharacterBody* characterBody = nullptr;
};
