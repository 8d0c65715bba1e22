// Lays cells out row by row from the top-left and renders each page off screen.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "NumberStamp.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"

namespace contactsheets {
namespace {

// Cells are only queued as callbacks at first; writing slices the queue into pages of columns
// times rows and draws each page in one go. For a page, a temporary node tree is built from the
// callbacks, rendered to an image, stamped with the cell numbers and saved as PNG. Pictures
// therefore exist only while their page is drawn, and whatever a callback refers to must still be
// alive at that time. The first page that fails ends the run.
constexpr engine::Color4B kGap{208, 200, 196, 255};
constexpr engine::Color4B kCellBackground{255, 246, 236, 255};
constexpr engine::Color4B kFeaturedBackground{250, 228, 160, 255};
constexpr float kGapWidth = 2;
// A two-digit number gets a plate 2 * 16 + 4 = 36 pixels wide and 7 * 4 = 28 high.
constexpr int kNumberScale = 4;

}  // namespace

ContactSheet::ContactSheet(std::string name, engine::Size cell, int columns, int rows)
    : name_(std::move(name)), cell_(cell), columns_(columns), rows_(rows) {}

void ContactSheet::add(int number, bool featured, CellContent content) {
    cells_.push_back({number, featured, std::move(content)});
}

// An empty result also comes back when no cells were added. After a failure, pages saved earlier
// stay on disk although they are not listed.
std::vector<std::string> ContactSheet::write(const std::string& directory) const {
    std::vector<std::string> files;
    // Must not be zero, or the loop below would never advance.
    const size_t perPage = static_cast<size_t>(columns_ * rows_);
    for (size_t first = 0; first < cells_.size(); first += perPage) {
        char page[32];
        std::snprintf(page, sizeof page, "_p%02zu.png", first / perPage + 1);
        const std::string path = directory + "/" + name_ + page;
        if (!writePage(path, first)) return {};
        files.push_back(path);
    }
    return files;
}

bool ContactSheet::writePage(const std::string& path, size_t first) const {
    const size_t last = std::min(cells_.size(), first + static_cast<size_t>(columns_ * rows_));
    // Rounds up, so a last page is only as tall as it needs: 13 cells in 5 columns give (13 + 4) /
    // 5 = 3 rows.
    const int usedRows =
        static_cast<int>((last - first + static_cast<size_t>(columns_) - 1) / static_cast<size_t>(columns_));
    const engine::Size page(cell_.width * static_cast<float>(columns_),
                            cell_.height * static_cast<float>(usedRows));

    engine::RefPtr<engine::Node> root = engine::Node::create();
    root->setContentSize(page);
    for (size_t i = first; i < last; ++i) {
        const Cell& cell = cells_[i];
        const int index = static_cast<int>(i - first);
        // Row 0 is the top row; the engine's y axis points up.
        const float left = cell_.width * static_cast<float>(index % columns_);
        const float bottom = page.height - cell_.height * static_cast<float>(index / columns_ + 1);

        engine::RefPtr<engine::ColorLayer> background =
            engine::ColorLayer::create(cell.featured ? kFeaturedBackground : kCellBackground,
                                       cell_.width - 2 * kGapWidth, cell_.height - 2 * kGapWidth);
        background->setPosition(left + kGapWidth, bottom + kGapWidth);
        root->addChild(background);

        engine::RefPtr<engine::Node> content = cell.content();
        // A cell without a picture still keeps its background and number.
        if (!content) continue;
        // The cell's picture stays inside the cell, whatever its parts reach out to.
        engine::RefPtr<engine::Node> frame = engine::Node::create();
        frame->setContentSize(background->getContentSize());
        frame->setPosition(background->getPosition());
        frame->setClippingToBounds(true);
        // Content is laid out from the cell's corner, but the frame starts one gap width further
        // in; shifting back keeps it in place.
        content->setPosition(content->getPosition() - engine::Vec2(kGapWidth, kGapWidth));
        frame->addChild(content);
        root->addChild(frame);
    }

    std::optional<engine::Image> image =
        engine::Director::instance().renderToImage(*root, engine::Rect(0, 0, page.width, page.height), kGap);
    if (!image) {
        engine::logf(engine::LogLevel::Error, "CONTACTSHEET", "cannot draw page '%s'", path.c_str());
        return false;
    }
    // Stamped after rendering, so no picture can cover a number. Image rows count from the top, so
    // the row needs no flip here.
    for (size_t i = first; i < last; ++i) {
        const int index = static_cast<int>(i - first);
        stampNumber(*image, static_cast<int>(cell_.width) * (index % columns_) + 6,
                    static_cast<int>(cell_.height) * (index / columns_) + 6, cells_[i].number, kNumberScale);
    }
    return image->savePng(path, false);
}

}  // namespace contactsheets
