// A one-line text field that takes the platform keyboard: committed text, input-method composition,
// placeholder.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/TextInput.h"
#include "engine/ui/Label.h"

namespace engine {

// Attached to the keyboard (attachWithIME), the field receives the keyboard's input:
// committed text is appended (a commit that is not well-formed UTF-8 is refused whole), the text an input
// method is still composing (Korean syllables being built, Japanese before conversion) is shown after it but
// is not part of the text until committed, BackSpace erases the last whole character, and Return or Escape
// closes the keyboard. Opening and closing the keyboard notify the keyboard delegates (KeyboardDelegate). One
// field holds the keyboard at a time: a field that attaches takes it over from another, with the keyboard
// staying open. A field that leaves the running tree closes the keyboard it holds.
//
// The field shows its text (or, when empty, the placeholder in the placeholder
// colour) in its font, aligned in its box. The box is the content size; a box of
// 0 x 0 follows the shown text. Text wider than the box shows its end and is cut at
// the box. The field can be hidden and still receive input. The anchor defaults to
// the centre, and the field's opacity and colour cascade to the text.
class TextField : public Node {
public:
    // Called after the keyboard changed the text (not after setString), with the new text.
    using ChangeCallback = std::function<void(const std::string& text)>;
    // Asked before the keyboard changes the text, with the text it would become;
    // false refuses the change (a commit or an erasure) and the text stays.
    using InputFilter = std::function<bool(const std::string& proposed)>;

    // True when `text` is well-formed UTF-8 (no stray, truncated or overlong sequence).
    static bool isValidUtf8(const std::string& text);

    // Centred text in a box that follows it; setContentSize() fixes the box.
    static RefPtr<TextField> create(const std::string& placeholder, const std::string& fontFile,
                                    float fontSize);

    // The committed text, without any composition in progress.
    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    // What the input method is composing, shown after the text; empty when nothing is.
    const std::string& getComposition() const { return composition_; }

    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    void setTextColor(Color3B color);
    void setPlaceholderColor(Color3B color);

    const std::string& getFontFile() const { return label_->getFontFile(); }
    void setFontFile(const std::string& fontFile);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontSize(float size);
    TextHAlignment getAlignment() const { return alignment_; }
    void setAlignment(TextHAlignment alignment);

    // The box; 0 x 0 follows the shown text.
    Size getBoxSize() const { return box_; }
    void setContentSize(Size size) override;

    // Opens the keyboard for this field (notifying will-show unless another field
    // held it). True once attached, also when it already was; false before the director (which
    // owns the keyboard) exists.
    bool attachWithIME();
    // Closes the keyboard (notifying will-hide). False when the field was not attached.
    bool detachWithIME();
    bool isAttachedWithIME() const { return attached_; }

    void setOnChange(ChangeCallback callback) { onChange_ = std::move(callback); }
    void setInputFilter(InputFilter filter) { filter_ = std::move(filter); }

    // The label that shows the text or the placeholder.
    Label* getLabel() const { return label_.get(); }

    // "text": the committed text.
    void describe(Properties& properties) const override;

    TextField();

protected:
    ~TextField() override;
    void onExit() override;

private:
    void insertText(const std::string& utf8);
    void showComposition(const std::string& utf8);
    void handleKey(TextKey key);
    void change(const std::string& proposed);
    // Lets the keyboard go: the handler and the composition; `closeInput` stops text input too.
    void releaseKeyboard(bool closeInput);
    void refreshLabel();

    RefPtr<Label> label_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Color3B textColor_ = Color3B::white();
    Color3B placeholderColor_{166, 166, 166};
    TextHAlignment alignment_ = TextHAlignment::Center;
    Size box_;
    bool attached_ = false;
    ChangeCallback onChange_;
    InputFilter filter_;
};

}  // namespace engine
