// The two ways into the editor, each setting the shared state the editor reads before the switch.
#include "editor/EditorEntry.h"

#include "app/GameData.h"
#include "app/GameScene.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/base/Log.h"

namespace {

// Logs the missing scene itself, so the callers only have to return false on null.
GameScene* runningGameScene() {
    GameScene* scene = GameData::getInstance()->gameScene;
    if (scene == nullptr)
        engine::logMessage(engine::LogLevel::Warning, "EDITOR", "no game scene to open the editor in");
    return scene;
}

// `saveNum` counts from 1. declineAndClose in EditLayer later relies on both values to choose
// between restoring and deleting.
void open(GameScene& scene, int saveNum, bool revise) {
    GameData* data = GameData::getInstance();
    data->editNum = saveNum;
    data->isRevise = revise;
    scene.changeView(true);
}

}  // namespace

bool EditorEntry::openNewCharacter() {
    // Checked before addData, so a failed opening leaves no unused slot behind.
    GameScene* scene = runningGameScene();
    if (scene == nullptr) return false;
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    // The count is renewed before it is compared, so the limit is tested against the current
    // number of characters. With 99 saved a new one is still added; with 100 it is refused.
    slots.renewHaveDataCnt();
    if (slots.getHaveDataCnt() >= CharacterSaveDataManager::kMaxCharacterCnt) {
        engine::logMessage(engine::LogLevel::Info, "EDITOR", "100 characters are saved: no new one");
        return false;
    }
    slots.addData();
    // The count is read again after addData because the new slot is the last one: with 4
    // characters saved, the editor opens on number 5.
    open(*scene, slots.getHaveDataCnt(), false);
    return true;
}

bool EditorEntry::openRevise(int saveNum) {
    GameScene* scene = runningGameScene();
    if (scene == nullptr) return false;
    const int count = CharacterSaveDataManager::getInstance()->getHaveDataCnt();
    // With 3 characters saved, 1 to 3 pass while 0 and 4 are refused. With none saved, every
    // number is refused.
    if (saveNum < 1 || saveNum > count) {
        engine::logf(engine::LogLevel::Warning, "EDITOR", "no saved character %d to revise (there are %d)",
                     saveNum, count);
        return false;
    }
    open(*scene, saveNum, true);
    return true;
}
