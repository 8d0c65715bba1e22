/*
 * Builds the property list as one string by appending text in a fixed order: the frames dictionary
 * first, then the metadata. Names pass through escaping, while rectangles and sizes are formatted
 * from integers and need none. Each frame's offset is derived from its trimmed rectangle and
 * source size instead of being stored, so those two must agree. Nothing is written to disk here;
 * the caller receives the finished text.
 */
#include "Plist.h"

#include <cassert>

namespace assetgen {
namespace {

// Handles the three characters that matter in element text. Quotes pass through unchanged, so the
// result is meant for text between tags and not for attribute values.
std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string rectText(const PixelRect& r) {
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{" + std::to_string(r.w) + "," +
           std::to_string(r.h) + "}}";
}

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

// Inserts the value as it stands, so callers must escape free text first. The indent is repeated
// because key and value sit on separate lines.
void keyString(std::string& out, const char* indent, const char* key, const std::string& value) {
    out += indent;
    out += "<key>";
    out += key;
    out += "</key>\n";
    out += indent;
    out += "<string>";
    out += value;
    out += "</string>\n";
}

}  // namespace

// Works in doubled coordinates so that centres at half pixels stay integers. For a 100 x 80 source
// trimmed to {10,20,60,30}, twiceX is 20 + 60 - 100 = -20 and twiceY is 80 - (40 + 30) = 10,
// giving {-10,5}. The y terms are swapped because the offset points up while the rectangle counts
// down.
std::string plistOffset(const PlistFrame& f) {
    const int twiceX = 2 * f.sourceColorRect.x + f.sourceColorRect.w - f.sourceW;
    const int twiceY = f.sourceH - (2 * f.sourceColorRect.y + f.sourceColorRect.h);
    assert(twiceX % 2 == 0 && twiceY % 2 == 0 && "trim the frame to the parity of its source size");
    return "{" + std::to_string(twiceX / 2) + "," + std::to_string(twiceY / 2) + "}";
}

std::string plistDocument(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                          int textureW, int textureH) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "\t<dict>\n"
        "\t\t<key>frames</key>\n"
        "\t\t<dict>\n";
    for (const PlistFrame& f : frames) {
        out += "\t\t\t<key>" + escapeXml(f.name) + "</key>\n";
        out += "\t\t\t<dict>\n";
        keyString(out, "\t\t\t\t", "frame", rectText(f.frame));
        keyString(out, "\t\t\t\t", "offset", plistOffset(f));
        // The packer places every picture upright, so this is a constant.
        out += "\t\t\t\t<key>rotated</key>\n\t\t\t\t<false/>\n";
        keyString(out, "\t\t\t\t", "sourceColorRect", rectText(f.sourceColorRect));
        keyString(out, "\t\t\t\t", "sourceSize", sizeText(f.sourceW, f.sourceH));
        out += "\t\t\t</dict>\n";
    }
    out += "\t\t</dict>\n";
    out += "\t\t<key>metadata</key>\n\t\t<dict>\n";
    out += "\t\t\t<key>format</key>\n\t\t\t<integer>2</integer>\n";
    keyString(out, "\t\t\t", "realTextureFileName", escapeXml(textureFileName));
    keyString(out, "\t\t\t", "size", sizeText(textureW, textureH));
    keyString(out, "\t\t\t", "textureFileName", escapeXml(textureFileName));
    out += "\t\t</dict>\n\t</dict>\n</plist>\n";
    return out;
}

}  // namespace assetgen
