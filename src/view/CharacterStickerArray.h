// The palette's list of saved characters: a plus button, then every character, newest first, 3 to a row.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine
class CharacterStickerBox;
class ScrollMenu;

// Lives in the board's space (origin at the centre of the board area); the
// scroll view fills the board area and starts on the first row. Place 0 is
// the plus button, place i >= 1 the character of slot count + 1 - i. The
// content height is 499 x (count / 3 + 1) + 40.
class CharacterStickerArray : public engine::Node {
public:
    static constexpr int kColumns = 3;

    static engine::RefPtr<CharacterStickerArray> create();

    virtual bool getIsBlock() const { return isBlock; }
    virtual void setIsBlock(bool value) { isBlock = value; }
    virtual engine::Node* getScrollLayer() const { return scrollLayer; }
    virtual void setScrollLayer(engine::Node* layer) { scrollLayer = layer; }
    virtual std::vector<CharacterStickerBox*> getBoxVec() const { return boxVec; }
    virtual void setBoxVec(const std::vector<CharacterStickerBox*>& boxes) { boxVec = boxes; }

    // Everything built again from the saved characters as they are now.
    void renewArray();
    // Below 100 characters: a new slot and the editor on it; at 100: the fading "full" notice; when the
    // new slot cannot be stored: a fading notice saying so, and nothing else changes.
    void onPlusBtn();

    engine::ScrollView* getScrollView() const { return scrollView; }
    ScrollMenu* getPlusBtn() const { return plusBtn; }
    float getContentHeight() const { return contentHeight; }

protected:
    friend struct engine::RefFactory;
    CharacterStickerArray() = default;

private:
    bool init();
    void initData();
    void generateScrollView();
    void generateLists();
    void generatePlusBtn(engine::Vec2 place);
    void showFullNotice();

    bool isBlock = false;
    int count = 0;
    float contentHeight = 0;
    engine::Node* scrollLayer = nullptr;
    engine::ScrollView* scrollView = nullptr;
    ScrollMenu* plusBtn = nullptr;
    std::vector<CharacterStickerBox*> boxVec;
};
