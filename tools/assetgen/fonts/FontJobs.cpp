// The font family: the application's two label fonts and the consent popups' fonts, all taken from
// the system's Noto packages, with their licences beside them, and the shipped policy text.
#include <stdexcept>

#include "Jobs.h"
#include "fonts/CollectionFace.h"

namespace assetgen {

namespace {
using std::filesystem::path;

const path kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
const path kNotoCore = "/usr/share/fonts/truetype/noto";
const path kCjkLicence = "/usr/share/doc/fonts-noto-cjk/copyright";
const path kCoreLicence = "/usr/share/doc/fonts-noto-core/copyright";

void copyInto(const path& from, const path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw std::runtime_error("FONT: cannot copy '" + from.string() + "' to '" + to.string() + "' (" +
                                 error.message() + ")");
}
}  // namespace

std::vector<Job> fontJobs() {
    return {
        // The Korean label font: the Korean face of Noto Sans CJK Bold (Hangul, kana, kanji, Latin).
        {"fonts/BMJUA_otf.otf",
         [](const path& root) {
             font::extractFace(kCjkBold, "Noto Sans CJK KR", root / "fonts/BMJUA_otf.otf");
             copyInto(kCjkLicence, root / "fonts/LICENSE-NotoSansCJK.txt");
         }},
        // The Japanese label font: the Japanese face, whose kanji follow Japanese forms.
        {"fonts/YasashisaBold.otf",
         [](const path& root) {
             font::extractFace(kCjkBold, "Noto Sans CJK JP", root / "fonts/YasashisaBold.otf");
         }},
        {"UserPrivacy fonts",
         [](const path& root) {
             copyInto(kNotoCore / "NotoSans-Bold.ttf", root / "UserPrivacy/NotoSans-Bold.ttf");
             copyInto(kNotoCore / "NotoSans-Regular.ttf", root / "UserPrivacy/NotoSans-Regular.ttf");
             copyInto(kCoreLicence, root / "UserPrivacy/LICENSE-NotoSans.txt");
         }},
        {"UserPrivacy/UserPrivacyText.txt",
         [](const path& root) {
             copyInto(path(ASSETGEN_DATA_DIR) / "UserPrivacyText.txt",
                      root / "UserPrivacy/UserPrivacyText.txt");
         }},
    };
}

}  // namespace assetgen
