// The visible field of the text entry overlays: a framed box with the typed text and a blinking caret.
#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class TextField;
}  // namespace engine

// The node's position is the centre of the box. The field's text is black on
// white inside a pink frame; the caret stands at the insertion point, after
// the text and any composition in progress (the field only ever appends and
// erases at the end), and blinks while the text stays the same. refuse()
// shakes the text sideways and plays the click, so that a keystroke the limit
// turns away is seen and heard.
class TextEntryField : public engine::Node {
public:
    static constexpr float kCaretBlinkSeconds = 0.5f;
    static constexpr float kShakeSeconds = 0.24f;
    static constexpr float kShakeDistance = 14;

    static engine::RefPtr<TextEntryField> create(const std::string& fontFile, float fontSize,
                                                 engine::Size box);

    engine::TextField* getTextField() const { return textField; }
    engine::Sprite* getCaret() const { return caret; }
    engine::Sprite* getFrame() const { return frame; }

    // A keystroke was turned away: a short shake of the text and the click sound.
    void refuse();

    // Keeps the caret at the end of the shown text and blinks it.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    TextEntryField() = default;

private:
    void init(const std::string& fontFile, float fontSize, engine::Size box);
    void placeCaret();

    engine::Size boxSize;
    engine::TextField* textField = nullptr;
    engine::Sprite* frame = nullptr;
    engine::Sprite* caret = nullptr;
    // What the field showed when the caret last moved, and how long ago that was.
    std::string shownText;
    float sinceChange = 0;
};
