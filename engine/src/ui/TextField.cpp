// Text fields: the keyboard's text, composition and keys applied to one line, shown through a label.
#include "engine/ui/TextField.h"

#include "Utf8.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/KeyboardDelegate.h"

namespace engine {
namespace {

// The desktop keyboard covers nothing: a zero-height strip along the bottom of the screen.
KeyboardInfo keyboardInfo() {
    const Rect strip(0, 0, visibleSize().width, 0);
    return {strip, strip};
}

}  // namespace

TextField::TextField() : label_(Label::create()) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    addChild(label_);
}

TextField::~TextField() {
    // The input handlers hold a raw pointer to this field, so they must be cleared before it is
    // gone. Delegates are not told here, unlike in detachWithIME().
    if (attached_) releaseKeyboard(true);
}

RefPtr<TextField> TextField::create(const std::string& placeholder, const std::string& fontFile,
                                    float fontSize) {
    RefPtr<TextField> field = makeRef<TextField>();
    field->placeholder_ = placeholder;
    field->label_->setFontSize(fontSize);
    field->label_->setFontFile(fontFile);
    field->refreshLabel();
    return field;
}

// Text set from code skips both the filter and the change callback; those apply to typed input
// only. A composition in progress stays shown after the new text.
void TextField::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    refreshLabel();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refreshLabel();
}

void TextField::setTextColor(Color3B color) {
    textColor_ = color;
    refreshLabel();
}

void TextField::setPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    refreshLabel();
}

void TextField::setFontFile(const std::string& fontFile) {
    label_->setFontFile(fontFile);
    refreshLabel();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    refreshLabel();
}

void TextField::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    refreshLabel();
}

void TextField::setContentSize(Size size) {
    box_ = size;
    // Only a box with both sides positive is fixed and clips; otherwise the field takes its
    // label's size in refreshLabel().
    setClippingToBounds(size.width > 0 && size.height > 0);
    refreshLabel();
}

bool TextField::attachWithIME() {
    if (attached_) return true;
    Keyboard* keyboard = Keyboard::current();
    if (!keyboard) return false;
    TextField* previous = keyboard->holder();
    if (previous) {
        // The keyboard passes from field to field without closing: input is not stopped, and
        // delegates hear neither a hide nor a show. The old field is redrawn because its
        // composition was dropped.
        previous->releaseKeyboard(false);
        previous->refreshLabel();
    }
    attached_ = true;
    keyboard->setHolder(this);

    // A callback may close the keyboard and so release the field: it stays alive until the callback returns.
    TextInputHandler handler;
    handler.onText = [this](const std::string& utf8) {
        RefPtr<TextField> keep(this);
        insertText(utf8);
    };
    handler.onComposition = [this](const std::string& utf8, int) {
        RefPtr<TextField> keep(this);
        showComposition(utf8);
    };
    handler.onKey = [this](TextKey key) {
        RefPtr<TextField> keep(this);
        handleKey(key);
    };
    TextInput::setHandler(this, std::move(handler));
    TextInput::start(getWorldBoundingBox());
    if (!previous) KeyboardDelegate::notifyWillShow(keyboardInfo());
    return true;
}

bool TextField::detachWithIME() {
    // Makes a repeated call harmless: onExit() calls this whether or not the field holds the
    // keyboard, and delegates must hear of one hide only once.
    if (!attached_) return false;
    releaseKeyboard(true);
    refreshLabel();
    // Last: a delegate may remove this field.
    KeyboardDelegate::notifyWillHide(keyboardInfo());
    return true;
}

// Shared by detaching, takeover by another field and destruction. It drops the unfinished
// composition but does not redraw, so a caller whose field lives on calls refreshLabel()
// afterwards.
void TextField::releaseKeyboard(bool closeInput) {
    attached_ = false;
    composition_.clear();
    Keyboard* keyboard = Keyboard::current();
    if (keyboard && keyboard->holder() == this) keyboard->setHolder(nullptr);
    TextInput::clearHandler(this);
    if (closeInput) TextInput::stop();
}

void TextField::onExit() {
    detachWithIME();
    Node::onExit();
}

bool TextField::isValidUtf8(const std::string& text) { return utf8::isValid(text); }

void TextField::insertText(const std::string& utf8) {
    // Committing ends the composition: the committed text replaces what was shown of it.
    composition_.clear();
    if (!utf8::isValid(utf8)) {
        // Invalid bytes are dropped, but the composition was just cleared, so the label still has
        // to be redrawn.
        refreshLabel();
        return;
    }
    change(text_ + utf8);
}

// A composition is only displayed: it stays out of `text_`, and neither the filter nor the change
// callback sees it until insertText() commits it.
void TextField::showComposition(const std::string& utf8) {
    composition_ = utf8;
    refreshLabel();
}

void TextField::handleKey(TextKey key) {
    switch (key) {
        case TextKey::BackSpace:
            // While composing, BackSpace belongs to the input method's own text.
            if (!composition_.empty() || text_.empty()) return;
            // Cuts a whole character, not a byte: "aé" is three bytes with é starting at 1, so "a"
            // is left. The filter may refuse a deletion too.
            change(text_.substr(0, utf8::lastCharacterStart(text_)));
            return;
        case TextKey::Return:
        case TextKey::Escape:
            detachWithIME();
            return;
    }
}

// The filter judges the whole resulting text, not just the typed part. On refusal `text_` stays,
// but the label is redrawn because insertText() may have cleared a composition.
void TextField::change(const std::string& proposed) {
    if (filter_ && !filter_(proposed)) {
        refreshLabel();
        return;
    }
    text_ = proposed;
    refreshLabel();
    // Runs last, when text and label already agree, as the callback may close the keyboard.
    if (onChange_) onChange_(text_);
}

void TextField::refreshLabel() {
    const bool showPlaceholder = text_.empty() && composition_.empty();
    label_->setString(showPlaceholder ? placeholder_ : text_ + composition_);
    label_->setTextColor(showPlaceholder ? placeholderColor_ : textColor_);

    // Read after the string is set, since the size depends on it.
    const Size shown = label_->getContentSize();
    if (box_.width <= 0 || box_.height <= 0) {
        // Node's version is named on purpose: the field's own setContentSize() would store this
        // size in `box_`, fixing the field at it, and would call back into this method.
        Node::setContentSize(shown);
        label_->setPosition(shown.width / 2, shown.height / 2);
        return;
    }
    Node::setContentSize(box_);
    // Text wider than the box keeps its end in view, where typing happens.
    const TextHAlignment placed = shown.width > box_.width ? TextHAlignment::Right : alignment_;
    // The factor serves as both anchor and place in the box. In a box 200 wide, a label 260 wide
    // gets factor 1: its right edge lies at 200 and its left at -60, where clipping hides the
    // start.
    const float factor = placed == TextHAlignment::Left ? 0 : placed == TextHAlignment::Center ? 0.5f : 1;
    label_->setAnchorPoint({factor, 0.5f});
    label_->setPosition(box_.width * factor, box_.height / 2);
}

// Reports committed text only, leaving out composition and placeholder.
void TextField::describe(Properties& properties) const { properties.emplace_back("text", text_); }

}  // namespace engine
