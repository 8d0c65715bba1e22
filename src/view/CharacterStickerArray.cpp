// Laying out the character list, the plus button and the notice of a full list.
#include "view/CharacterStickerArray.h"

#include "app/GameData.h"
#include "app/GameScene.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "locale/CountryText.h"
#include "locale/NoticeText.h"
#include "ui/NoticeLabel.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"
#include "view/CharacterStickerBox.h"
#include "view/StickerBoard.h"

namespace {

constexpr const char* kCard = "texture/ui/view/bg_chracterstickerbox.png";
constexpr const char* kPlus = "texture/ui/view/btn_plus.png";
constexpr const char* kPlusPressed = "texture/ui/view/btn_plus_prs.png";
constexpr const char* kClick = "sound/click.wav";
// A cell is a 368 x 414 card and the 55 of its name bar.
constexpr float kCellWidth = 368;
constexpr float kCellHeight = 469;
constexpr float kColumnGap = 20;
constexpr float kRowGap = 30;
constexpr float kRowPitch = kCellHeight + kRowGap;
constexpr float kColumnPitch = kCellWidth + kColumnGap;
constexpr float kBottomMargin = 40;
// The first column's centre: 1242 / 2 - 368 - 20.
constexpr float kFirstX = 233;
// The first row's centre below the content's top: 469 / 2 + 30 - 50.
constexpr float kFirstRowDrop = 214.5f;
constexpr int kScrollZOrder = 2;
constexpr int kFullNoticeText = 6;

}  // namespace

engine::RefPtr<CharacterStickerArray> CharacterStickerArray::create() {
    engine::RefPtr<CharacterStickerArray> array = engine::makeRef<CharacterStickerArray>();
    array->init();
    return array;
}

bool CharacterStickerArray::init() {
    initData();
    generateScrollView();
    generateLists();
    return true;
}

// The plain pointers do not own their nodes, so they are cleared together with the children they
// pointed to; init then fills them again. The scroll view is new as well, so the list jumps back
// to its first row. A cell can trigger this from its own callback and is removed here, so the
// caller has to keep itself alive until this returns.
void CharacterStickerArray::renewArray() {
    removeAllChildren();
    scrollLayer = nullptr;
    scrollView = nullptr;
    plusBtn = nullptr;
    boxVec.clear();
    init();
}

// The count is a snapshot: the height and every slot number in the grid come from it, and a
// character saved later appears only after renewArray.
void CharacterStickerArray::initData() {
    isBlock = false;
    count = CharacterSaveDataManager::getInstance()->getHaveDataCnt();
    boxVec.clear();
}

void CharacterStickerArray::generateScrollView() {
    // count + 1 places: the plus button and one cell per character.
    const int rows = count / kColumns + 1;
    contentHeight = kRowPitch * static_cast<float>(rows) + kBottomMargin;
    const float width = StickerBoard::kBoardWidth;
    const float height = StickerBoard::kBoardHeight;
    engine::RefPtr<engine::Node> layer = engine::Node::create();
    layer->setContentSize({width, contentHeight});
    scrollLayer = layer.get();
    scrollView = addChild(engine::ScrollView::create({width, height}, layer), kScrollZOrder);
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    // Filling the board area, on the first row.
    scrollView->setPosition(-width / 2, -height / 2);
    scrollView->setContentOffset({0, height - contentHeight});
}

void CharacterStickerArray::generateLists() {
    for (int i = 0; i <= count; ++i) {
        const int row = i / kColumns;
        const engine::Vec2 place(kFirstX + kColumnPitch * static_cast<float>(i % kColumns),
                                 contentHeight - kFirstRowDrop - kRowPitch * static_cast<float>(row));
        if (i == 0) {
            generatePlusBtn(place);
            continue;
        }
        // Newest first: place 1 shows the last slot, place count the first.
        CharacterStickerBox* box = scrollLayer->addChild(CharacterStickerBox::create(count + 1 - i));
        box->setPosition(place);
        // The box is this list's descendant, so the list outlives the callback.
        box->setTestFunc([this] { renewArray(); });
        boxVec.push_back(box);
    }
}

void CharacterStickerArray::generatePlusBtn(engine::Vec2 place) {
    scrollLayer->addChild(engine::Sprite::create(kCard))->setPosition(place);
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kPlus, kPlusPressed, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onPlusBtn();
        });
    button->setPosition(place);
    plusBtn = scrollLayer->addChild(ScrollMenu::create(button.get(), nullptr));
    // With the menu at the layer's origin, the button's own position is its place in the content.
    plusBtn->setPosition(0, 0);
}

void CharacterStickerArray::onPlusBtn() {
    CharacterSaveDataManager& saves = *CharacterSaveDataManager::getInstance();
    saves.renewHaveDataCnt();
    if (saves.getHaveDataCnt() >= CharacterSaveDataManager::kMaxCharacterCnt) {
        showFullNotice();
        return;
    }
    // The editor opens only on a slot that was really added: on the last saved character it would take
    // that character for a new one, and declining to save would delete it.
    if (!saves.addData()) {
        NoticeLabel::show(NoticeText::get(NoticeTextId::kCharacterNotAdded));
        return;
    }
    GameData& game = *GameData::getInstance();
    game.isRevise = false;
    game.editNum = saves.getHaveDataCnt();
    if (game.gameScene) game.gameScene->changeView(true);
}

void CharacterStickerArray::showFullNotice() {
    NoticeLabel::show(CountryText::getInstance()->getTypeText(kFullNoticeText));
}
