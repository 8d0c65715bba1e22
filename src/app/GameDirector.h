// The singleton that owns the five managers of the game scene.
#pragma once

#include <memory>

#include "app/SingleTon.h"

class CaptureAndShareManager;
class CharacterManager;
class GameBackGroundManager;
class UiManager;
class ViewSpaceManager;

// Each game scene creates a fresh set (createManagers deletes the previous
// one first). The getters return null until the managers are created; a
// setter hands the manager to the director, deleting the one it replaces.
class GameDirector : public SingleTon<GameDirector> {
public:
    virtual ~GameDirector();

    virtual GameBackGroundManager* getGameBackGroundMng() { return gameBackGroundMng.get(); }
    virtual void setGameBackGroundMng(std::unique_ptr<GameBackGroundManager> manager);
    virtual CharacterManager* getCharacterManager() { return characterManager.get(); }
    virtual void setCharacterManager(std::unique_ptr<CharacterManager> manager);
    virtual UiManager* getUiManager() { return uiManager.get(); }
    virtual void setUiManager(std::unique_ptr<UiManager> manager);
    virtual ViewSpaceManager* getViewSpaceManager() { return viewSpaceManager.get(); }
    virtual void setViewSpaceManager(std::unique_ptr<ViewSpaceManager> manager);
    virtual CaptureAndShareManager* getCaptureAndShareManager() { return captureAndShareManager.get(); }
    virtual void setCaptureAndShareManager(std::unique_ptr<CaptureAndShareManager> manager);

    // cleanManagers(), then creates each manager that is missing; marks the managers created.
    void createManagers();
    // Once managers were created, deletes all five (the flag stays set); before that, nothing.
    void cleanManagers();
    // initManager of the background, character, interface, view-space and capture managers, in this order.
    void initManagers();
    // endManager of the five in the same order, then cleanManagers().
    void endManagers();

private:
    friend class SingleTon<GameDirector>;
    GameDirector();

    std::unique_ptr<GameBackGroundManager> gameBackGroundMng;
    std::unique_ptr<CharacterManager> characterManager;
    std::unique_ptr<UiManager> uiManager;
    std::unique_ptr<ViewSpaceManager> viewSpaceManager;
    std::unique_ptr<CaptureAndShareManager> captureAndShareManager;
    bool isCreatedManagers = false;
};
