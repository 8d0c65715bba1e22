// Every resource file the application opens by name is generated, with the right shape: sticker
// sheets hold a frame for every item of their type, backgrounds are full-screen pictures, fonts,
// sounds and the policy text are real files of their formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "SheetFiles.h"
#include "engine/platform/Image.h"

namespace {

namespace fs = std::filesystem;

// The folder comes from a macro that must be defined on the compiler's command line. Names joined
// to it with `/` must stay relative, since joining an absolute path would replace the root instead
// of extending it.
const fs::path kRoot = LUNADEX_RESOURCE_DIR;

// A file that cannot be opened gives an empty vector rather than an error, so callers check the
// size before they index into the result.
std::vector<unsigned char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first `count` bytes of a file (fewer when the file is shorter).
std::vector<unsigned char> readPrefix(const fs::path& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b(count);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(count));
    // A read that hits the end of the file sets the stream's fail state but still leaves the bytes
    // it got. Cutting the vector to gcount() makes its size the number of real bytes, 0 for a
    // missing file, and the callers' length checks depend on that.
    b.resize(static_cast<std::size_t>(in.gcount()));
    return b;
}

// There is no bounds check: the caller must know that at + 4 bytes exist. The bytes 00 00 02 6D
// give 0x26D, which is 621.
uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    // Each byte is widened to uint32_t before its shift, because an unsigned char would otherwise
    // become a signed int and a byte of 0x80 or more shifted by 24 would not fit in it.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// Reads the low byte first: 44 AC gives 0xAC44, which is 44100. As with the 32-bit readers, the
// caller checks the length.
uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

struct PngSize {
    uint32_t w = 0, h = 0;
};

// The size from a PNG's header, or 0 x 0 when the file is not a PNG.
PngSize pngSize(const fs::path& path) {
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then width at 16 and height at 20.
    const auto b = readPrefix(path, 24);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test has to come first, since the comparison and the reads below it index into
    // the buffer without checks.
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return {};
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return {};
    return {be32(b, 16), be32(b, 20)};
}

