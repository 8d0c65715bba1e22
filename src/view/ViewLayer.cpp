// Building the view screen and switching it between its normal, lowered and capture states.
#include "view/ViewLayer.h"

#include <utility>

#include "app/Depths.h"
#include "app/GameBackGroundManager.h"
#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/LayoutBands.h"
#include "app/UiManager.h"
#include "app/ViewSpaceManager.h"
#include "capture/CaptureViewLayer.h"
#include "data/ViewDataManager.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/ModalOverlay.h"
#include "ui/SettingLayer.h"
#include "ui/SoundManager.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/CanvasControls.h"
#include "view/CharacterStickerArray.h"
#include "view/NameChangeUi.h"
#include "view/StickerBoard.h"
#include "view/ViewSpace.h"

namespace {

// Assembles the screen from the sticker board, a menu of buttons and the canvas controls, then
// moves it between its states. The board reports lowering and raising through a callback to
// changeUpDownBar(), and the camera button calls changeViewType(). Both write a flag in GameData
// and use setBarsVisible() for the buttons and the guide strip. Popups and text entry go through
// ModalOverlay, while the canvas and the background are reached through GameDirector's managers.
constexpr const char* kClick = "sound/click.wav";
// The settings button sits 70 below the top guide strip (262 high), the two others 70 above the tab strip.
constexpr float kTopGuideHeight = 262;
constexpr float kButtonInset = 88;
constexpr float kButtonGap = 70;
constexpr int kResetQuestionText = 0;
constexpr int kPopupZOrder = depth::kPopup;
constexpr int kNameChangeZOrder = depth::kTextEntry;
constexpr int kCaptureLayerZOrder = depth::kCaptureScreen;

}  // namespace

engine::RefPtr<ViewLayer> ViewLayer::create() {
    engine::RefPtr<ViewLayer> layer = engine::makeRef<ViewLayer>();
    layer->init();
    return layer;
}

ViewLayer::ViewLayer() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

bool ViewLayer::init() {
    generateStickerBoard();
    generateBtns();
    canvasControls = addChild(CanvasControls::create());
    return true;
}

void ViewLayer::generateStickerBoard() {
    stickerBoard = addChild(StickerBoard::create());
    // The board's origin is its centre, so half its own height puts its lower edge on the bottom
    // of the screen.
    stickerBoard->setPosition(visibleWidth / 2, StickerBoard::kBoardHeight / 2);
    // The board is this screen's child, so the callback never outlives the screen.
    stickerBoard->setChangeViewLayerTypeFunc([this](bool down) { changeUpDownBar(down); });
}

void ViewLayer::generateBtns() {
    // The centre line of the reset and camera buttons, measured up from the top of the tab strip.
    const float lowerRow = StickerBoard::kBoardHeight + StickerBoard::kTapListHeight + kButtonGap;
    engine::RefPtr<engine::MenuItemImage> setting =
        engine::MenuItemImage::create("texture/share/btn_setting.png", "texture/share/btn_setting_prs.png",
                                      [this](engine::MenuItem*) { onSettingBtn(); });
    setting->setPosition(visibleWidth - kButtonInset, visibleHeight - kButtonGap - kTopGuideHeight);
    engine::RefPtr<engine::MenuItemImage> reset = engine::MenuItemImage::create(
        "texture/share/btn_reset.png", "texture/share/btn_reset_prs.png", [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onResetBtn();
        });
    reset->setPosition(visibleWidth - kButtonInset, lowerRow);
    engine::RefPtr<engine::MenuItemImage> camera =
        engine::MenuItemImage::create("texture/share/btn_camera.png", "texture/share/btn_camera_prs.png",
                                      [this](engine::MenuItem*) { onCameraBtn(); });
    camera->setPosition(kButtonInset, lowerRow);
    btnMenu = addChild(engine::Menu::create({setting, reset, camera}));
    // With the menu at the origin, the item positions above are screen positions.
    btnMenu->setPosition(0, 0);
}

