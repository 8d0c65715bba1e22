/*
 * Turns source images into a packed texture and its frame list. Trimming comes first and records
 * where each picture lay in its source; the packer then assigns positions, and a single loop both
 * copies the pixels and records the matching list entry. Sizes, placements and frames share one
 * index throughout, so their order must not change in between. Nothing is written until packing
 * has succeeded.
 */
#include "SheetWriter.h"

#include <stdexcept>
#include <utility>

#include "FileWrite.h"
#include "Packer.h"
#include "Plist.h"

namespace assetgen {
namespace {

// Empty pixels kept between neighbours in the texture.
constexpr int kPadding = 2;

// Grows [start, start+length) by one pixel inside [0, limit) so its length gets limit's parity.
void matchParity(int& start, int& length, int limit) {
    // Differing parity means the length is not the limit, so there is a free pixel on at least one
    // side. With limit 9, start 3 and length 4 grow to the right into 3 and 5; start 5 and length
    // 4 already touch the end and become 4 and 5.
    if ((length - limit) % 2 == 0) return;
    if (start + length < limit) {
        ++length;
    } else {
        --start;
        ++length;
    }
}

void writePackedSheet(const std::filesystem::path& dir, const std::string& base, int index,
                      const std::vector<const TrimmedFrame*>& frames) {
    const std::string stem = base + "-" + std::to_string(index);
    std::vector<PackSize> sizes;
    sizes.reserve(frames.size());
    for (const TrimmedFrame* f : frames) sizes.push_back({f->picture.width(), f->picture.height()});
    const std::optional<PackResult> packed = packRects(sizes, kMaxSheetSide, kPadding);
    if (!packed) {
        throw std::runtime_error("sheet '" + stem + "': " + std::to_string(frames.size()) +
                                 " frames do not fit in " + std::to_string(kMaxSheetSide) + "x" +
                                 std::to_string(kMaxSheetSide));
    }

    Image texture(packed->width, packed->height);
    cairo_t* cr = cairo_create(texture.surface());
    // Copies colour and alpha as they are instead of blending them with the texture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::vector<PlistFrame> entries;
    entries.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const TrimmedFrame& f = *frames[i];
        const PackPlacement& at = packed->placements[i];
        cairo_set_source_surface(cr, f.picture.surface(), at.x, at.y);
        cairo_rectangle(cr, at.x, at.y, f.picture.width(), f.picture.height());
        cairo_fill(cr);
        entries.push_back({f.name,
                           {at.x, at.y, f.picture.width(), f.picture.height()},
                           f.sourceRect,
                           f.sourceW,
                           f.sourceH});
    }
    cairo_destroy(cr);

    const std::string textureName = stem + ".png";
    writePng(dir / textureName, texture);
    writeFileAtomic(dir / (stem + ".plist"),
                    plistDocument(entries, textureName, packed->width, packed->height));
}

}  // namespace

TrimmedFrame trimFrame(std::string name, const Image& source) {
    TrimmedFrame out;
    out.name = std::move(name);
    out.sourceW = source.width();
    out.sourceH = source.height();
    PixelRect rect = source.opaqueBounds();
    // An empty picture still needs a drawable frame. The side takes the parity of the source, so
    // the centring divides evenly: a width of 5 gives w = 1 at x = 2, and 6 gives w = 2 at x = 2.
    // The frame's offset is then zero.
    if (rect.w == 0) {
        rect.w = 2 - out.sourceW % 2;
        rect.h = 2 - out.sourceH % 2;
        rect.x = (out.sourceW - rect.w) / 2;
        rect.y = (out.sourceH - rect.h) / 2;
    } else {
        matchParity(rect.x, rect.w, out.sourceW);
        matchParity(rect.y, rect.h, out.sourceH);
    }
    out.sourceRect = rect;
    out.picture = source.crop(rect);
    return out;
}

void writeSheet(const std::filesystem::path& dir, const std::string& base, int index,
                const std::vector<TrimmedFrame>& frames) {
    // Passes pointers to avoid copying the pictures; they stay valid because frames outlives the
    // call.
    std::vector<const TrimmedFrame*> all;
    all.reserve(frames.size());
    for (const TrimmedFrame& f : frames) all.push_back(&f);
    writePackedSheet(dir, base, index, all);
}

}  // namespace assetgen