// Files named by the screens, in the forms the application builds them.
std::vector<std::string> namedFiles() {
    std::vector<std::string> names = {
        "texture/splash.png",
        "texture/title/img_title_newnew.png",
        "texture/ui/img_guideline.png",
        "texture/ui/bg_board.png",
        "texture/ui/bg_catergory.png",
        "texture/ui/bg_categoryselect.png",
        "texture/ui/edit/bg_edititembox.png",
        "texture/ui/edit/bg_edititembox_premium_unlock.png",
        "texture/ui/edit/bg_edititembox_prs.png",
        "texture/ui/edit/img_new_icon.png",
        "texture/ui/edit/img_select_check.png",
        "texture/ui/edit/img_wear_nothing.png",
        "texture/ui/edit/btn_random.png",
        "texture/ui/edit/btn_random_prs.png",
        "texture/ui/view/bg_chracterstickerbox.png",
        "texture/ui/view/bg_namebar.png",
        "texture/share/pixel.png",
        "texture/share/btn_popupbutton.png",
        "texture/share/arrowbtn.png",
        "texture/share/bg_updownbtn.png",
        "texture/share/img_popup_base.png",
        "texture/share/img_setting_background.png",
        "texture/shop/gachabg.png",
        "texture/title/btn_quorvelmall_us.png",
        "texture/title/btn_quorvelmall_prs_us.png",
        "UserPrivacy/gdpr_btn.png",
        "UserPrivacy/loading.png",
        "UserPrivacy/pop_img_50.png",
        "UserPrivacy/pop_box_round.png",
        "UserPrivacy/pop_box_mid.png",
        "UserPrivacy/pop_scrollbox_round.png",
        "UserPrivacy/pop_scrollbox_mid.png",
        "UserPrivacy/pop_scroll_round.png",
        "UserPrivacy/pop_scroll_mid.png",
        "UserPrivacy/pop_btn_agree.png",
        "UserPrivacy/pop_btn_disagree.png",
        "UserPrivacy/pop_btn_gotit.png",
        "UserPrivacy/pop_btn_okay.png",
        "UserPrivacy/pop_btn_back_gray.png",
        "UserPrivacy/UserPrivacyText.txt",
        "UserPrivacy/NotoSans-Bold.ttf",
        "UserPrivacy/NotoSans-Regular.ttf",
        "fonts/BMJUA_otf.otf",
        "fonts/YasashisaBold.otf",
        "sound/bgm.mp3",
        "sound/click.wav",
        "sound/delete_item.wav",
        "sound/screenshot.wav",
    };
    // Two-state buttons: <name>.png and <name>_prs.png.
    for (const char* button : {"texture/title/btn_tiravine",
                               "texture/title/btn_title_insta",
                               "texture/title/btn_title_twitter",
                               "texture/title/btn_quorvelmall",
                               "texture/title/btn_webtoon_kr",
                               "texture/title/btn_webtoon_eng",
                               "texture/title/btn_app_0",
                               "texture/title/btn_app_1",
                               "texture/title/btn_app_2",
                               "texture/share/btn_save",
                               "texture/share/btn_setting",
                               "texture/share/btn_reset",
                               "texture/share/btn_camera",
                               "texture/share/btn_x",
                               "texture/share/btn_insta",
                               "texture/share/btn_twitter",
                               "texture/share/btn_down",
                               "texture/share/btn_exit",
                               "texture/share/btn_sound",
                               "texture/share/btn_sfx",
                               "texture/share/btn_undo",
                               "texture/share/btn_redo",
                               "texture/shop/btn_color_palette",
                               "texture/shop/btn_x",
                               "texture/ui/edit/bg_color",
                               "texture/ui/view/btn_deletebar",
                               "texture/ui/view/btn_plus",
                               "texture/ui/view/btn_delete",
                               "texture/ui/view/btn_revise",
                               "texture/ui/view/capture/btn_frame_1",
                               "texture/ui/view/capture/btn_frame_2",
                               "texture/ui/view/capture/btn_screenshot",
                               "texture/ui/view/capture/btn_share"}) {
        // The list holds stems without an extension, so one entry stands for two files:
        // "texture/share/btn_x" gives btn_x.png and btn_x_prs.png. A button with a single picture
        // belongs in the plain list above instead.
        names.push_back(std::string(button) + ".png");
        names.push_back(std::string(button) + "_prs.png");
    }
    // Localised title pictures: Korean without suffix, "_us" and "_jp" for the others.
    for (const char* base :
         {"texture/title/btn_start", "texture/title/btn_start_prs", "texture/title/img_title_logo"}) {
        // Three stems with three suffixes give nine names. For the pressed start button the
        // language follows the state, as in btn_start_prs_us.png, so "_prs" is not necessarily the
        // last part of a name.
        for (const char* suffix : {"", "_us", "_jp"}) names.push_back(std::string(base) + suffix + ".png");
    }
    for (int i = 0; i <= 5; ++i)
        names.push_back("texture/effect/touch/touch_effect_" + std::to_string(i) + ".png");
    for (const char* k : {"skincolor", "hair", "eye", "eyebrow", "mouse", "topclothes", "coat", "botclothes",
                          "wholebodyclothes", "shoes", "blusher", "accessory", "wing", "accessory_corsaly",
                          "bag", "animalclothes", "noble", "christmasclothes"}) {
        names.push_back(std::string("texture/ui/edit/taplist/taplist_") + k + ".png");
    }
    for (const char* k : {"charsticker", "bg", "objsticker", "speechbubble", "petsticker", "christmassticker",
                          "brimlark", "corsaly"}) {
        names.push_back(std::string("texture/ui/view/taplist/taplist_") + k + ".png");
    }
    return names;
}

