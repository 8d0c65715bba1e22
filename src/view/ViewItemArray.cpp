// Laying out the item grid of one view type.
#include "view/ViewItemArray.h"

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/ui/ScrollView.h"
#include "view/StickerBase.h"
#include "view/StickerBoard.h"
#include "view/ViewItemBox.h"

namespace {

// Builds a scrolling grid of ViewItemBox cells for one item type and rebuilds it when the type
// changes. init() counts the items, generateScrollView() turns the count into a content height,
// and generateLists() places the cells down from that height, so the three steps run in this
// order. isOffered() decides which items get a cell and, for VIEW_BRIMLARK, which are counted.
constexpr float kColumnGap = 12;
constexpr float kRowGap = 20;
constexpr float kRowPitch = ViewItemBox::kCellSize + kRowGap;
constexpr float kColumnPitch = ViewItemBox::kCellSize + kColumnGap;
constexpr float kBottomMargin = 50;
// The first column's centre: 1242 / 2 - 184 x 2.5 - 12 x 2.
constexpr float kFirstX = 137;
// The first row's centre below the content's top: 184 / 2 + 20 + 10.
constexpr float kFirstRowDrop = 122;
constexpr int kScrollZOrder = 2;

}  // namespace

engine::RefPtr<ViewItemArray> ViewItemArray::create(int type) {
    engine::RefPtr<ViewItemArray> array = engine::makeRef<ViewItemArray>();
    array->init(type);
    return array;
}

bool ViewItemArray::init(int type) {
    partType = type;
    // This count only sets the content height; the cells themselves come from
    // getViewItemArraySort().
    itemCnt = ItemStatics::getViewItemMaxCnt(type);
    if (type == VIEW_BRIMLARK) {
        int plates = 0;
        for (int num = 0; num < itemCnt; ++num) plates += isOffered(type, num) ? 1 : 0;
        itemCnt = plates;
    }
    generateScrollView();
    generateLists();
    return true;
}

void ViewItemArray::renewPartType(int type) {
    if (scrollView) scrollView->removeFromParent();
    scrollView = nullptr;
    // generateLists() only appends, so pointers to the old grid's cells must be dropped before
    // init() runs.
    boxVec.clear();
    init(type);
}

bool ViewItemArray::isOffered(int type, int num) {
    if (ItemStatics::isHideViewItem(type, num)) return false;
    return type != VIEW_BRIMLARK || StickerBase::isTextKind(ItemStatics::getStickerStateByType(type, num));
}

void ViewItemArray::allRenewBox() {
    for (ViewItemBox* box : boxVec) box->allRenew();
}

void ViewItemArray::generateScrollView() {
    // The row count is count / 6 + 1 even for a multiple of 6, and hidden items count.
    const int rows = itemCnt / kColumns + 1;
    contentHeight = kRowPitch * static_cast<float>(rows) + kBottomMargin;
    const float width = StickerBoard::kBoardWidth;
    const float height = StickerBoard::kBoardHeight;
    engine::RefPtr<engine::Node> container = engine::Node::create();
    container->setContentSize({width, contentHeight});
    scrollView = addChild(engine::ScrollView::create({width, height}, container), kScrollZOrder);
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    // The board area's lower-left corner is the screen's (0, 0); the first row starts at the top.
    scrollView->setPosition(-width / 2, -height / 2);
    // Puts the content's top edge on the view's top edge: 12 items give 204 x 3 + 50 = 662, so the
    // offset is 529 - 662 = -133.
    scrollView->setContentOffset({0, height - contentHeight});
}

void ViewItemArray::generateLists() {
    engine::Node* container = scrollView->getContainer();
    int shown = 0;
    for (const int num : ItemStatics::getViewItemArraySort(partType)) {
        if (!isOffered(partType, num)) continue;
        ViewItemBox* box = container->addChild(ViewItemBox::create(partType, num));
        // shown counts placed cells, not item numbers, so a skipped item leaves no hole. The
        // eighth cell (shown 7) lands in row 1, column 1, at x = 137 + 196 = 333 and 122 + 204 =
        // 326 below the top.
        const int row = shown / kColumns;
        box->setPosition(kFirstX + kColumnPitch * static_cast<float>(shown % kColumns),
                         contentHeight - kFirstRowDrop - kRowPitch * static_cast<float>(row));
        boxVec.push_back(box);
        ++shown;
    }
}
