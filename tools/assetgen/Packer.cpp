// Skyline packing, bottom-left with best fit, tried over several bin widths; the tightest bin wins.
#include "Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetgen {
namespace {

// One flat step of the skyline: the span from x to x + w is taken from 0 up to height y, and the
// next free spot above it starts at y.
struct SkylineNode {
    int x;
    int y;
    int w;
};

// The bin as a silhouette instead of a list of rectangles. The nodes run from left to right
// without gaps or overlaps and together span the whole width; fitAt and addLevel both rely on
// that. Space enclosed below a step is given up, as only the top of each step is remembered.
class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height) { nodes_.push_back({0, 0, width}); }

    // Places a w x h rectangle at the lowest top edge available; false when it does not fit.
    bool place(int w, int h, PackPlacement& out) {
        // One more than the bin height, so the first candidate that fits inside the bin is bound
        // to beat it.
        int bestTop = height_ + 1;
        int bestX = 0;
        size_t bestIndex = nodes_.size();
        for (size_t i = 0; i < nodes_.size(); ++i) {
            int y = 0;
            if (!fitAt(i, w, y)) continue;
            const int top = y + h;
            if (top > height_) continue;
            if (top < bestTop || (top == bestTop && nodes_[i].x < bestX)) {
                bestTop = top;
                bestX = nodes_[i].x;
                bestIndex = i;
            }
        }
        // The index still holds its past-the-end start value, so no step could carry the
        // rectangle; the skyline is left unchanged.
        if (bestIndex == nodes_.size()) return false;
        out = {bestX, bestTop - h};
        addLevel(bestIndex, {bestX, bestTop, w});
        usedWidth_ = std::max(usedWidth_, bestX + w);
        usedHeight_ = std::max(usedHeight_, bestTop);
        return true;
    }

    int usedWidth() const { return usedWidth_; }
    int usedHeight() const { return usedHeight_; }

private:
    // The height at which a rectangle of width w starting at node i rests.
    bool fitAt(size_t i, int w, int& y) const {
        // Walks right from node i until width w is covered and takes the highest step met, since
        // the rectangle must clear them all. With steps {0,5,4} and {4,3,6} in a bin 10 wide, w =
        // 6 rests at 5 from the first step and at 3 from the second.
        if (nodes_[i].x + w > width_) return false;
        int remaining = w;
        y = 0;
        for (size_t j = i; remaining > 0; ++j) {
            if (j == nodes_.size()) return false;
            y = std::max(y, nodes_[j].y);
            remaining -= nodes_[j].w;
        }
        return true;
    }

    // Puts the new step in front of the node it starts on, then cuts away whatever it now covers
    // to restore the gapless order. Inserting {4,8,3} before {4,3,6} gives right = 7, so the old
    // step shrinks to {7,3,3}; a step covered completely is erased and the next one is examined.
    void addLevel(size_t index, SkylineNode node) {
        nodes_.insert(nodes_.begin() + static_cast<ptrdiff_t>(index), node);
        const int right = node.x + node.w;
        for (size_t i = index + 1; i < nodes_.size();) {
            SkylineNode& next = nodes_[i];
            if (next.x >= right) break;
            const int shrink = right - next.x;
            if (shrink >= next.w) {
                nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(i));
                continue;
            }
            next.x += shrink;
            next.w -= shrink;
            break;
        }
        // Joins neighbours of equal height. The index stays put after a join, so a run of three
        // equal steps collapses into one.
        for (size_t i = 0; i + 1 < nodes_.size();) {
            if (nodes_[i].y == nodes_[i + 1].y) {
                nodes_[i].w += nodes_[i + 1].w;
                nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    int width_;
    int height_;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
    std::vector<SkylineNode> nodes_;
};

// One attempt at a fixed width. Rectangles go in by the given order, but each placement is stored
// under its input index, so results line up with sizes. The first rectangle that finds no room
// ends the attempt.
std::optional<PackResult> packWithWidth(const std::vector<PackSize>& sizes, const std::vector<size_t>& order,
                                        int binWidth, int maxSide, int padding) {
    // Each rectangle reserves its padding on the right and top; the bin may overhang by one padding.
    Skyline skyline(binWidth + padding, maxSide + padding);
    PackResult result;
    result.placements.resize(sizes.size());
    for (const size_t i : order) {
        if (!skyline.place(sizes[i].w + padding, sizes[i].h + padding, result.placements[i]))
            return std::nullopt;
    }
    // Takes off the padding reserved past the last rectangle: a lone 10 x 6 with padding 2
    // occupies 12 x 8 and reports 10 x 6. The floor of 1 keeps the size usable when the rectangles
    // are empty.
    result.width = std::max(1, skyline.usedWidth() - padding);
    result.height = std::max(1, skyline.usedHeight() - padding);
    return result;
}

}  // namespace

std::optional<PackResult> packRects(const std::vector<PackSize>& sizes, int maxSide, int padding) {
    if (sizes.empty()) return PackResult{1, 1, {}};
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tall rectangles first, then wide ones, so that small ones fill in later. The stable sort
    // keeps equal sizes in input order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });

    long long area = 0;
    int widest = 0;
    for (const PackSize& s : sizes) {
        area += static_cast<long long>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w);
    }
    // Only the width needs a check here; a rectangle that is too tall is refused by Skyline::place
    // on every attempt.
    if (widest > maxSide) return std::nullopt;
    // The search starts at half the side of a square with the padded area, but never narrower than
    // the widest rectangle.
    const int lowest = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) * 0.5));

    std::optional<PackResult> best;
    constexpr int kTries = 24;
    for (int t = 0; t <= kTries; ++t) {
        // The squared step crowds the trials near the narrow end. With lowest 512 and maxSide
        // 2048, t = 1 gives 514, t = 12 gives 896 and t = 24 gives 2048. The product is 64-bit so
        // that it cannot overflow on the way.
        const int width =
            lowest + static_cast<int>(static_cast<long long>(maxSide - lowest) * t * t / (kTries * kTries));
        std::optional<PackResult> candidate = packWithWidth(sizes, order, width, maxSide, padding);
        if (!candidate) continue;
        const long long candidateArea = static_cast<long long>(candidate->width) * candidate->height;
        const long long bestArea = best ? static_cast<long long>(best->width) * best->height : 0;
        // Compares the size really used, not the trial width. On equal area the shorter long side
        // wins, so 200 x 200 beats 100 x 400.
        if (!best || candidateArea < bestArea ||
            (candidateArea == bestArea &&
             std::max(candidate->width, candidate->height) < std::max(best->width, best->height))) {
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace assetgen
