// One cell of the editor's item grid: the item's picture on its background, the tap that dresses the
// character.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "app/LayoutBands.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class ScrollMenu;

// The cell's origin is its centre; it is 184 x 184 units. The item's picture
// is centred on what it shows, at the character's own scale 2 when that fits
// in 168 x 168, else as large as fits; the "wear nothing" item of a category
// shows one common sign. The selection mark is a tint and frame under the
// picture and a check badge over it. Featured items sit on
// a gold background and carry a new-item badge until they are first marked
// selected. A tap (never a drag, nor a touch that began above the board)
// changes GameData::editBody with the save flag, all of one tap in one
// transaction, and reports the new selection through selectCallFunc.
class EditItemBox : public engine::Node {
public:
    using SelectCallFunc = std::function<void(int)>;

    static constexpr float kBoxSide = 184;
    // The picture fits in the cell less a margin of 8 on each side.
    static constexpr float kPictureSide = kBoxSide - 16;
    static constexpr int kSkinLayerTag = 100;
    static constexpr uint8_t kPressedOpacity = 102;
    // World heights from here up are above the board.
    static constexpr float kBoardTop = layout::kBoardHeight;

    static engine::RefPtr<EditItemBox> create(int type, int num);

    // Builds the cell for item `num` of part type `type`.
    virtual bool init(int type, int num);
    virtual int getPartType() const { return partType; }
    virtual void setPartType(int type) { partType = type; }
    virtual int getNum() const { return num; }
    virtual void setNum(int value) { num = value; }
    virtual bool getIsSelect() const { return isSelect; }
    virtual void setIsSelect(bool value) { isSelect = value; }
    virtual bool getIsFeatured() const { return isFeatured; }
    virtual void setIsFeatured(bool value) { isFeatured = value; }
    virtual SelectCallFunc getSelectCallFunc() const { return selectCallFunc; }
    virtual void setSelectCallFunc(SelectCallFunc callback) { selectCallFunc = std::move(callback); }

    // The tap: guards, then the category's choice rule on the edited body. A pick that an outfit worn
    // over it would hide (CharacterBody::typesHiding) takes that outfit off in the same write.
    void onBtn();
    // Shows the mark; a featured item is then seen for good and loses its badge.
    void selected();
    void unSelected();
    // A hair cell's picture in `color`, as the character would wear it; other cells ignore it.
    void showHairColor(engine::Color3B color);

    engine::Sprite* getBgSpr() const { return bgSpr; }
    engine::Sprite* getItemSpr() const { return itemSpr; }
    engine::Sprite* getSelectedSpr() const { return selectedSpr; }
    engine::Sprite* getSelectCheckSpr() const { return selectCheckSpr; }
    engine::Sprite* getNewIconSpr() const { return newIconSpr; }
    ScrollMenu* getBtnMenu() const { return btnMenu; }

    // The pressed look of the background.
    void update(float dt) override;

protected:
    EditItemBox() = default;

private:
    friend struct engine::RefFactory;

    void generateItemSpr();
    void fitPicture();
    void generateBtn();
    bool acceptsTap() const;
    void tapSingleChoice();
    void tapMultiChoice();
    void unSelectAndReport();
    void report(int selectedNum);

    int32_t partType = 0;
    int32_t num = 0;
    bool isSelect = false;
    bool isFeatured = false;
    SelectCallFunc selectCallFunc;
    engine::Sprite* bgSpr = nullptr;
    engine::Sprite* itemSpr = nullptr;
    engine::Sprite* selectedSpr = nullptr;
    engine::Sprite* selectCheckSpr = nullptr;
    engine::Sprite* newIconSpr = nullptr;
    ScrollMenu* btnMenu = nullptr;
    // A tap was applied since the last frame: a second one in the same frame is ignored.
    bool tappedThisFrame = false;
};
