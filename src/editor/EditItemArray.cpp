// Laying out the grid's cells, rebuilding them for a category, and the selection marks.
#include "editor/EditItemArray.h"

#include <algorithm>

#include "app/GameData.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "editor/EditColorBoard.h"
#include "editor/EditItemBox.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScrollMenu.h"

namespace {

constexpr int kScrollZOrder = 2;
// The first column's centre: 621 - 184 x 2.5 - 12 x 2.
constexpr float kFirstX = 137;
// The first row's centre below the top of the content.
constexpr float kFirstRowDrop = 122;
constexpr float kContentMargin = 50;

bool isMultiChoice(int type) { return type == PART_ACCESSORY || type == PART_ACCESSORY_CORSALY; }

}  // namespace

engine::RefPtr<EditItemArray> EditItemArray::create(int type) {
    engine::RefPtr<EditItemArray> grid = engine::makeRef<EditItemArray>();
    grid->init(type);
    return grid;
}

float EditItemArray::innerHeightFor(int count) {
    const float rowStep = 184 + 20;
    // Whole rows only: a count that fills its last row leaves no empty row under it.
    const int rows = std::max(1, (count + kColumnCnt - 1) / kColumnCnt);
    return rowStep * static_cast<float>(rows) + kContentMargin;
}

engine::Color3B EditItemArray::hairCellColor(const CharacterBodyInfo& info) {
    const engine::Color3B color = info.hairColor == CharacterBodyInfo::kCustomHairColor
                                      ? info.customColor
                                      : CharacterStatic::getHairColor(info.hairColor);
    // The cells are white: a colour lighter than this is darkened to it, keeping its hue, so that the
    // style still reads.
    constexpr float kLightest = 150;
    const float luma = 0.299f * static_cast<float>(color.r) + 0.587f * static_cast<float>(color.g) +
                       0.114f * static_cast<float>(color.b);
    if (luma <= kLightest) return color;
    const float keep = kLightest / luma;
    const auto darken = [keep](uint8_t c) { return static_cast<uint8_t>(static_cast<float>(c) * keep); };
    return {darken(color.r), darken(color.g), darken(color.b)};
}

bool EditItemArray::init(int type) {
    scheduleUpdate();
    setData(type);
    generateScrollView();
    generateLists();
    editColorBoard = addChild(EditColorBoard::create());
    showColorBoard();
    loadSelected();
    return true;
}

void EditItemArray::renewPartType(int type) {
    if (itemScroll != nullptr) {
        itemScroll->setScrollCallback(nullptr);
        itemScroll->removeFromParent();
    }
    itemScroll = nullptr;
    itemLayer = nullptr;
    editItemBoxVec.clear();
    cells.clear();
    setData(type);
    generateScrollView();
    generateLists();
    loadSelected();
    showColorBoard();
}

void EditItemArray::setData(int type) {
    partType = type;
    itemCnt = ItemStatics::getItemMaxCnt(type);
    innerSize = {kViewWidth, innerHeightFor(itemCnt)};
}

void EditItemArray::generateScrollView() {
    engine::RefPtr<engine::ScrollView> scroll = engine::ScrollView::create(viewSize);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setClippingToBounds(true);
    scroll->setBounceable(true);
    scroll->setPosition(-viewSize.width * 0.5f, -viewSize.height * 0.5f);
    scroll->setInnerSize(innerSize);
    itemLayer = scroll->getContainer();
    scroll->setScrollCallback([this](engine::ScrollView*) { refreshCellsNearView(); });
    itemScroll = addChild(scroll, kScrollZOrder);
    itemScroll->setContentOffset({0, viewSize.height - innerSize.height});
}

void EditItemArray::generateLists() {
    const std::vector<int> order = ItemStatics::getEditItemArraySort(partType);
    const float stepX = boxSize.width + boxGap.width;
    const float stepY = boxSize.height + boxGap.height;
    editItemBoxVec.reserve(order.size());
    cells.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EditItemBox* box = itemLayer->addChild(EditItemBox::create(partType, order[i]));
        const auto column = static_cast<float>(i % static_cast<size_t>(columnCnt));
        const size_t rowIndex = i / static_cast<size_t>(columnCnt);
        const auto row = static_cast<float>(rowIndex);
        box->setPosition(kFirstX + stepX * column, innerSize.height - kFirstRowDrop - stepY * row);
        box->setSelectCallFunc([this](int num) { selectCallBack(num); });
        editItemBoxVec.push_back(box);
        cells.push_back({order[i], box->getPositionY(), false, true, true});
    }
    shownHairColor.reset();
    showHairColor();
    refreshCellsNearView();
}