TEST(NamedFiles, everyFileTheApplicationNamesExistsAndIsNotEmpty) {
    for (const std::string& name : namedFiles()) {
        const fs::path path = kRoot / name;
        // This has to be an ASSERT, because file_size throws for a missing file. It also ends the
        // test at the first missing name, while the EXPECT checks below let the loop go on.
        ASSERT_TRUE(fs::exists(path)) << name;
        EXPECT_GT(fs::file_size(path), 0u) << name;
        if (path.extension() == ".png") {
            // pngSize reports 0 x 0 for whatever lacks a PNG signature and IHDR chunk, so a
            // positive width is enough to tell that the header is there.
            EXPECT_GT(pngSize(path).w, 0u) << name << " is not a PNG";
        }
    }
}

TEST(NamedFiles, pressedButtonPicturesMatchTheirNormalPicturesInSize) {
    for (const std::string& name : namedFiles()) {
        const auto at = name.rfind("_prs");
        if (at == std::string::npos) continue;
        std::string normal = name;
        // Removes the four characters of "_prs" wherever they stand, keeping a language suffix:
        // btn_start_prs_us.png is compared with btn_start_us.png, not with the Korean picture.
        normal.erase(at, 4);
        // Two unreadable pictures would both come out as 0 x 0 and compare equal; that the files
        // exist and are PNGs is the business of the test before this one.
        const PngSize a = pngSize(kRoot / normal), b = pngSize(kRoot / name);
        EXPECT_EQ(a.w, b.w) << name;
        EXPECT_EQ(a.h, b.h) << name;
    }
}

TEST(NamedFiles, stretchedPiecesAndThePixelHaveTheSizesTheScreensScaleThemBy) {
    EXPECT_EQ(pngSize(kRoot / "texture/share/pixel.png").w, 4u);
    EXPECT_EQ(pngSize(kRoot / "texture/share/pixel.png").h, 4u);
    for (const char* mid : {"UserPrivacy/pop_box_mid.png", "UserPrivacy/pop_scrollbox_mid.png",
                            "UserPrivacy/pop_scroll_mid.png"}) {
        // With a height of one row, the vertical scale factor equals the height drawn: a factor of
        // 300 gives 300 rows.
        EXPECT_EQ(pngSize(kRoot / mid).h, 1u) << mid;
    }
    // A middle piece lines up with its caps.
    EXPECT_EQ(pngSize(kRoot / "UserPrivacy/pop_box_mid.png").w,
              pngSize(kRoot / "UserPrivacy/pop_box_round.png").w);
    EXPECT_EQ(pngSize(kRoot / "UserPrivacy/pop_scrollbox_mid.png").w,
              pngSize(kRoot / "UserPrivacy/pop_scrollbox_round.png").w);
    // The policy frame's caps are as tall as the popup's layout assumes, so the frame ends where the text
    // does.
    EXPECT_EQ(pngSize(kRoot / "UserPrivacy/pop_scrollbox_round.png").h, 15u);
    // The guide strip's bottom edge lies 262 units below the top of the screen.
    EXPECT_EQ(pngSize(kRoot / "texture/ui/img_guideline.png").h, 262u);
}

// The keyword serves as folder name, sheet file stem and frame name prefix. `items` is the total
// over all sheets of the family, not the number per sheet.
struct SheetFamily {
    std::string keyword;
    int sheets;
    int items;
};

