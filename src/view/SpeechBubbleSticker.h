// A speech bubble: the bubble picture with a line of typed text on it.
#pragma once

#include "engine/base/Ref.h"
#include "view/TextSticker.h"

// The placeholder is text 3 of the text table in the language now active
// ("Enter Text", "텍스트를 입력", "テキストを入力"); the text takes at most 15
// bytes of UTF-8. The label (country font, 60, black) sits on the bubble's
// centre and shows the placeholder at half opacity once renewLabel() ran, any
// other text at full opacity; a new bubble's label starts at full opacity.
class SpeechBubbleSticker : public TextSticker {
public:
    static constexpr int kMaxStrCnt = 15;
    static constexpr int kPlaceholderTextId = 3;
    static constexpr uint8_t kPlaceholderOpacity = 127;

    static engine::RefPtr<SpeechBubbleSticker> create(int type, int num);

    std::string getPlaceholder() const override;
    int getMaxStrCnt() const override { return kMaxStrCnt; }
    void generateSpeechLabel() override;
    void renewLabel() override;

    SpeechBubbleSticker() = default;
};
