// The family of name plates: a plate picture with a typed name, in four sizes that differ only in a few
// constants.
#pragma once

#include "engine/math/Vec2.h"
#include "view/TextSticker.h"

// The placeholder "랩네임을 입력해주세요!" is the same in every language; a name
// takes at most 30 bytes of UTF-8. The name is white at scale 1 and full
// opacity; the placeholder keeps the label as created (white, scale 1) on the
// big plates and is drawn black at scale 2 on the small ones. A new plate gets
// its placeholder look on its first frame (a once-callback keyed "asdzxc").
// A name or placeholder that would run past the plate at the size's font is
// drawn in the largest smaller font that keeps it inside (TextSticker::fitLabel).
class BrimlarkNamePlate : public TextSticker {
public:
    static constexpr const char* kPlaceholder = "랩네임을 입력해주세요!";
    static constexpr int kMaxStrCnt = 30;

    // What one size of plate changes.
    struct Look {
        float fontSize = 0;
        engine::Vec2 labelOffset;
        // The placeholder drawn black at scale 2 (the small plates); otherwise left as created.
        bool isSmallPlaceholder = false;
    };

    void typeInit() override;
    std::string getPlaceholder() const override { return kPlaceholder; }
    int getMaxStrCnt() const override { return kMaxStrCnt; }
    void generateSpeechLabel() override;
    void renewLabel() override;

    virtual Look getLook() const = 0;
};
