// Building the editor screen and answering its save question.
#include "editor/EditLayer.h"

#include "app/GameData.h"
#include "app/GameScene.h"
#include "app/LayoutBands.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "character/EditCharacter.h"
#include "data/CharacterSaveDataManager.h"
#include "editor/EditBoard.h"
#include "editor/EditHistory.h"
#include "editor/EditItemArray.h"
#include "editor/RandomOutfit.h"
#include "engine/base/Log.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/ModalOverlay.h"
#include "ui/SoundManager.h"
#include "ui/UndoRedoButtons.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

constexpr const char* kSaveBtn = "texture/share/btn_save.png";
constexpr const char* kSaveBtnPressed = "texture/share/btn_save_prs.png";
constexpr const char* kRandomBtn = "texture/ui/edit/btn_random.png";
constexpr const char* kRandomBtnPressed = "texture/ui/edit/btn_random_prs.png";
constexpr const char* kRandomBtnName = "randomButton";
constexpr const char* kClick = "sound/click.wav";
constexpr float kBgScale = 2.0f;
constexpr float kCharacterDrop = 100;
constexpr float kBoardHeight = layout::kBoardHeight;
constexpr float kSaveBtnInset = 88;
// Measured down from the top edge: 70 + 262 = 332, so on a screen 2000 units high the save button
// sits at y = 1668. The undo and redo pair takes the same height.
constexpr float kSaveBtnDrop = 70 + 262;
// Under the save button, right of the character and above the hair colours: it covers no control.
constexpr float kRandomBtnBelowSave = 180;
constexpr int kSaveQuestionText = 7;

// Both answers to the save question end here. Without a game scene it logs a warning and changes
// no view.
void backToView() {
    GameScene* scene = GameData::getInstance()->gameScene;
    if (scene == nullptr) {
        engine::logMessage(engine::LogLevel::Warning, "EDITOR", "no game scene to return to");
        return;
    }
    scene->changeView(false);
}

}  // namespace

engine::RefPtr<EditLayer> EditLayer::create() {
    engine::RefPtr<EditLayer> layer = engine::makeRef<EditLayer>();
    layer->init();
    return layer;
}

// The size is read once, before init() places anything by it; a later change of the visible size
// moves nothing already built.
EditLayer::EditLayer() : visibleSize(engine::visibleSize()) {}

// The order matters: generateUndoRedo() asks editCharacter for its body, so the character must
// exist by then. Children are added in this order too.
void EditLayer::init() {
    generateBg();
    generateEditCharacter();
    generateEditBoard();
    generateXBtn();
    generateRandomBtn();
    generateUndoRedo();
    generateKeyListener();
}

void EditLayer::generateBg() {
    bgSpr = addChild(engine::Sprite::create(ResourceChannelUtil::getBgChannel(0)));
    bgSpr->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    bgSpr->setScale(kBgScale);
}

void EditLayer::generateEditCharacter() {
    editCharacter = addChild(EditCharacter::create());
    editCharacter->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f - kCharacterDrop);
}

void EditLayer::generateEditBoard() {
    editBoard = addChild(EditBoard::create());
    // Centred at half its height, the board spans y = 0 to kBoardHeight. EditItemBox refuses taps
    // on cells at or above that world height, so moving the board would put that limit in the
    // wrong place.
    editBoard->setPosition(visibleSize.width * 0.5f, kBoardHeight * 0.5f);
}

void EditLayer::generateXBtn() {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kSaveBtn, kSaveBtnPressed, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onXBtn();
        });
    button->setPosition(visibleSize.width - kSaveBtnInset, visibleSize.height - kSaveBtnDrop);
    // A plain pointer for later access: the local reference ends with this function, and the menu
    // added below keeps the button alive.
    saveBtn = button.get();
    addChild(engine::Menu::create({button}));
}

void EditLayer::generateRandomBtn() {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kRandomBtn, kRandomBtnPressed, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onRandomBtn();
        });
    button->setName(kRandomBtnName);
    // Same column as the save button, 332 + 180 = 512 units below the top edge.
    button->setPosition(visibleSize.width - kSaveBtnInset,
                        visibleSize.height - kSaveBtnDrop - kRandomBtnBelowSave);
    randomBtn = button.get();
    addChild(engine::Menu::create({button}));
}

