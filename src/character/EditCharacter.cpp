// The editor's character: building its body on the edited slot and undoing the editing.
#include "character/EditCharacter.h"

#include "app/GameData.h"
#include "character/CharacterBody.h"

// Builds the body of the edited slot, publishes it in GameData and keeps a copy of its record as
// it was then, which returnRevise() applies again. Leaving the tree withdraws the published
// pointer.
engine::RefPtr<EditCharacter> EditCharacter::create() {
    engine::RefPtr<EditCharacter> character = engine::makeRef<EditCharacter>();
    character->generateCharacterBody();
    return character;
}

void EditCharacter::generateCharacterBody() {
    GameData* data = GameData::getInstance();
    characterBody = addChild(CharacterBody::create(data->editNum));
    data->editBody = characterBody;
    reviseBodyInfo = characterBody->getBodyInfo();
}

void EditCharacter::returnRevise() { characterBody->changeBodyInfo(reviseBodyInfo, true); }

void EditCharacter::onExit() {
    GameData* data = GameData::getInstance();
    // A different body published in the meantime stays published.
    if (data->editBody == characterBody) data->editBody = nullptr;
    engine::Node::onExit();
}
