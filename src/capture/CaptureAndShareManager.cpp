// The steps of a capture: a render texture over the chosen frame, the world layer drawn into it, the file
// written in the background, then the gallery or share call and the flash.
#include "capture/CaptureAndShareManager.h"

#include <algorithm>

#include "bridge/AnalyticsCommunicator.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "engine/action/Fade.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/BandedCapture.h"
#include "engine/scene/Sprite.h"
#include "locale/NoticeText.h"
#include "ui/NoticeLabel.h"
#include "ui/SoundManager.h"
#include "view/ViewSpace.h"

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

engine::Rect CaptureAndShareManager::frameRect(int type, engine::Size visible) {
    if (type == 1) return {0, 0, visible.width, visible.height};
    // On a screen too short for the square above the palette, the square keeps its size and ends at the top.
    const float bottom = std::min(ViewSpace::kBoardHeight + ViewSpace::kTabStripHeight,
                                  std::max(0.0f, visible.height - visible.width));
    return {0, bottom, visible.width, visible.width};
}

void CaptureAndShareManager::captureRectRatio(engine::Node* node, int type, bool save, bool share,
                                              std::function<void()> onWritten) {
    if (!node || !target) {
        engine::logf(engine::LogLevel::Error, "CAPTURE", "capture of type %d without a %s", type,
                     node ? "target" : "node");
        return;
    }
    isSave = save;
    isShare = share;
    writtenCallFunc = std::move(onWritten);
    const engine::Rect frame = frameRect(type, {visibleWidth, visibleHeight});
    generateRenderTexture(frame.size, frame.origin);
    capture(node);
}

void CaptureAndShareManager::generateRenderTexture(engine::Size size, engine::Vec2 origin) {
    captureArea = {origin, size};
}

void CaptureAndShareManager::capture(engine::Node* node) {
    // A completion that finds this manager gone or its world layer no longer running does nothing: the
    // game scene it was taken for has ended.
    std::weak_ptr<bool> manager = alive;
    engine::RefPtr<engine::Node> world(target);
    std::function<void()> onWritten = std::move(writtenCallFunc);
    writtenCallFunc = nullptr;
    const bool started = engine::BandedCapture::saveToFile(
        *node, captureArea, kFileName, [this, manager, world, onWritten](bool ok, const std::string& path) {
            if (manager.expired() || target != world.get() || !world->isRunning()) return;
            captureCallBack(ok, path);
            if (ok && onWritten) onWritten();
        });
    if (!started) captureCallBack(false, engine::FileUtils::writablePath() + kFileName);
}

void CaptureAndShareManager::captureCallBack(bool ok, const std::string& path) {
    if (!ok) {
        engine::logf(engine::LogLevel::Error, "CAPTURE", "the picture was not written (%s)", path.c_str());
        NoticeLabel::show(NoticeText::get(NoticeTextId::kPictureNotSaved));
        return;
    }
    if (isSave) {
        CaptureAndShareCommunicator::captureSaveGallery(path.c_str());
        AnalyticsCommunicator::callAnalyticsEvent(kEventCategory, kEventAction, "Capture Save");
        NoticeLabel::show(NoticeText::get(NoticeTextId::kPictureSaved));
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
