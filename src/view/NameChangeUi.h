// The name entry overlay: a dimmed screen with a one-line text field on the keyboard, a title and an OK
// button.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/KeyboardDelegate.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
class TextField;
}  // namespace engine
class TextEntryField;

// The field (a framed box with a blinking caret, TextEntryField) starts with
// the current name. Every accepted change is reported at once to the change
// callback; a keystroke that would make the name longer than 39 bytes of
// UTF-8 is refused whole, with a shake of the field and a click. OK, Return or the
// keyboard closing ends the entry: the end callback gets the name once and the
// overlay removes itself on the next frame.
class NameChangeUi : public engine::Node, public engine::KeyboardDelegate {
public:
    using StrCallFunc = std::function<void(const std::string& text)>;

    static constexpr size_t kMaxNameBytes = 39;

    static engine::RefPtr<NameChangeUi> create(const std::string& startStr, StrCallFunc changeFunc,
                                               StrCallFunc endFunc);

    virtual void init(const std::string& startStr, StrCallFunc changeFunc, StrCallFunc endFunc);
    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;
    virtual std::string getStartStr() const { return startStr; }
    virtual void setStartStr(const std::string& text) { startStr = text; }
    virtual engine::MenuItemImage* getOkBtn() const { return okBtn; }
    virtual void setOkBtn(engine::MenuItemImage* button) { okBtn = button; }

    // Hands the name to the end callback (once) and lets the overlay go.
    void end();
    // Escape and the back key: the name goes back to the one the entry started with, then end().
    void cancel();

    engine::TextField* getTextField() const { return textField; }
    TextEntryField* getEntryField() const { return entryField; }
    const std::string& getNowStr() const { return nowStr; }

    // Takes the field's text into the name; tints the OK button while pressed.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    NameChangeUi();

    // The field takes the keyboard once the overlay is on screen, so the input method knows where it is.
    void onEnter() override;

private:
    void generateOkBtn();

    float visibleWidth = 0;
    float visibleHeight = 0;
    std::string startStr;
    std::string nowStr;
    StrCallFunc changeStrCallFunc;
    StrCallFunc endStrCallFunc;
    engine::TextField* textField = nullptr;
    TextEntryField* entryField = nullptr;
    engine::Sprite* blackBg = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::MenuItemImage* okBtn = nullptr;
    bool isEnterStr = false;
    bool isEnded = false;
};
