// The text-entry overlay of the text stickers: a framed field on the keyboard, an OK button, and the board
// and top guide strip dimmed.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/KeyboardDelegate.h"

namespace engine {
class MenuItemImage;
class TextField;
}  // namespace engine
class TextEntryField;

// Opening attaches the field (a framed box with a blinking caret,
// TextEntryField) to the keyboard; the sticker hears each accepted text
// through the change callback and the final text once through the end
// callback, when OK is tapped or the keyboard closes (Return). A text longer
// than maxStrCnt bytes of UTF-8 is refused whole, so a limit never cuts a
// character in two, and the refusal shakes the field with a click; what an
// input method is still composing does not count until it is committed, and
// the sticker shows it after the accepted text while it is composed. A touch
// block under the overlay takes every touch that misses its button. The
// overlay removes itself on the next frame after entry ends, once (the
// removal is keyed "removeself").
class SpeechBubbleStrChangeUi : public engine::Node, public engine::KeyboardDelegate {
public:
    using StrCallback = std::function<void(const std::string&)>;

    static constexpr int kTextFieldZOrder = 11;
    static constexpr int kMenuZOrder = 10;
    static constexpr int kOkLabelZOrder = 11;

    // Null if init() fails (it does not).
    static engine::RefPtr<SpeechBubbleStrChangeUi> create(const std::string& startStr, StrCallback changeFunc,
                                                          StrCallback endFunc, int maxStrCnt);

    virtual bool init(const std::string& startStr, StrCallback changeFunc, StrCallback endFunc,
                      int maxStrCnt);
    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;

    virtual std::string getStartStr() { return startStr; }
    virtual void setStartStr(const std::string& text) { startStr = text; }
    virtual engine::TextField* getTextField() { return textField; }
    virtual void setTextField(engine::TextField* field) { textField = field; }
    virtual std::string getNowStr() { return nowStr; }
    virtual void setNowStr(const std::string& text) { nowStr = text; }
    virtual engine::MenuItemImage* getOkBtn() { return okBtn; }
    virtual void setOkBtn(engine::MenuItemImage* button) { okBtn = button; }
    virtual int getMaxStrCnt() { return maxStrCnt; }
    virtual void setMaxStrCnt(int count) { maxStrCnt = count; }

    // Per frame while entry runs: takes the field's text (or puts the last
    // accepted one back), tells the sticker, tints the held OK button.
    void update(float dt) override;
    // Ends entry: closes the keyboard, hands the text to the end callback
    // (once) and schedules the removal.
    void end();
    // Escape and the back key: entry ends without a text; the cancel callback (when set) runs instead
    // of the end callback, so the sticker can show what it had before.
    void cancel();
    void setCancelFunc(std::function<void()> callback) { cancelFunc = std::move(callback); }

    bool getIsEnterStr() const { return isEnterStr; }
    TextEntryField* getEntryField() const { return entryField; }

    SpeechBubbleStrChangeUi();

private:
    void generateTextField();
    void generateOkBtn();
    void onOkBtn();
    // nowStr = the field's text if it fits, else the field gets nowStr back.
    void takeFieldStr();
    // Whether `text` may replace the field's text: at most maxStrCnt bytes.
    bool fits(const std::string& text) const;

    float visibleWidth = 0;
    float visibleHeight = 0;
    std::string startStr;
    StrCallback changeStrCallFunc;
    StrCallback endStrCallFunc;
    std::function<void()> cancelFunc;
    engine::TextField* textField = nullptr;
    TextEntryField* entryField = nullptr;
    std::string nowStr;
    engine::MenuItemImage* okBtn = nullptr;
    int maxStrCnt = 0;
    bool isEnterStr = false;
    bool isEnded = false;
    // What the sticker shows now: the accepted text and any composition after it.
    std::string shownStr;
};