TEST(NamedFiles, stickerSheetsHoldAFrameForEveryItemOfTheirType) {
    // These totals are written out by hand and must change together with the generated stickers.
    // For objsticker they mean frames objsticker_0.png to objsticker_177.png, spread over
    // objsticker-0 and objsticker-1.
    const SheetFamily families[] = {{"objsticker", 2, 178}, {"speechbubble", 1, 23},
                                    {"petsticker", 1, 37},  {"christmassticker", 1, 26},
                                    {"brimlark", 1, 33},    {"corsaly", 1, 10}};
    for (const SheetFamily& f : families) {
        SCOPED_TRACE(f.keyword);
        // A multiset keeps repeats, so a frame packed into both sheets of a family is counted
        // twice and fails the check for exactly one below. A plain set would hide it.
        std::multiset<std::string> frames;
        for (int i = 0; i < f.sheets; ++i) {
            const fs::path base =
                kRoot / "texture/sticker" / f.keyword / (f.keyword + "-" + std::to_string(i));
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file((base.string() + ".plist").c_str())) << base;
            const pugi::xml_node dict = doc.child("plist").child("dict");
            pugi::xml_node framesDict, metadata;
            // In a plist dictionary each key element is followed by its value as a sibling, not a
            // child, so the value is found by stepping on from the key. If a section is absent its
            // node stays null.
            for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
                if (std::string(key.text().get()) == "frames") framesDict = key.next_sibling("dict");
                if (std::string(key.text().get()) == "metadata") metadata = key.next_sibling("dict");
            }
            ASSERT_TRUE(framesDict) << base;
            // next_sibling stays on one level, so this collects the frame names and not the keys
            // inside each frame's own dictionary.
            for (pugi::xml_node key = framesDict.child("key"); key; key = key.next_sibling("key")) {
                frames.insert(key.text().get());
            }
            // The texture the frame list names lies beside it.
            std::string texture;
            // Without metadata this loop does not run; the name then stays empty and the
            // comparison below fails.
            for (pugi::xml_node key = metadata.child("key"); key; key = key.next_sibling("key")) {
                if (std::string(key.text().get()) == "textureFileName")
                    texture = key.next_sibling().text().get();
            }
            // The name is expected without a folder, for example "objsticker-1.png" for
            // objsticker-1.plist.
            EXPECT_EQ(texture, base.filename().string() + ".png");
            const PngSize size = pngSize(base.string() + ".png");
            EXPECT_GT(size.w, 0u);
            EXPECT_LE(size.w, 2048u);
            EXPECT_LE(size.h, 2048u);
        }
        // The total and the loop below work together. If there are 23 frames and each of
        // speechbubble_0 to speechbubble_22 occurs once, there is no room for a stray or misnamed
        // frame.
        EXPECT_EQ(frames.size(), static_cast<std::size_t>(f.items));
        for (int n = 0; n < f.items; ++n) {
            EXPECT_EQ(frames.count(f.keyword + "_" + std::to_string(n) + ".png"), 1u) << n;
        }
    }
}

TEST(NamedFiles, theTitleHillsReachTheRightEdge) {
    const std::optional<engine::Image> title =
        engine::Image::load((kRoot / "texture/title/img_title_newnew.png").string());
    ASSERT_TRUE(title.has_value());
    // Below the ridges and beside the stage: the hills' colour from a little way in up to the last column.
    for (int y : {950, 1000, 1050, 1100}) {
        // Column 600 is the reference and the last column is what is tested. The picture must
        // therefore be wider than 600 and have more than 1100 rows.
        const engine::Color4B inside = title->at(600, y), edge = title->at(title->width() - 1, y);
        // The tolerance is per channel and inclusive: a difference of 12 passes, 13 fails. One
        // channel out of range is enough to fail the row.
        const auto off = [](int a, int b) { return std::abs(a - b) > 12; };
        EXPECT_FALSE(off(inside.r, edge.r) || off(inside.g, edge.g) || off(inside.b, edge.b))
            << "row " << y << ": (" << int(edge.r) << ", " << int(edge.g) << ", " << int(edge.b)
            << ") at the edge, (" << int(inside.r) << ", " << int(inside.g) << ", " << int(inside.b)
            << ") inside";
    }
}

TEST(NamedFiles, backgroundsCoverTheScreenAtScaleTwo) {
    for (int n = 0; n <= 46; ++n) {
        // Doubled, this size gives 1242 x 2208. The numbering runs from 0 to 46, so there are 47
        // backgrounds, matching the 47 thumbnails checked in the next test.
        const PngSize size = pngSize(kRoot / ("texture/bg/bg_" + std::to_string(n) + ".png"));
        EXPECT_EQ(size.w, 621u) << n;
        EXPECT_EQ(size.h, 1104u) << n;
    }
}

