// The common part of the stickers that carry a line of typed text: speech bubbles and name plates.
#pragma once

#include <string>

#include "app/Depths.h"
#include "view/StickerBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SpeechBubbleStrChangeUi;

// A picture (the item's frame at scale 2, the touch rectangle its size) with
// a label on it. `str` holds the placeholder until text is entered, and the
// stored scene keeps whatever `str` holds. A tap on the canvas opens text
// entry (startEnterStr): an overlay on the game scene with the keyboard; the
// sticker shows each accepted text live and stores the scene when entry ends.
class TextSticker : public StickerBase {
public:
    static constexpr int kStrChangeUiZOrder = depth::kTextEntry;

    void typeInit() override;
    void generateSpr() override;
    void typeGenerate() override { generateSpeechLabel(); }
    // renewStr(), then renewLabel().
    void renew() override;

    // The placeholder in the language now active.
    virtual std::string getPlaceholder() const = 0;
    // Longest text in bytes of UTF-8.
    virtual int getMaxStrCnt() const = 0;

    virtual void generateSpeechLabel() = 0;
    // The stored record's text; an empty one turns into the placeholder.
    virtual void renewStr();
    // Shows `str` with the kind's look for the placeholder and for typed text.
    virtual void renewLabel() = 0;
    // Opens entry: the field starts empty when `str` is the placeholder. The
    // overlay goes on the game scene at z 12313; without a game scene, nothing opens.
    virtual void startEnterStr();
    virtual void changeStrCallBack(const std::string& text);
    // Also stores the whole scene.
    virtual void endEnterStrCallBack(const std::string& text);
    // Entry left with Escape: the text it had before shows again; nothing was stored meanwhile.
    void cancelEnterStrCallBack(const std::string& before);

    virtual engine::Label* getSpeechLabel() { return speechLabel; }
    virtual void setSpeechLabel(engine::Label* label) { speechLabel = label; }
    // The overlay of the entry in progress (not owned: the game scene keeps it); null once entry ended.
    SpeechBubbleStrChangeUi* getStrChangeUi() const { return strChangeUi; }
    engine::Sprite* getSpr() const { return spr; }

    bool isPlaceholder() const { return str == getPlaceholder(); }

    // Of the picture's shown size, the part the text may take: the frame of a plate or a bubble stays clear.
    static constexpr float kTextRoomWidth = 0.85f;
    static constexpr float kTextRoomHeight = 0.7f;

protected:
    // The label at `fontSize`, or smaller where its text (at the label's scale) would run past the room
    // on the picture.
    void fitLabel(float fontSize);

    engine::Label* speechLabel = nullptr;
    engine::Sprite* spr = nullptr;
    SpeechBubbleStrChangeUi* strChangeUi = nullptr;
};
