// Shelf packing of rectangles on a page, with freed places reused.
#include "engine/platform/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<ShelfPacker::Place> ShelfPacker::insertOn(Shelf& shelf, int width) {
    // The narrowest gap that fits, so wide gaps stay for wide pictures.
    auto best = shelf.gaps.end();
    for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
        if (gap->width >= width && (best == shelf.gaps.end() || gap->width < best->width)) best = gap;
    }
    Place place{0, shelf.y, width, shelf.height};
    if (best != shelf.gaps.end()) {
        // The whole gap goes with it: its width comes back whole on removal.
        place.x = best->x;
        place.width = best->width;
        shelf.gaps.erase(best);
    } else if (shelf.cursor + width <= side_) {
        place.x = shelf.cursor;
        shelf.cursor += width;
    } else {
        return std::nullopt;
    }
    ++shelf.placed;
    ++placed_;
    return place;
}

std::optional<ShelfPacker::Place> ShelfPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;
    const int rowHeight = std::min(side_, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    // A shelf of the same height first, then one at most a quarter taller, then a new shelf, then any
    // shelf up to twice as tall: pictures of nearly one height share shelves.
    for (const int tallest : {rowHeight, rowHeight + rowHeight / 4}) {
        for (Shelf& shelf : shelves_) {
            if (shelf.height < rowHeight || shelf.height > tallest) continue;
            if (std::optional<Place> place = insertOn(shelf, width)) return place;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + rowHeight <= side_) {
        Shelf shelf;
        shelf.y = top;
        shelf.height = rowHeight;
        shelves_.push_back(std::move(shelf));
        return insertOn(shelves_.back(), width);
    }
    for (Shelf& shelf : shelves_) {
        if (shelf.height <= rowHeight + rowHeight / 4 || shelf.height > 2 * rowHeight) continue;
        if (std::optional<Place> place = insertOn(shelf, width)) return place;
    }
    return std::nullopt;
}

void ShelfPacker::remove(const Place& place) {
    auto shelf =
        std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == place.y; });
    if (shelf == shelves_.end() || shelf->placed == 0) return;
    --shelf->placed;
    --placed_;
    if (shelf->placed == 0) {
        shelf->cursor = 0;
        shelf->gaps.clear();
    } else if (place.x + place.width == shelf->cursor) {
        shelf->cursor = place.x;
        // Gaps that now end at the cursor move it back too.
        for (auto gap = shelf->gaps.begin(); gap != shelf->gaps.end();) {
            if (gap->x + gap->width == shelf->cursor) {
                shelf->cursor = gap->x;
                shelf->gaps.erase(gap);
                gap = shelf->gaps.begin();
            } else {
                ++gap;
            }
        }
    } else {
        shelf->gaps.push_back({place.x, place.width});
    }
    while (!shelves_.empty() && shelves_.back().placed == 0) shelves_.pop_back();
}

}  // namespace engine