TEST(NamedFiles, backgroundThumbnailsAreOneSheetOfFramesAtThePaletteCellsSize) {
    const std::optional<sheetfiles::Sheet> sheet =
        sheetfiles::loadSheet(kRoot / "texture/bg/bgthumb/bgthumb-0.plist");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->frames.size(), 47u);
    for (int n = 0; n <= 46; ++n) {
        const std::string name = "bgthumb_" + std::to_string(n) + ".png";
        const auto frame = sheet->frames.find(name);
        // Must stop the test, since the lines below dereference the iterator.
        ASSERT_NE(frame, sheet->frames.end()) << name;
        // The cell keeps the background's proportions to within rounding: 168 * 621 / 1104 is
        // 94.5, taken up to 95.
        EXPECT_EQ(frame->second.sourceW, 95) << name;
        EXPECT_EQ(frame->second.sourceH, 168) << name;
    }
}

TEST(NamedFiles, fontsAreSingleFaceFontFiles) {
    // The first four bytes tell the kinds of font file apart. A collection of several faces begins
    // with "ttcf", so matching either of these values also shows that the file holds one face.
    const struct {
        const char* name;
        uint32_t magic;
    } fonts[] = {{"fonts/BMJUA_otf.otf", 0x4F54544Fu},  // "OTTO": CFF outlines
                 {"fonts/YasashisaBold.otf", 0x4F54544Fu},
                 {"UserPrivacy/NotoSans-Bold.ttf", 0x00010000u},
                 {"UserPrivacy/NotoSans-Regular.ttf", 0x00010000u}};
    for (const auto& f : fonts) {
        const auto b = readPrefix(kRoot / f.name, 1024);
        const std::size_t fileSize = fs::file_size(kRoot / f.name);
        ASSERT_GE(b.size(), 12u) << f.name;
        EXPECT_EQ(be32(b, 0), f.magic) << f.name;
        // The table directory fits inside the file and names a head table.
        const uint16_t tables = static_cast<uint16_t>(b[4] << 8 | b[5]);
        // The header takes 12 bytes and each table record 16, so the 1024 bytes read have room for
        // 63 tables. A font with more would fail here and need a longer prefix.
        ASSERT_GE(b.size(), 12u + 16u * tables) << f.name;
        bool head = false;
        for (uint16_t t = 0; t < tables; ++t) {
            const std::size_t rec = 12 + 16u * t;
            head = head || std::string(b.begin() + rec, b.begin() + rec + 4) == "head";
            // A record holds tag, checksum, offset and length, four bytes each, so offset and
            // length lie at 8 and 12. The sum is made in std::size_t so that two large 32-bit
            // values do not wrap round to a small one where that type is 64 bits wide.
            EXPECT_LE(std::size_t(be32(b, rec + 8)) + be32(b, rec + 12), fileSize) << f.name;
        }
        EXPECT_TRUE(head) << f.name;
    }
    EXPECT_TRUE(fs::exists(kRoot / "fonts/LICENSE-NotoSansCJK.txt"));
    EXPECT_TRUE(fs::exists(kRoot / "UserPrivacy/LICENSE-NotoSans.txt"));
}

// Length in bytes of the MPEG-1 layer III frame whose header starts at `at`, or 0 if none does.
std::size_t mp3FrameLength(const std::vector<unsigned char>& b, std::size_t at) {
    // The mask drops the lowest bit of the second byte, which tells whether a checksum follows, so
    // both FF FA and FF FB are accepted.
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xFE) != 0xFA)
        return 0;  // sync, MPEG-1, layer III
    // Kilobits per second, indexed by the top four bits of the third header byte. The zeros at
    // both ends mark the free-format and forbidden indexes, from which no length can be worked
    // out.
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    const int bitrate = kBitrates[b[at + 2] >> 4];
    const int rate = kRates[(b[at + 2] >> 2) & 3];
    if (bitrate == 0 || rate == 0) return 0;
    // A frame holds 1152 samples, and 1152 / 8 gives the 144. At 128 kbit/s and 44100 Hz the
    // division yields 417 bytes, or 418 when the padding bit is set.
    return static_cast<std::size_t>(144 * bitrate * 1000 / rate + ((b[at + 2] >> 1) & 1));
}