void EditItemArray::update(float) { showHairColor(); }

void EditItemArray::showHairColor() {
    if (partType != PART_HAIR) return;
    const CharacterBody* body = GameData::getInstance()->editBody;
    const engine::Color3B color = hairCellColor(body != nullptr ? body->getBodyInfo() : CharacterBodyInfo());
    if (shownHairColor == color) return;
    shownHairColor = color;
    for (EditItemBox* box : editItemBoxVec) box->showHairColor(color);
}

void EditItemArray::refreshCellsNearView() {
    // The view's band in the content's units (the content offset is where the content's origin sits in
    // the view). A cell reaches half its height around its position: cells that reach into the band, with
    // a gap's worth of margin for rounding, take touches; the others could not be hit through the clip.
    // Cells within a further row are drawn, so that nothing of a cell in view is ever left out; the rest
    // are hidden and cost a frame nothing, as they would have been clipped away.
    const float bandBottom = -itemScroll->getContentOffset().y;
    const float bandTop = bandBottom + viewSize.height;
    const auto reaches = [&](float y, float reach) {
        return y + reach >= bandBottom && y - reach <= bandTop;
    };
    const float touchReach = boxSize.height * 0.5f + boxGap.height;
    const float drawReach = touchReach + boxSize.height;
    for (size_t i = 0; i < cells.size(); ++i) {
        CellState& cell = cells[i];
        const bool touchable = reaches(cell.y, touchReach);
        if (touchable != cell.touchable) {
            cell.touchable = touchable;
            editItemBoxVec[i]->getBtnMenu()->setEnabled(touchable);
        }
        const bool shown = reaches(cell.y, drawReach);
        if (shown != cell.shown) {
            cell.shown = shown;
            editItemBoxVec[i]->setVisible(shown);
        }
    }
}

void EditItemArray::showColorBoard() {
    if (partType == PART_HAIR) {
        editColorBoard->on();
    } else {
        editColorBoard->off();
    }
}

void EditItemArray::selectCallBack(int num) {
    if (!isMultiChoice(partType)) {
        for (size_t i = 0; i < cells.size(); ++i) mark(i, cells[i].num == num);
        return;
    }
    // Multi-choice: the main item and every extra item stay marked besides
    // `num`; cell 0 (nothing worn) only while nothing else is marked.
    // Stored numbers outside the category (a damaged store) count as the default item 0.
    std::vector<int32_t> worn;
    if (const CharacterBody* body = GameData::getInstance()->editBody) {
        const CharacterBodyInfo info = body->getBodyInfo();
        worn = partType == PART_ACCESSORY ? info.additionalAccessoryVec : info.additionalCorsalyAccessoryVec;
        worn.push_back(info.itemNumVec[static_cast<size_t>(partType)]);
        for (int32_t& item : worn) {
            if (item < 0 || item >= itemCnt) item = 0;
        }
    }
    bool anyItemMarked = false;
    size_t nothingCell = cells.size();
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cellNum = cells[i].num;
        const bool wanted = cellNum == num || std::find(worn.begin(), worn.end(), cellNum) != worn.end();
        mark(i, wanted);
        anyItemMarked = anyItemMarked || (wanted && cellNum != 0);
        if (cellNum == 0) nothingCell = i;
    }
    if (anyItemMarked && nothingCell < cells.size()) mark(nothingCell, false);
}

void EditItemArray::mark(size_t cell, bool selected) {
    // A tapped cell marks or unmarks itself before it reports here, so `marked` may lag for that one
    // cell only: marking again and unmarking what was marked are both harmless.
    if (selected) {
        editItemBoxVec[cell]->selected();
    } else if (cells[cell].marked) {
        editItemBoxVec[cell]->unSelected();
    }
    cells[cell].marked = selected;
}

void EditItemArray::loadSelected() {
    const CharacterBody* body = GameData::getInstance()->editBody;
    if (body == nullptr) return;
    const CharacterBodyInfo info = body->getBodyInfo();
    int mainItem = info.itemNumVec[static_cast<size_t>(partType)];
    // A stored number outside the category (a damaged store) marks the default cell.
    if (mainItem < 0 || mainItem >= itemCnt) mainItem = 0;
    selectCallBack(mainItem);
    if (!isMultiChoice(partType)) return;
    const std::vector<int32_t>& extras =
        partType == PART_ACCESSORY ? info.additionalAccessoryVec : info.additionalCorsalyAccessoryVec;
    for (int32_t extra : extras) selectCallBack(extra);
}
