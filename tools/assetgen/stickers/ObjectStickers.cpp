// The object stickers (view type "objsticker", 178 items on 2 sheets): everyday things for the
// ordinary items and precious things on a gold glow for the featured items 77 to 151.
#include <algorithm>

#include "stickers/Families.h"
#include "stickers/Things.h"

namespace assetgen::sticker {

namespace {
constexpr int kCount = 178;
constexpr int kFeaturedFirst = 77;
constexpr int kFeaturedLast = 151;

const draw::Pattern kPatterns[] = {draw::Pattern::None, draw::Pattern::Dots, draw::Pattern::Stripes,
                                   draw::Pattern::Hearts, draw::Pattern::Checks};
}  // namespace

std::vector<TrimmedFrame> objectFrames(int sheet) {
    std::vector<TrimmedFrame> frames;
    const auto& everyday = everydayThings();
    const auto& fancy = fancyThings();
    const int kinds = static_cast<int>(everyday.size());
    const int first = sheet == 0 ? 0 : kObjectsOnFirstSheet;
    const int end = sheet == 0 ? kObjectsOnFirstSheet : kCount;
    // Ordinal of the item among the ordinary or the featured items: what it shows depends on it.
    int ordinary = std::min(first, kFeaturedFirst) + std::max(0, first - kFeaturedLast - 1);
    int featured = std::clamp(first - kFeaturedFirst, 0, kFeaturedLast - kFeaturedFirst + 1);
    for (int n = first; n < end; ++n) {
        const bool isFeatured = n >= kFeaturedFirst && n <= kFeaturedLast;
        Look look;
        Image picture;
        if (isFeatured) {
            // Fancy things first, then everyday things dressed in gold.
            const int f = featured++;
            const int fancyKinds = static_cast<int>(fancy.size());
            const bool fancyThing = f < fancyKinds * 3;
            const Thing& thing = fancyThing ? fancy[f % fancyKinds] : everyday[(f * 7) % kinds];
            look.variant = fancyThing ? f / fancyKinds : f;
            look.main = fancyThing ? pastel(f * 3 + 1) : palette::kGold.lighter(0.1);
            look.accent = pastel(f + 4);
            look.pattern = fancyThing ? draw::Pattern::None : draw::Pattern::Stars;
            const int side = static_cast<int>(thing.size * 1.35);
            picture = paintThing(side, side, thing.size, look, [&](cairo_t* cr, const Look& l) {
                featuredGlow(cr);
                thing.paint(cr, l);
                featuredSparkles(cr, static_cast<unsigned>(n));
            });
        } else {
            const int r = ordinary++;
            const Thing& thing = everyday[r % kinds];
            look.variant = r / kinds;
            look.main = pastel(r * 3 + look.variant);
            look.accent = pastel(r * 3 + look.variant + 5);
            look.pattern = kPatterns[(r / kinds + r) % 5];
            const int side = static_cast<int>(thing.size * 1.2);
            picture = paintThing(side, side, thing.size, look, thing.paint);
        }
        frames.push_back(trimFrame(frameName("objsticker", n), picture));
    }
    return frames;
}

}  // namespace assetgen::sticker
