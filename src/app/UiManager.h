// The interface manager: the view screen, the editor screen, the top guide strip and the switch between the
// screens.
#pragma once

#include "app/BaseManager.h"

namespace engine {
class Sprite;
}

// Its target is the interface layer. The screens come from ScreenSeams; the
// manager keeps plain pointers to them (the scene graph owns them).
class UiManager : public BaseManager {
public:
    // Clears the editor-screen field.
    void initManager() override;
    void endManager() override {}
    // generateViewLayer(), then generateTopGuide().
    void gameReady() override;

    virtual engine::Node* getViewLayer() { return viewLayer; }
    virtual void setViewLayer(engine::Node* layer) { viewLayer = layer; }
    // The editor screen while it is open, else null.
    engine::Node* getEditLayer() const { return editLayer; }
    engine::Sprite* getTopGuide() const { return topGuide; }

    // Creates the view screen and adds it to the interface layer at z 0.
    void generateViewLayer();
    // The strip "texture/ui/img_guideline.png" with its bottom edge 262 units
    // below the top of the screen, at z 123123.
    void generateTopGuide();
    // Creates the editor screen one screen width to the left (x = -width), at z 0.
    void generateEditLayer();
    // To the editor (true): the editor slides in from the left while the view
    // screen slides out to the right, both touch-blocked for the slide. Back
    // (false): the editor slides out and goes, the view screen slides back,
    // refreshes its palette and character list, and the loading overlay covers
    // the screen for 1.2 to 2.2 s. Either way GameData::isEditView = toEdit.
    void changeView(bool toEdit);
    // The view screen's character sticker list rebuilds itself.
    void renewChracterStickerArray();
    // Adds a loading overlay lasting 1.2 s plus a random fraction of a second, at z 222222.
    void generateFakeLoadingLayer();
    void changeTopGuideVisible(bool visible);

private:
    engine::Node* viewLayer = nullptr;
    engine::Node* editLayer = nullptr;
    engine::Sprite* topGuide = nullptr;
};
