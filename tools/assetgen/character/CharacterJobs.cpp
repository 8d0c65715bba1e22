// The character family: one job per sheet of part images (a type's items are split over its
// sheets in runs of item numbers), one per thumbnail sheet, and the skin colour cells.
#include <cairo.h>

#include <algorithm>

#include "Draw.h"
#include "Jobs.h"
#include "SheetWriter.h"
#include "character/Catalogue.h"
#include "character/Parts.h"
#include "character/Thumbnail.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;
namespace ch = character;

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

fs::path characterDir(const fs::path& root, int type) {
    return root / "texture/character" / ch::keyword(type);
}

// Items [first, last) of a type go to one sheet; the sheets share the items about evenly.
int firstItemOfSheet(int type, int sheet) { return sheet * ch::maxCount(type) / ch::sheetCount(type); }

void writePartSheet(const fs::path& root, int type, int sheet) {
    std::vector<TrimmedFrame> frames;
    const int last = firstItemOfSheet(type, sheet + 1);
    for (int n = firstItemOfSheet(type, sheet); n < last; ++n) {
        ch::PartPictures pictures = ch::drawPart(type, n);
        frames.push_back(trimFrame(ch::partFrameName(type, n), pictures.part));
        if (!pictures.skin.empty()) frames.push_back(trimFrame(ch::skinFrameName(type, n), pictures.skin));
    }
    writeSheet(characterDir(root, type), ch::keyword(type), sheet, frames);
}

void writeThumbnailSheet(const fs::path& root, int type) {
    std::vector<TrimmedFrame> frames;
    for (int n = 0; n < ch::maxCount(type); ++n) {
        frames.push_back(trimFrame(ch::thumbnailFrameName(type, n), ch::drawThumbnail(type, n)));
    }
    const std::string key = ch::keyword(type);
    writeSheet(root / "texture/character/thumnail" / key, "thm_" + key, 0, frames);
}

void writeSkinColorSheet(const fs::path& root) {
    std::vector<TrimmedFrame> frames;
    const Image cell = skinColorCell();
    for (int n = 0; n < ch::maxCount(ch::kSkinColor); ++n) {
        frames.push_back(trimFrame(ch::partFrameName(ch::kSkinColor, n), cell));
    }
    writeSheet(characterDir(root, ch::kSkinColor), ch::keyword(ch::kSkinColor), 0, frames);
}

struct PlannedJob {
    Job job;
    int cost;  // items drawn, to start the longest jobs first
};

}  // namespace

std::vector<Job> characterJobs() {
    std::vector<PlannedJob> planned;
    planned.push_back({{"skincolor", writeSkinColorSheet}, 1});
    for (int type = 1; type < ch::kPartTypeCount; ++type) {
        const std::string key = ch::keyword(type);
        for (int sheet = 0; sheet < ch::sheetCount(type); ++sheet) {
            const int items = firstItemOfSheet(type, sheet + 1) - firstItemOfSheet(type, sheet);
            planned.push_back({{key + "-" + std::to_string(sheet),
                                [type, sheet](const fs::path& root) { writePartSheet(root, type, sheet); }},
                               items});
        }
        if (ch::hasThumbnails(type)) {
            planned.push_back(
                {{"thm_" + key, [type](const fs::path& root) { writeThumbnailSheet(root, type); }},
                 ch::maxCount(type)});
        }
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const PlannedJob& a, const PlannedJob& b) { return a.cost > b.cost; });
    std::vector<Job> jobs;
    jobs.reserve(planned.size());
    for (PlannedJob& p : planned) jobs.push_back(std::move(p.job));
    return jobs;
}

}  // namespace assetgen
