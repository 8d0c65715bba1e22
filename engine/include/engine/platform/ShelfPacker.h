// Places rectangles of changing sizes on one square page in rows (shelves), and takes them back.
#pragma once

#include <optional>
#include <vector>

namespace engine {

// Shelves are stacked from the top; each has a height rounded up to kShelfStep and takes rectangles left to
// right. A freed rectangle is reused by a later one that fits it; a shelf emptied is reset, and empty
// shelves at the bottom of the stack are given back to the page. Pictures that are baked again at a
// slightly different size (a sticker scaled by a gesture) thus find room where their last one was.
class ShelfPacker {
public:
    static constexpr int kShelfStep = 16;

    struct Place {
        int x = 0;
        int y = 0;  // top row, rows counted down from the page's top
        int width = 0;
        int height = 0;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    // Room for width x height pixels; none when the page is too full (or the size is empty or too large).
    std::optional<Place> insert(int width, int height);
    // Gives back a place insert() returned.
    void remove(const Place& place);
    bool empty() const { return placed_ == 0; }
    int side() const { return side_; }

private:
    struct Gap {
        int x;
        int width;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;  // first column never handed out
        int placed = 0;
        std::vector<Gap> gaps;  // freed places left of the cursor
    };

    std::optional<Place> insertOn(Shelf& shelf, int width);

    int side_;
    int placed_ = 0;
    std::vector<Shelf> shelves_;  // top to bottom
};

}  // namespace engine
