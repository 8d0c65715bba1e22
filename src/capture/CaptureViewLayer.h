// The capture screen over the composed scene: frame shape, screenshot, share, close and the two hashtag
// pages.
#pragma once

#include <functional>
#include <utility>

#include "app/Depths.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// Everything under it is touch-blocked while it is open. The frame shape
// (0 the centred square, 1 the full screen) is stored under
// kCaptureTypeKey at each toggle. The layer stays open through captures and
// shares; only the close button removes it, after running the clean callback.
class CaptureViewLayer : public engine::Node {
    friend struct engine::RefFactory;

public:
    using CleanCallback = std::function<void()>;

    static constexpr const char* kCaptureTypeKey = "selectedcapturetype";
    static constexpr int kRatePopupZOrder = depth::kPopup;

    static engine::RefPtr<CaptureViewLayer> create();

    virtual void setCleanCallFunc(CleanCallback callback) { cleanCallFunc = std::move(callback); }
    virtual CleanCallback getCleanCallFunc() const { return cleanCallFunc; }

    int getCaptureType() const { return captureType; }
    engine::Sprite* getUpperMask() const { return upperMask; }
    engine::Sprite* getLowerMask() const { return lowerMask; }
    engine::Label* getHashTagLabel() const { return hashTagLabel; }
    engine::MenuItemImage* getFrameBtn() const { return frameBtn; }

    // The masks and the toggle's pictures follow the capture type.
    void renewCaptureType();

    // What the buttons do, each after the click sound.
    void onChangeFrameBtn();
    // Captures for the gallery; once the picture is written it counts and may ask for a rating.
    void onCaptureBtn();
    void onShareBtn();
    void onCloseBtn();
    void onInstaBtn();
    void onTwitterBtn();

protected:
    CaptureViewLayer();

private:
    void init();
    void generateMask();
    void generateBtns();
    void generateLabel();
    // A written screenshot: the count goes up and is stored, then the rate question may come.
    void countScreenshot();
    // After the count of a screenshot: the rate question, when its rules say so.
    void checkRateUs();
    void showRatePopup();

    float visibleWidth = 0;
    float visibleHeight = 0;
    CleanCallback cleanCallFunc;
    int captureType = 0;
    engine::Sprite* upperMask = nullptr;
    engine::Sprite* lowerMask = nullptr;
    engine::MenuItemImage* frameBtn = nullptr;
    engine::Label* hashTagLabel = nullptr;
};
