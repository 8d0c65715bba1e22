// The modal yes/no question: a dimmed screen, a question, an "O" and an "X" button, each with an optional
// callback.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// Callers, in this order: put the question into getNameLabel(), call
// renewNameLabelSize(), add the popup to its parent (as a rule at z 123123),
// then set the callbacks. Its own touch block keeps every touch from what lies
// under it; its buttons, added after the block, stay usable. Either button
// runs its callback (if set) and then removes the popup. Escape and the back key
// answer "X". A question given a leave callback (setLeaveFunc) can also be left
// unanswered: Escape, the back key, a tap beside the popup base or its close
// button in the base's corner run that callback instead and remove the popup.
// The buttons are tinted each frame, darker while pressed.
class YesNoConfirmPopUpUi : public engine::Node {
    friend struct engine::RefFactory;

public:
    using Callback = std::function<void()>;

    static constexpr engine::Color3B kYesColor{238, 120, 131};
    static constexpr engine::Color3B kYesPressedColor{166, 84, 91};
    static constexpr engine::Color3B kNoColor{86, 137, 196};
    static constexpr engine::Color3B kNoPressedColor{60, 96, 137};

    static engine::RefPtr<YesNoConfirmPopUpUi> create();

    virtual Callback getYesFunc() const { return yesFunc; }
    virtual void setYesFunc(Callback callback) { yesFunc = std::move(callback); }
    virtual Callback getNoFunc() const { return noFunc; }
    virtual void setNoFunc(Callback callback) { noFunc = std::move(callback); }
    // Makes the question one that can be left (see above); the close button appears with the first call.
    void setLeaveFunc(Callback callback);
    bool canLeave() const { return leaveBtn != nullptr; }
    // The pieces, owned by the popup as its children; setters only repoint the field.
    virtual engine::Sprite* getBlackBg() const { return blackBg; }
    virtual void setBlackBg(engine::Sprite* sprite) { blackBg = sprite; }
    virtual engine::Sprite* getBg() const { return bg; }
    virtual void setBg(engine::Sprite* sprite) { bg = sprite; }
    virtual engine::Label* getNameLabel() const { return nameLabel; }
    virtual void setNameLabel(engine::Label* label) { nameLabel = label; }
    virtual engine::Label* getNoLabel() const { return noLabel; }
    virtual void setNoLabel(engine::Label* label) { noLabel = label; }
    virtual engine::Label* getYesLabel() const { return yesLabel; }
    virtual void setYesLabel(engine::Label* label) { yesLabel = label; }

    engine::MenuItemImage* getYesBtn() const { return yesBtn; }
    engine::MenuItemImage* getNoBtn() const { return noBtn; }
    // The close button of a question that can be left (node name closeButton), else null.
    engine::MenuItemImage* getLeaveBtn() const { return leaveBtn; }

    // Inside the base's frame a question keeps this much room on each side.
    static constexpr float kTextMargin = 80;

    // Fits the question into the popup base, inside its frame: a label wider
    // than the base less both margins is scaled to exactly that width, any
    // other is shown at scale 1. Call it after each change of the text.
    void renewNameLabelSize();

    // What the buttons do: the callback if set, then the popup leaves its parent.
    void onYesBtn();
    void onNoBtn();
    void onLeaveBtn();

    // The pressed tints of the buttons.
    void update(float dt) override;

protected:
    YesNoConfirmPopUpUi();

private:
    void init();
    void generateButtons();
    void generateLeaveWays();
    void close(const Callback& callback);

    float visibleWidth = 0;
    float visibleHeight = 0;
    Callback yesFunc;
    Callback noFunc;
    Callback leaveFunc;
    engine::Sprite* blackBg = nullptr;
    engine::Sprite* bg = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* noLabel = nullptr;
    engine::Label* yesLabel = nullptr;
    engine::MenuItemImage* noBtn = nullptr;
    engine::MenuItemImage* yesBtn = nullptr;
    engine::MenuItemImage* leaveBtn = nullptr;
};
