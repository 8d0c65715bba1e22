// Building the fading notice label.
#include "ui/NoticeLabel.h"

#include "app/Depths.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "engine/action/Fade.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "locale/CountryText.h"

namespace {

// Builds a label for one message and leaves it to the game scene, so callers have nothing to keep
// or clean up. Calls are independent: two in quick succession put two labels on the same spot.
constexpr float kFontSize = 90;
constexpr int kOutline = 2;
constexpr int kZOrder = depth::kNotice;
constexpr float kSeconds = 1;

}  // namespace

void NoticeLabel::show(const std::string& text) {
    GameData& game = *GameData::getInstance();
    if (!game.gameScene) return;
    const engine::Size visible = engine::visibleSize();
    engine::RefPtr<engine::Label> notice =
        engine::Label::createWithTTF(text, CountryText::getInstance()->getCountryFont(), kFontSize);
    notice->setTextColor(engine::Color3B::black());
    notice->enableOutline(engine::Color4B{255, 255, 255, 255}, kOutline);
    notice->setHorizontalAlignment(engine::TextHAlignment::Center);
    notice->setPosition(visible.width / 2, visible.height / 2);
    // The sequence runs the fade to its end before the removal; the other way round the text would
    // vanish at once.
    notice->runAction(
        engine::Sequence::create(engine::FadeOut::create(kSeconds), engine::RemoveSelf::create()));
    game.gameScene->addChild(notice, kZOrder);
}
