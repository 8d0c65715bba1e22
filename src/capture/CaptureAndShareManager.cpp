// The steps of a capture: a render texture over the chosen frame, the world layer drawn into it, the file
// written in the background, then the gallery or share call and the flash.
#include "capture/CaptureAndShareManager.h"

#include "bridge/AnalyticsCommunicator.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "engine/action/Fade.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "ui/SoundManager.h"

namespace {

constexpr float kFlashInSeconds = 0.05f;
constexpr float kFlashOutSeconds = 0.1f;
// The flash picture is 4 x 4 pixels: a quarter of the screen size in scale covers it.
constexpr float kFlashScale = 0.25f;

constexpr const char* kEventCategory = "Game Data";
constexpr const char* kEventAction = "Complete";

}  // namespace

CaptureAndShareManager::CaptureAndShareManager() = default;

CaptureAndShareManager::~CaptureAndShareManager() = default;

void CaptureAndShareManager::captureRectRatio(engine::Node* node, int type, bool save, bool share) {
    if (!node || !target) {
        engine::logf(engine::LogLevel::Error, "CAPTURE", "capture of type %d without a %s", type,
                     node ? "target" : "node");
        return;
    }
    isSave = save;
    isShare = share;
    const engine::Size frame =
        type == 1 ? engine::Size(visibleWidth, visibleHeight) : engine::Size(visibleWidth, visibleWidth);
    const engine::Vec2 origin(0, visibleHeight * 0.5f - frame.height * 0.5f);
    generateRenderTexture(frame, origin);
    capture(node);
    // The pending save keeps the texture alive until its pixels are read.
    renderTexture->removeFromParent();
    renderTexture.reset();
}

void CaptureAndShareManager::generateRenderTexture(engine::Size size, engine::Vec2 origin) {
    renderTexture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    renderTexture->setViewportOrigin(origin);
    renderTexture->setVisible(false);
    target->addChild(renderTexture);
}

void CaptureAndShareManager::capture(engine::Node* node) {
    if (renderTexture->begin()) {
        renderTexture->drawNode(*node);
        renderTexture->end();
    }
    // A completion that finds this manager gone or its world layer no longer running does nothing: the
    // game scene it was taken for has ended.
    std::weak_ptr<bool> manager = alive;
    engine::RefPtr<engine::Node> world(target);
    renderTexture->saveToFile(kFileName, [this, manager, world](bool ok, const std::string& path) {
        if (manager.expired() || target != world.get() || !world->isRunning()) return;
        captureCallBack(ok, path);
    });
}

void CaptureAndShareManager::captureCallBack(bool ok, const std::string& path) {
    if (!ok) return;
    if (isSave) {
        CaptureAndShareCommunicator::captureSaveGallery(path.c_str());
        AnalyticsCommunicator::callAnalyticsEvent(kEventCategory, kEventAction, "Capture Save");
    } else if (isShare) {
        CaptureAndShareCommunicator::captureShare(path.c_str());
        AnalyticsCommunicator::callAnalyticsEvent(kEventCategory, kEventAction, "Capture Share");
    }
    captureEffect();
    isSave = false;
    isShare = false;
}

void CaptureAndShareManager::captureEffect() {
    engine::Node* parent = target->getParent() ? target->getParent() : target;
    engine::Sprite* flash = parent->addChild(engine::Sprite::create(kFlashImage), kFlashZOrder);
    flash->setScale(visibleWidth * kFlashScale, visibleHeight * kFlashScale);
    flash->setPosition(visibleWidth / 2, visibleHeight / 2);
    flash->setColor({255, 255, 255});
    flash->setOpacity(0);
    flash->runAction(engine::Sequence::create(engine::FadeIn::create(kFlashInSeconds),
                                              engine::FadeOut::create(kFlashOutSeconds),
                                              engine::RemoveSelf::create()));
    SoundManager::effectSound(kFlashSound, false);
}
