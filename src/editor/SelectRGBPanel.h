// The modal panel for a free hair colour: three sliders, a live sample, and O / X buttons.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class NumberControlGage;

// Placed at the centre of the screen; every position is relative to that
// centre. A touch block and a dark cover keep the screen below from reacting.
// Each frame the samples (the sprites handed in) take the sliders' colour and
// the value labels show the numbers. O runs the yes callback, then the panel
// goes; X only closes it. No sound is played.
class SelectRGBPanel : public engine::Node {
public:
    using Callback = std::function<void()>;

    static constexpr engine::Color3B kYesColor{238, 120, 131};
    static constexpr engine::Color3B kYesPressedColor{166, 84, 91};
    static constexpr engine::Color3B kNoColor{86, 137, 196};
    static constexpr engine::Color3B kNoPressedColor{60, 96, 137};

    // The panel shows `color` on its sliders; the samples become its children.
    static engine::RefPtr<SelectRGBPanel> create(engine::Color3B color,
                                                 const std::vector<engine::RefPtr<engine::Sprite>>& samples);

    virtual Callback getYesBtnCallBack() const { return yesBtnCallBack; }
    virtual void setYesBtnCallBack(Callback callback) { yesBtnCallBack = std::move(callback); }
    virtual Callback getnoBtnCallBack() const { return noBtnCallBack; }
    virtual void setnoBtnCallBack(Callback callback) { noBtnCallBack = std::move(callback); }
    // The colour the sliders show (as of the last frame or the last setSelectColor).
    virtual engine::Color3B getSelectColor() const { return selectColor; }
    // Moves the sliders to `color`.
    virtual void setSelectColor(engine::Color3B color);

    // The sliders R, G, B; the value labels; the sample sprites; the buttons.
    const std::vector<NumberControlGage*>& getGageVec() const { return gageVec; }
    const std::vector<engine::Label*>& getNameLabelVec() const { return nameLabelVec; }
    const std::vector<engine::Label*>& getNumLabelVec() const { return numLabelVec; }
    const std::vector<engine::Sprite*>& getSampleSprVec() const { return sampleSprVec; }
    engine::MenuItemImage* getYesBtn() const { return yesBtn; }
    engine::MenuItemImage* getNoBtn() const { return noBtn; }

    void onYesBtn();
    void onNoBtn();

    // Button tints, then the colour from the sliders onto the samples and labels.
    void update(float dt) override;

protected:
    SelectRGBPanel();

private:
    friend struct engine::RefFactory;

    void init(engine::Color3B color, const std::vector<engine::RefPtr<engine::Sprite>>& samples);
    void generateGages(engine::Color3B color);
    void generateButtons();
    void showSelectColor();

    float visibleWidth = 0;
    float visibleHeight = 0;
    engine::Color3B selectColor;
    std::vector<NumberControlGage*> gageVec;
    std::vector<engine::Label*> nameLabelVec;
    std::vector<engine::Label*> numLabelVec;
    std::vector<engine::Sprite*> sampleSprVec;
    engine::Sprite* sampleBoxSpr = nullptr;
    engine::MenuItemImage* yesBtn = nullptr;
    engine::MenuItemImage* noBtn = nullptr;
    Callback yesBtnCallBack;
    Callback noBtnCallBack;
};
