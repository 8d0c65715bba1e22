// Opening the editor as the character list does: on a new character, or on a saved one to revise it.
#pragma once

class EditorEntry {
public:
    EditorEntry() = delete;

    // Adds a character slot and opens the editor on it (GameData::isRevise
    // false). False, with nothing changed, when 100 characters exist or no
    // game scene runs.
    static bool openNewCharacter();
    // Opens the editor on saved character `saveNum` (1 to the character count)
    // to revise it. False, with nothing changed, for any other number or when
    // no game scene runs.
    static bool openRevise(int saveNum);
};
