// The character family: one job per sheet of part images, plus the thumbnail sheets.
#include <cairo.h>

#include "Draw.h"
#include "Jobs.h"
#include "SheetWriter.h"
#include "character/Catalogue.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// The colour cell of the skin colour type: white with soft grey shading, tinted at run time.
Image skinColorCell() {
    Image image(96, 96);
    cairo_t* cr = cairo_create(image.surface());
    draw::roundedRect(cr, 6, 6, 84, 84, 22);
    draw::shape(cr, palette::kWhite, 4, 0.14, 0.22);
    draw::highlight(cr, 34, 30, 20, 12, 0.8);
    cairo_destroy(cr);
    return image;
}

}  // namespace

std::vector<Job> characterJobs() {
    std::vector<Job> jobs;
    jobs.push_back({"skincolor", [](const fs::path& root) {
                        const std::string key = character::keyword(character::kSkinColor);
                        std::vector<TrimmedFrame> frames;
                        for (int n = 0; n < character::maxCount(character::kSkinColor); ++n) {
                            frames.push_back(trimFrame("skincolor_" + std::to_string(n) + ".png", skinColorCell()));
                        }
                        writeSheets(root / "texture/character" / key, key, 1, frames);
                    }});
    return jobs;
}

}  // namespace assetgen
