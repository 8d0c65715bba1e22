// Reading generated sprite sheets in tests: the frames of a format-2 frame list and the size of
// a PNG texture, without the engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace sheetfiles {

// A rectangle in the frame list's own order, x, y, w, h, so rectOf can fill it from four
// consecutive integers.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One entry of the frame list. Offsets and source size stay 0 when their text does not hold two
// integers, so a test cannot tell a malformed value from a real zero.
struct Frame {
    Rect frame;
    Rect sourceColorRect;
    int offsetX = 0, offsetY = 0;
    int sourceW = 0, sourceH = 0;
    bool rotated = true;
};

struct Sheet {
    std::map<std::string, Frame> frames;
    std::string textureFileName;
    int format = 0;
    int width = 0, height = 0;  // metadata size
};

struct PngSize {
    int w = 0, h = 0;
};

// The size in the PNG header, or nothing when the file is missing or not a PNG.
inline std::optional<PngSize> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
    // A file shorter than 24 bytes fails this read just as an unopened one does, so the bytes used
    // below are known to be present.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (b[i] != kSignature[i]) return std::nullopt;
    }
    // PNG stores integers with the high byte first: bytes 00 00 04 00 give 4 * 256 = 1024.
    // Widening to uint32_t before the shift keeps a high byte of 0x80 or more from overflowing
    // int.
    auto be32 = [&](int at) {
        return static_cast<int>(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
                                b[at + 3]);
    };
    return PngSize{be32(16), be32(20)};
}

// "{{1,2},{3,4}}" or "{1,2}": the integers in order.
inline std::vector<int> numbers(const char* text) {
    std::vector<int> out;
    std::string digits;
    // The end test sits at the bottom of the loop so that the terminating zero also passes through
    // the push below; otherwise the 12 in a bare "12" would be lost.
    for (const char* p = text;; ++p) {
        // A minus sign counts only at the start of a number. A decimal point acts as a separator,
        // so "{0.5,1}" gives 0, 5, 1 and fails the callers' size checks.
        if ((*p >= '0' && *p <= '9') || (*p == '-' && digits.empty())) {
            digits += *p;
            continue;
        }
        // A lone minus is dropped because std::stoi would throw on it. A number too large for int
        // still throws std::out_of_range to the caller.
        if (!digits.empty() && digits != "-") out.push_back(std::stoi(digits));
        digits.clear();
        if (*p == '\0') break;
    }
    return out;
}

// A property list dict holds keys and values as alternating siblings, so the value is the node
// right after the matching key. The first match wins. A missing key gives an empty node, which
// pugixml reads as empty text, so callers chain on the result without checking.
inline pugi::xml_node valueOf(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string(k.text().get()) == key) return k.next_sibling();
    }
    return {};
}

inline Rect rectOf(const pugi::xml_node& node) {
    const std::vector<int> n = numbers(node.text().get());
    return n.size() == 4 ? Rect{n[0], n[1], n[2], n[3]} : Rect{};
}

// The frames and metadata of a frame list, or nothing when it cannot be read as a property list.
inline std::optional<Sheet> loadSheet(const std::filesystem::path& path) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return std::nullopt;
    const pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) return std::nullopt;
    Sheet sheet;
    const pugi::xml_node frames = valueOf(root, "frames");
    // Without a frames dict this loop runs zero times and the sheet is returned with no frames,
    // not as a failure.
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node d = k.next_sibling("dict");
        Frame f;
        f.frame = rectOf(valueOf(d, "frame"));
        f.sourceColorRect = rectOf(valueOf(d, "sourceColorRect"));
        const std::vector<int> offset = numbers(valueOf(d, "offset").text().get());
        const std::vector<int> source = numbers(valueOf(d, "sourceSize").text().get());
        if (offset.size() == 2) f.offsetX = offset[0], f.offsetY = offset[1];
        if (source.size() == 2) f.sourceW = source[0], f.sourceH = source[1];
        // Booleans are stored as element names, so the name is compared and not the text. A
        // missing key has an empty name and therefore counts as rotated.
        f.rotated = std::string(valueOf(d, "rotated").name()) != "false";
        // A repeated frame name overwrites the earlier entry.
        sheet.frames[k.text().get()] = f;
    }
    const pugi::xml_node meta = valueOf(root, "metadata");
    sheet.format = valueOf(meta, "format").text().as_int();
    sheet.textureFileName = valueOf(meta, "textureFileName").text().get();
    const std::vector<int> size = numbers(valueOf(meta, "size").text().get());
    if (size.size() == 2) sheet.width = size[0], sheet.height = size[1];
    return sheet;
}

}  // namespace sheetfiles
