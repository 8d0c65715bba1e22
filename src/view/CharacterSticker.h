// A saved character placed on the canvas, with its own copy of the character's look.
#pragma once

#include "engine/base/Ref.h"
#include "view/StickerBase.h"

class CharacterBody;

namespace engine {
class BakedNode;
}

// The body of save slot `num` at scale 0.8, its feet at the sticker's
// position; the touch rectangle is 250 x 550 centred 300 above the feet. When
// the canvas rebuilds a stored scene it gives the body the stored record
// without writing the slot, so the sticker keeps the look it was stored with
// whatever happens to the slot later.
//
// The body's layers come from many item sheets and overlap, so drawn one by
// one they cost a draw call each. The body sits in a baked node instead: it
// is drawn into a picture of its own whenever what it draws changes (its look
// is set once the canvas gives it the stored record) and shown as one quad
// from a shared atlas page, at the window's pixels per unit (about 1 MB for a
// dressed figure at one pixel per unit, 0.18 MB in a window at 0.42; scaled
// by 4 there, 2.8 MB). A
// scaled sticker bakes at its drawn size, rounded up to a quarter of its own,
// so it stays as sharp as an unscaled one and a gesture rebakes it only every
// quarter step; a capture from a smaller window draws its layers.
class CharacterSticker : public StickerBase {
public:
    static engine::RefPtr<CharacterSticker> create(int type, int num);

    void typeInit() override;
    void generateSpr() override;

    virtual CharacterBody* getCharacterBody() { return characterBody; }
    virtual void setCharacterBody(CharacterBody* body) { characterBody = body; }
    // The node the body is baked in (the body's parent).
    engine::BakedNode* getBodyBake() const { return bodyBake; }

    CharacterSticker() = default;

private:
    CharacterBody* characterBody = nullptr;
    engine::BakedNode* bodyBake = nullptr;
};