void ViewLayer::onSettingBtn() {
    SoundManager::effectSound(kClick, false);
    ModalOverlay::add(*this, SettingLayer::create(), kPopupZOrder);
}

void ViewLayer::onCameraBtn() {
    SoundManager::effectSound(kClick, false);
    changeViewType(true);
}

void ViewLayer::onResetBtn() {
    engine::RefPtr<YesNoConfirmPopUpUi> popup = YesNoConfirmPopUpUi::create();
    popup->getNameLabel()->setString(CountryText::getInstance()->getTypeText(kResetQuestionText));
    // Called after setString(), so that it works on the question's text.
    popup->renewNameLabelSize();
    ModalOverlay::add(*this, popup, kPopupZOrder);
    // The callback captures nothing and reaches what it resets through singletons, so it does not
    // rely on this layer. ViewSpace::allReset() takes stickers off the canvas without touching
    // their records, hence the separate reset of ViewDataManager.
    popup->setYesFunc([] {
        GameDirector& director = *GameDirector::getInstance();
        director.getViewSpaceManager()->allReset();
        ViewDataManager::getInstance()->allReset();
        director.getGameBackGroundMng()->changeBg(0);
    });
}

void ViewLayer::setBarsVisible(bool visible) {
    btnMenu->setVisible(visible);
    // The buttons are disabled as well as hidden, so they cannot be pressed while the palette is
    // lowered or a capture is running.
    btnMenu->setEnabled(visible);
    canvasControls->setButtonsVisible(visible);
    if (UiManager* ui = GameDirector::getInstance()->getUiManager()) ui->changeTopGuideVisible(visible);
}

void ViewLayer::changeUpDownBar(bool down) {
    // ViewSpace reads this flag to accept touches over the board's area and to leave out the trash
    // bar while the palette is down.
    GameData::getInstance()->isHideBar = down;
    setBarsVisible(!down);
    // The board's top ends up one strip height below the screen's bottom edge, which brings the
    // top of the tab strip to y = 0.
    if (down) {
        // Board and tab strip go below the bottom edge; only the raise control's bar stays on screen.
        stickerBoard->setPositionY(-StickerBoard::kBoardHeight / 2 - StickerBoard::kTapListHeight);
        return;
    }
    stickerBoard->setPositionY(StickerBoard::kBoardHeight / 2);
    // While the palette is down a sticker may be dropped anywhere, so those it now covers are
    // lifted on raising. The manager or its canvas may be absent, hence both checks.
    ViewSpaceManager* canvas = GameDirector::getInstance()->getViewSpaceManager();
    if (canvas && canvas->getViewSpace()) canvas->getViewSpace()->liftStickersAboveBoard();
}

void ViewLayer::changeViewType(bool capture) {
    GameData::getInstance()->isCaptureView = capture;
    setBarsVisible(!capture);
    stickerBoard->setVisible(!capture);
    // Leaving ends here: the flag, the bars and the board are restored above, and the capture
    // layer is not removed by this method.
    if (!capture) return;
    CaptureViewLayer* captureLayer = addChild(CaptureViewLayer::create(), kCaptureLayerZOrder);
    captureLayer->setCleanCallFunc([this] { changeViewType(false); });
}

// With the palette raised, ViewSpace calls this through StickerBoardControl when a touch picks up
// a sticker, and onStickerBoard() when the touch lets go.
void ViewLayer::offStickerBoard() { stickerBoard->changeTapListEnabled(false); }

void ViewLayer::onStickerBoard() { stickerBoard->changeTapListEnabled(true); }

void ViewLayer::renewCharacterStickerArray() { stickerBoard->getCharacterStickerArray()->renewArray(); }

void ViewLayer::generateNameChangeUi(const std::string& name, NameFunc changeFunc, NameFunc endFunc) {
    ModalOverlay::add(*this, NameChangeUi::create(name, std::move(changeFunc), std::move(endFunc)),
                      kNameChangeZOrder);
}