TEST(NamedFiles, musicIsAChainOfMp3Frames) {
    const auto b = readAll(kRoot / "sound/bgm.mp3");
    std::size_t at = 0;
    if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        // Skips an ID3v2 tag. Its size field carries seven bits per byte and leaves out the
        // 10-byte header: 00 00 02 01 means 2 * 128 + 1 = 257, so the first frame is expected at
        // 267.
        at = 10 + (std::size_t(b[6]) << 21 | std::size_t(b[7]) << 14 | std::size_t(b[8]) << 7 | b[9]);
    }
    int frames = 0;
    while (at < b.size()) {
        const std::size_t length = mp3FrameLength(b, at);
        // Besides reporting the bad position, this guarantees progress: a length of 0 would keep
        // the loop at the same byte for good. Data after the last frame, such as a trailing tag,
        // fails here as well.
        ASSERT_GT(length, 0u) << "no frame header at byte " << at;
        at += length;
        ++frames;
    }
    // The loop ends once `at` reaches or passes the end. Passing it means that the last frame is
    // cut short.
    EXPECT_EQ(at, b.size());
    EXPECT_GT(frames, 38 * 4) << "a tune of a few seconds at least";  // about 38 frames a second
}

TEST(NamedFiles, effectsAreSixteenBitPcmWaves) {
    for (const char* name : {"sound/click.wav", "sound/delete_item.wav", "sound/screenshot.wav"}) {
        SCOPED_TRACE(name);
        const auto b = readAll(kRoot / name);
        // 44 bytes is the smallest usual layout: 12 for the RIFF header, 8 + 16 for the format
        // chunk and 8 for the data chunk's header.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        // The RIFF size does not count the first eight bytes, the tag and the size field itself.
        EXPECT_EQ(le32(b, 4) + 8, b.size());
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
        std::size_t at = 12;
        bool fmt = false;
        uint32_t data = 0;
        // Walks the chunks by their sizes instead of assuming fixed offsets, so other chunks may
        // stand before or between the two that matter.
        while (at + 8 <= b.size()) {
            const std::string id(b.begin() + at, b.begin() + at + 4);
            const uint32_t size = le32(b, at + 4);
            if (id == "fmt ") {
                fmt = true;
                EXPECT_EQ(le16(b, at + 8), 1) << "PCM";
                const uint16_t channels = le16(b, at + 10);
                EXPECT_TRUE(channels == 1 || channels == 2);
                EXPECT_EQ(le32(b, at + 12), 44100u);
                // Fields are addressed from the chunk's start, so its 8-byte header is included:
                // bits per sample lies 14 bytes into the body, at 22.
                EXPECT_EQ(le16(b, at + 22), 16) << "bits per sample";
            } else if (id == "data") {
                data = size;
                EXPECT_LE(at + 8 + size, b.size());
                // Not silence: some sample is loud.
                int loudest = 0;
                for (std::size_t s = at + 8; s + 1 < at + 8 + size; s += 2) {
                    // The cast brings back the sign: 0xFF38 is read as 65336 and becomes -200.
                    // Holding it in an int lets -32768 be negated without overflow.
                    const int v = static_cast<int16_t>(le16(b, s));
                    loudest = std::max(loudest, v < 0 ? -v : v);
                }
                EXPECT_GT(loudest, 8000);
            }
            // Chunks start on even offsets, so an odd size is followed by one padding byte that
            // the size leaves out: a body of 5 bytes advances by 8 + 5 + 1 = 14.
            at += 8 + size + (size & 1);
        }
        // `fmt` and `data` keep their starting values if their chunk did not turn up, so these two
        // checks also catch a file that lacks one of them.
        EXPECT_TRUE(fmt);
        EXPECT_GT(data, 44100u * 2 / 50) << "at least 20 ms of sound";
    }
}

TEST(NamedFiles, policyTextIsLongEnoughToScroll) {
    const auto b = readAll(kRoot / "UserPrivacy/UserPrivacyText.txt");
    // Counts bytes, not characters. A missing file reads as empty and fails here too.
    EXPECT_GT(b.size(), 2000u);
}

}  // namespace
