// The sticker family: one job per sheet.
#include "Jobs.h"
#include "stickers/Families.h"

namespace assetgen {

namespace {
// Builds jobs that pair an output name with a function to be run later on a root path. Frames are
// drawn only when that function runs, so the lambda keeps its own copy of the keyword, which must
// outlast the caller's string.
Job sheetJob(const std::string& keyword, std::vector<TrimmedFrame> (*frames)()) {
    return {"texture/sticker/" + keyword, [=](const std::filesystem::path& root) {
                writeSheet(root / "texture/sticker" / keyword, keyword, 0, frames());
            }};
}

// Both object sheets share one path and differ by the sheet number.
Job objectSheetJob(int sheet) {
    return {"texture/sticker/objsticker-" + std::to_string(sheet),
            [sheet](const std::filesystem::path& root) {
                writeSheet(root / "texture/sticker/objsticker", "objsticker", sheet,
                           sticker::objectFrames(sheet));
            }};
}
}  // namespace

std::vector<Job> stickerJobs() {
    return {
        objectSheetJob(0),
        objectSheetJob(1),
        sheetJob("speechbubble", sticker::speechBubbleFrames),
        sheetJob("petsticker", sticker::petFrames),
        sheetJob("christmassticker", sticker::christmasFrames),
        sheetJob("brimlark", sticker::brimlarkFrames),
        sheetJob("corsaly", sticker::corsalyFrames),
    };
}

}  // namespace assetgen
