// The character the editor shows: the body of the slot being edited, and the record it had when the editor
// opened.
#pragma once

#include "character/CharacterBodyInfo.h"
#include "engine/scene/Node.h"

class CharacterBody;

// Builds a CharacterBody on slot GameData::editNum at the node's origin and
// publishes it as GameData::editBody until the node leaves the running tree.
class EditCharacter : public engine::Node {
public:
    static engine::RefPtr<EditCharacter> create();

    // Creates the body of slot editNum, stores it in editBody and copies its
    // record into reviseBodyInfo.
    void generateCharacterBody();
    // Shows the opening record again and writes it into the slot (one
    // transaction), undoing every change made since the editor opened.
    void returnRevise();

    CharacterBody* getCharacterBody() const { return characterBody; }
    const CharacterBodyInfo& getReviseBodyInfo() const { return reviseBodyInfo; }

protected:
    EditCharacter() = default;
    // editBody refers to nothing once the editor's character is gone.
    void onExit() override;

private:
    friend struct engine::RefFactory;

    CharacterBody* characterBody = nullptr;
    CharacterBodyInfo reviseBodyInfo;
};
