// The view screen: the sticker palette at the bottom, the settings, reset and camera buttons, and its three
// states.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "view/StickerBoardControl.h"

namespace engine {
class Menu;
}
class CanvasControls;
class StickerBoard;

// States: Normal (buttons, palette and top guide strip shown); Lowered
// (GameData::isHideBar: buttons and guide hidden, the palette below the
// screen but for its raise control); Capture (GameData::isCaptureView:
// buttons, guide and palette hidden, the capture layer on top). The canvas
// and the background never move between the states, so every sticker keeps
// its place on the background in what is seen and in what is captured.
// Capture always starts from Normal: the camera button is hidden while the
// palette is lowered. Raising the palette lifts every sticker it would hide
// whole back above the tab strip.
class ViewLayer : public engine::Node, public StickerBoardControl {
public:
    using NameFunc = std::function<void(const std::string& text)>;

    static engine::RefPtr<ViewLayer> create();

    virtual StickerBoard* getStickerBoard() const { return stickerBoard; }
    virtual void setStickerBoard(StickerBoard* board) { stickerBoard = board; }

    // Lowers (true) or raises the palette; both moves are immediate.
    void changeUpDownBar(bool down);
    // Enters (true) or leaves the capture state.
    void changeViewType(bool capture);
    // Hide and show the palette's tabs while the canvas holds a sticker.
    void offStickerBoard() override;
    void onStickerBoard() override;
    // Asks "reset all ?"; yes empties the canvas and the stored scene and shows background 0.
    void onResetBtn();
    // The character list rebuilds itself from the saved characters.
    void renewCharacterStickerArray();
    // The name entry overlay, at z 12313 above the interface (ModalOverlay), as the settings panel and the
    // reset question at z 123123.
    void generateNameChangeUi(const std::string& name, NameFunc changeFunc, NameFunc endFunc);

    engine::Menu* getBtnMenu() const { return btnMenu; }
    // The undo and redo buttons and the screen's keys.
    CanvasControls* getCanvasControls() const { return canvasControls; }

protected:
    friend struct engine::RefFactory;
    ViewLayer();

private:
    bool init();
    void generateStickerBoard();
    void generateBtns();
    void onSettingBtn();
    void onCameraBtn();
    // The buttons and the top guide strip together.
    void setBarsVisible(bool visible);

    float visibleWidth = 0;
    float visibleHeight = 0;
    StickerBoard* stickerBoard = nullptr;
    engine::Menu* btnMenu = nullptr;
    CanvasControls* canvasControls = nullptr;
};
