// Building the undo and redo buttons and greying them out when there is nothing to do.
#include "ui/UndoRedoButtons.h"

#include <string>
#include <utility>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/SoundManager.h"

namespace {

// Shows two buttons side by side whose enabled state follows two questions put to the owner.
// create stores the questions before init, because init already calls renew; after that update
// asks again each frame, so the owner need not report changes. A tap plays the click and then runs
// the owner's action.
constexpr const char* kClick = "sound/click.wav";

engine::RefPtr<engine::MenuItemImage> button(const char* picture, const char* name,
                                             UndoRedoButtons::Action action) {
    const std::string base = std::string("texture/share/") + picture;
    engine::RefPtr<engine::MenuItemImage> item = engine::MenuItemImage::create(
        base + ".png", base + "_prs.png", base + "_dis.png", [action = std::move(action)](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            // Calling an empty std::function throws, so a button without an action just clicks.
            if (action) action();
        });
    item->setName(name);
    return item;
}

}  // namespace

engine::RefPtr<UndoRedoButtons> UndoRedoButtons::create(Action undo, Action redo, State canUndo,
                                                        State canRedo) {
    engine::RefPtr<UndoRedoButtons> buttons = engine::makeRef<UndoRedoButtons>();
    buttons->canUndo = std::move(canUndo);
    buttons->canRedo = std::move(canRedo);
    buttons->init(std::move(undo), std::move(redo));
    return buttons;
}

void UndoRedoButtons::init(Action undo, Action redo) {
    engine::RefPtr<engine::MenuItemImage> undoItem = button("btn_undo", "undoButton", std::move(undo));
    engine::RefPtr<engine::MenuItemImage> redoItem = button("btn_redo", "redoButton", std::move(redo));
    // Half the pitch to either side keeps the pair centred on this node's origin: a pitch of 200
    // would give -100 and 100.
    undoItem->setPosition(-kPitch / 2, 0);
    redoItem->setPosition(kPitch / 2, 0);
    undoBtn = undoItem.get();
    redoBtn = redoItem.get();
    menu = addChild(engine::Menu::create({undoItem, redoItem}));
    menu->setPosition(0, 0);
    renew();
    scheduleUpdate();
}

void UndoRedoButtons::renew() {
    // Only a change touches the buttons, so an idle screen stays undrawn.
    const bool undoOn = canUndo && canUndo();
    // A missing question counts as no, which leaves its button disabled.
    const bool redoOn = canRedo && canRedo();
    if (undoBtn->isEnabled() != undoOn) undoBtn->setEnabled(undoOn);
    if (redoBtn->isEnabled() != redoOn) redoBtn->setEnabled(redoOn);
}

void UndoRedoButtons::update(float) { renew(); }

// Looks only at the key. The button's enabled state plays no part, so whoever handles the key must
// check that a step exists.
bool UndoRedoButtons::isUndoKey(const engine::KeyEvent& key) {
    return key.is(engine::Key::Z, engine::kModifierCtrl);
}

bool UndoRedoButtons::isRedoKey(const engine::KeyEvent& key) {
    return key.is(engine::Key::Z, engine::kModifierCtrl | engine::kModifierShift) ||
           key.is(engine::Key::Y, engine::kModifierCtrl);
}
