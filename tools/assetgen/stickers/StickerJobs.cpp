// The sticker family: one job per sheet family.
#include "Jobs.h"
#include "stickers/Families.h"

namespace assetgen {

namespace {
Job sheetJob(const std::string& keyword, int sheets, std::vector<TrimmedFrame> (*frames)()) {
    return {"texture/sticker/" + keyword, [=](const std::filesystem::path& root) {
                writeSheets(root / "texture/sticker" / keyword, keyword, sheets, frames());
            }};
}
}  // namespace

std::vector<Job> stickerJobs() {
    return {
        sheetJob("objsticker", 2, sticker::objectFrames),
        sheetJob("speechbubble", 1, sticker::speechBubbleFrames),
        sheetJob("petsticker", 1, sticker::petFrames),
        sheetJob("christmassticker", 1, sticker::christmasFrames),
        sheetJob("brimlark", 1, sticker::brimlarkFrames),
        sheetJob("corsaly", 1, sticker::corsalyFrames),
    };
}

}  // namespace assetgen