// Does nothing without an edited body. The grid only re-marks its cells on its own taps, so after
// a change from outside it has to be told to load the marks again, and only once the body holds
// the new outfit.
void EditLayer::onRandomBtn() {
    CharacterBody* body = GameData::getInstance()->editBody;
    if (body == nullptr) return;
    wearRandomOutfit(*body);
    editBoard->getEditItemArray()->loadSelected();
}

// The new record is drawn from the current one and written whole in a single saving call, so the
// outfit is never written part by part.
void EditLayer::wearRandomOutfit(CharacterBody& body) {
    body.changeBodyInfo(RandomOutfit::draw(body.getBodyInfo()), true);
}

void EditLayer::generateUndoRedo() {
    // The history takes the body's record at this moment as its starting point, so whatever the
    // body wears now is as far back as undo can go.
    editHistory = addChild(EditHistory::create(editCharacter->getCharacterBody()));
    // Mirrors the save button on the left side of the screen.
    undoRedoButtons = addChild(UndoRedoButtons::create([this] { onUndoBtn(); }, [this] { onRedoBtn(); },
                                                       [this] { return editHistory->canUndo(); },
                                                       [this] { return editHistory->canRedo(); }));
    undoRedoButtons->setPosition(kSaveBtnInset + UndoRedoButtons::kPitch / 2,
                                 visibleSize.height - kSaveBtnDrop);
}

// The history moves first, because loadSelected() reads the marks from the edited body. When there
// is no step to take, the same marks are simply set again.
void EditLayer::onUndoBtn() {
    editHistory->undo();
    if (EditItemArray* grid = editBoard->getEditItemArray()) grid->loadSelected();
}

void EditLayer::onRedoBtn() {
    editHistory->redo();
    if (EditItemArray* grid = editBoard->getEditItemArray()) grid->loadSelected();
}

void EditLayer::generateKeyListener() {
    addChild(engine::KeyListener::create([this](const engine::KeyEvent& key) { return onKey(key); }));
}

// Returning true consumes the key, even one that does nothing here; false leaves it to other
// listeners. A key that counted as both undo and redo would undo, as that test comes first.
bool EditLayer::onKey(const engine::KeyEvent& key) {
    // On the way back to the view screen the keys are the view screen's.
    if (!GameData::getInstance()->isEditView) return false;
    if (UndoRedoButtons::isUndoKey(key)) {
        onUndoBtn();
    } else if (UndoRedoButtons::isRedoKey(key)) {
        onRedoBtn();
    } else if (key.isBack()) {
        // onXBtn() is silent, so the back key plays the click itself, just as the save button's
        // callback does.
        SoundManager::effectSound(kClick, false);
        onXBtn();
    }
    // The view screen below hears nothing while the editor is open.
    return true;
}

void EditLayer::onXBtn() {
    engine::RefPtr<YesNoConfirmPopUpUi> popup = YesNoConfirmPopUpUi::create();
    popup->getNameLabel()->setString(CountryText::getInstance()->getTypeText(kSaveQuestionText));
    // Called after setString(), since the size has to follow the new text.
    popup->renewNameLabelSize();
    YesNoConfirmPopUpUi* question = ModalOverlay::add(*this, popup, kPopupZOrder);
    question->setYesFunc(&EditLayer::keepAndClose);
    // The popup is modal: this layer goes only through its answers, so it outlives their callbacks.
    question->setNoFunc([this] { declineAndClose(); });
    // Left without an answer, the question only goes away.
    question->setLeaveFunc([] {});
}

// Taps, random outfits and undo steps are written with the save flag as they happen, so a yes has
// nothing to write and only leaves the editor.
void EditLayer::keepAndClose() { backToView(); }

// A no has to undo what was already saved. A revised character is left to returnRevise();
// otherwise the slot editNum is deleted. Clearing editBody then makes cell taps, the random button
// and loadSelected() do nothing, while the history still holds its own reference to the body.
void EditLayer::declineAndClose() {
    GameData* data = GameData::getInstance();
    if (data->isRevise) {
        editCharacter->returnRevise();
    } else {
        CharacterSaveDataManager::getInstance()->deleteData(data->editNum);
        // The slot now holds the next character (or nothing): the body must not write into it again.
        data->editBody = nullptr;
    }
    // Last in both cases, so the slot is settled before the view changes.
    backToView();
}
