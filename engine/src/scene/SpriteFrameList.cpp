// Property-list frame lists on pugixml: dictionaries of keys and values, geometry strings like
// "{{x,y},{w,h}}".
#include "engine/scene/SpriteFrameList.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The value element that follows <key>name</key> in a <dict>, or an empty node.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* name) {
    // The first key with a matching name wins, so a duplicate further down the dictionary is
    // ignored.
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") == 0 && std::strcmp(child.child_value(), name) == 0) {
            // Text nodes between a key and its value are stepped over. The next element is
            // returned whatever its tag, so checking the type is left to the value readers.
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            return value;
        }
    }
    // An empty node answers name() and child_value() with empty strings, so lookups can be chained
    // and only the final value needs a test.
    return {};
}

// A key with no element after it counts as absent.
bool hasKey(const pugi::xml_node& dict, const char* name) { return static_cast<bool>(dictValue(dict, name)); }

std::optional<float> parseNumber(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (*text == '\0') return std::nullopt;
    char* end = nullptr;
    // strtof stops at the first character it cannot use. The check below then lets only trailing
    // spaces follow: "12 " gives 12, "12px" is refused.
    const float value = std::strtof(text, &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // The finite test turns away "nan" and "inf", which strtof accepts, and values such as "1e40"
    // that overflow a float. Later size comparisons can therefore rely on ordinary numbers.
    if (end == text || (end && *end != '\0') || !std::isfinite(value)) return std::nullopt;
    return value;
}

// <integer>, <real> or a numeric <string>.
std::optional<float> numberValue(const pugi::xml_node& value) {
    if (!value) return std::nullopt;
    const char* tag = value.name();
    if (std::strcmp(tag, "integer") != 0 && std::strcmp(tag, "real") != 0 &&
        std::strcmp(tag, "string") != 0) {
        return std::nullopt;
    }
    return parseNumber(value.child_value());
}

bool boolValue(const pugi::xml_node& value) {
    if (!value) return false;
    if (std::strcmp(value.name(), "true") == 0) return true;
    // The text must match exactly: "True" or "yes" reads as false, as do a missing value and any
    // other tag.
    if (std::strcmp(value.name(), "string") == 0 || std::strcmp(value.name(), "integer") == 0) {
        const std::string text = value.child_value();
        return text == "true" || text == "1" || text == "YES";
    }
    return false;
}

// Numbers of a geometry string. "{x,y}" has depth 1 and 2 numbers; "{{x,y},{w,h}}"
// has depth 2 and 4. Any other shape (a size where a rectangle belongs) is rejected.
std::optional<std::vector<float>> geometry(const pugi::xml_node& value, int depth, size_t count) {
    if (!value || std::strcmp(value.name(), "string") != 0) return std::nullopt;
    const std::string text = value.child_value();
    std::vector<float> numbers;
    std::string token;
    int level = 0, deepest = 0;
    // Closes the number collected so far, at a comma or a closing brace. An empty token passes
    // because in "{{1,2},{3,4}}" the comma between the groups and the last brace have no number
    // before them. A number at any level other than `depth` fails, so "{1,2}" is refused where a
    // rectangle is wanted.
    auto takeToken = [&]() -> bool {
        if (token.empty()) return true;
        std::optional<float> n = parseNumber(token.c_str());
        token.clear();
        if (!n || level != depth) return false;
        numbers.push_back(*n);
        return true;
    };
    for (char c : text) {
        if (c == '{') {
            // A number running straight into an opening brace, as in "{1{2", has no separator and
            // is malformed.
            if (!token.empty()) return std::nullopt;
            deepest = std::max(deepest, ++level);
        } else if (c == '}') {
            // The token is taken before the level drops, so the last number of a group is still
            // checked at the depth it was written in.
            if (!takeToken()) return std::nullopt;
            if (--level < 0) return std::nullopt;
        } else if (c == ',') {
            if (!takeToken()) return std::nullopt;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            token += c;
        }
    }
    // Catches what the loop lets through: an unclosed "{1,2" ends at level 1 with "2" pending, and
    // "{{1,2}}" has the right depth for a rectangle but only two numbers.
    if (level != 0 || !token.empty() || deepest != depth || numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<Vec2> pointValue(const pugi::xml_node& value) {
    auto n = geometry(value, 1, 2);
    if (!n) return std::nullopt;
    return Vec2((*n)[0], (*n)[1]);
}

std::optional<Size> sizeValue(const pugi::xml_node& value) {
    auto n = geometry(value, 1, 2);
    if (!n) return std::nullopt;
    return Size((*n)[0], (*n)[1]);
}

std::optional<Rect> rectValue(const pugi::xml_node& value) {
    auto n = geometry(value, 2, 4);
    if (!n) return std::nullopt;
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

// Text for the log: the value's own text in quotes, or its tag when it has none, so a nested
// dictionary shows as '<dict>'.
std::string describeValue(const pugi::xml_node& value) {
    if (!value) return "missing";
    std::string text = value.child_value();
    return "'" + (text.empty() ? std::string("<") + value.name() + ">" : text) + "'";
}

// Reads one entry; on failure sets `problem` to the key that could not be read.
struct EntryReader {
    // A reference, so the reader must not outlive the node it was built from.
    const pugi::xml_node& dict;
    std::string problem;

    // `out` is written only on success. Callers put a default there first, and it survives a
    // failed or skipped read.
    template <typename T>
    bool need(const char* key, std::optional<T> (*read)(const pugi::xml_node&), T& out) {
        const pugi::xml_node value = dictValue(dict, key);
        std::optional<T> parsed = read(value);
        if (!parsed) {
            problem = std::string("bad '") + key + "' value " + describeValue(value);
            return false;
        }
        out = *parsed;
        return true;
    }

    // Optional keys: absent is fine, present and unreadable is not.
    template <typename T>
    bool optional(const char* key, std::optional<T> (*read)(const pugi::xml_node&), T& out) {
        if (!hasKey(dict, key)) return true;
        return need(key, read, out);
    }
};

// Formats 1 and 2: frame, offset, rotated, sourceSize (sourceColorRect repeats what offset says).
bool readFrameKeys(EntryReader& r, SpriteFrameRecord& f) {
    if (!r.need("frame", rectValue, f.rect)) return false;
    if (!r.optional("offset", pointValue, f.offset)) return false;
    f.rotated = boolValue(dictValue(r.dict, "rotated"));
    // Set before sourceSize is read, so a frame without that key counts as untrimmed.
    f.originalSize = f.rect.size;
    return r.optional("sourceSize", sizeValue, f.originalSize);
}

// Format 3: the size is spriteSize; textureRect gives only the origin, since some
// tools store its size swapped for rotated frames.
bool readTextureRectKeys(EntryReader& r, SpriteFrameRecord& f) {
    Rect textureRect;
    if (!r.need("textureRect", rectValue, textureRect)) return false;
    // The rectangle's own size is only the fallback for a missing spriteSize. With textureRect
    // {{10,20},{30,50}} and spriteSize {50,30}, the frame becomes 50 by 30 at 10,20.
    Size size = textureRect.size;
    if (!r.optional("spriteSize", sizeValue, size)) return false;
    f.rect = {textureRect.origin, size};
    if (!r.optional("spriteOffset", pointValue, f.offset)) return false;
    f.rotated = boolValue(dictValue(r.dict, "textureRotated"));
    f.originalSize = size;
    if (!r.optional("spriteSourceSize", sizeValue, f.originalSize)) return false;
    const pugi::xml_node aliases = dictValue(r.dict, "aliases");
    // With no aliases key the node is empty and the loop does not run. Blank names are passed
    // over.
    for (pugi::xml_node alias = aliases.child("string"); alias; alias = alias.next_sibling("string")) {
        if (*alias.child_value()) f.aliases.emplace_back(alias.child_value());
    }
    return true;
}

// Format 0: integer x, y, width, height, offsetX/Y and originalWidth/Height (whose sign some tools flip).
bool readLegacyKeys(EntryReader& r, SpriteFrameRecord& f) {
    float x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
    if (!r.need("x", numberValue, x) || !r.need("y", numberValue, y) || !r.need("width", numberValue, w) ||
        !r.need("height", numberValue, h)) {
        return false;
    }
    if (!r.optional("offsetX", numberValue, ox) || !r.optional("offsetY", numberValue, oy)) return false;
    // The frame's size stands in for whichever original dimension is absent, each on its own.
    float ow = w, oh = h;
    if (!r.optional("originalWidth", numberValue, ow) || !r.optional("originalHeight", numberValue, oh))
        return false;
    f.rect = {x, y, w, h};
    f.offset = {ox, oy};
    // Only the magnitude is kept: an originalWidth of -64 is stored as 64.
    f.originalSize = {std::fabs(ow), std::fabs(oh)};
    return true;
}

// The layout is chosen by the keys the entry itself has, not by the format number in the metadata.
// The order of the tests decides for an entry with several of them: "frame" goes before
// "textureRect", and that before "x".
std::optional<SpriteFrameRecord> readEntry(const std::string& name, const pugi::xml_node& dict,
                                           std::string& problem) {
    SpriteFrameRecord frame;
    frame.name = name;
    EntryReader reader{dict, {}};
    bool ok = false;
    if (std::strcmp(dict.name(), "dict") != 0) {
        reader.problem = "not a dictionary";
    } else if (hasKey(dict, "frame")) {
        ok = readFrameKeys(reader, frame);
    } else if (hasKey(dict, "textureRect")) {
        ok = readTextureRectKeys(reader, frame);
    } else if (hasKey(dict, "x")) {
        ok = readLegacyKeys(reader, frame);
    } else {
        reader.problem = "no 'frame', 'textureRect' or 'x' key";
    }
    // These checks come after all layouts, so each reader may leave sizes and origins unchecked.
    if (ok && (frame.rect.size.width <= 0 || frame.rect.size.height <= 0)) {
        ok = false;
        reader.problem = "empty frame rectangle";
    }
    if (ok && (frame.rect.origin.x < 0 || frame.rect.origin.y < 0)) {
        ok = false;
        reader.problem = "negative frame origin";
    }
    if (!ok) {
        problem = reader.problem;
        return std::nullopt;
    }
    // A trimmed picture is never larger than the original it was cut from.
    frame.originalSize.width = std::max(frame.originalSize.width, frame.rect.size.width);
    // Each axis is raised separately: a 40 by 20 frame with a source size of 32 by 64 ends with an
    // original size of 40 by 64.
    frame.originalSize.height = std::max(frame.originalSize.height, frame.rect.size.height);
    return frame;
}

}  // namespace

std::optional<SpriteFrameList> readSpriteFrameList(const std::string& xml, const std::string& sourceName) {
    pugi::xml_document doc;
    // Every node used below points into `doc`, which has to stay alive until the list is filled.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logf(LogLevel::Error, "SPRITE", "cannot read frame list '%s' (%s at byte %lld)", sourceName.c_str(),
             parsed.description(), static_cast<long long>(parsed.offset));
        return std::nullopt;
    }
    // A missing plist or dict element gives an empty node here, which the frames check below
    // reports.
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = dictValue(root, "frames");
    if (!frames || std::strcmp(frames.name(), "dict") != 0) {
        logf(LogLevel::Error, "SPRITE", "cannot read frame list '%s' (no frames dictionary)",
             sourceName.c_str());
        return std::nullopt;
    }

    SpriteFrameList list;
    const pugi::xml_node metadata = dictValue(root, "metadata");
    if (metadata) {
        // Metadata is optional throughout: an unreadable format becomes 0 and a missing file name
        // an empty string, without failing the list.
        list.format = static_cast<int>(numberValue(dictValue(metadata, "format")).value_or(0));
        list.textureFileName = dictValue(metadata, "textureFileName").child_value();
        list.realTextureFileName = dictValue(metadata, "realTextureFileName").child_value();
        list.textureSize = sizeValue(dictValue(metadata, "size")).value_or(Size());
    } else if (const pugi::xml_node texture = dictValue(root, "texture")) {
        // Lists without metadata may give the size in a texture dictionary. A zero left here makes
        // Preload's expectedBytes fall back to its assumed sheet size.
        list.textureSize = {numberValue(dictValue(texture, "width")).value_or(0),
                            numberValue(dictValue(texture, "height")).value_or(0)};
    }

    // Entries are walked in file order by their keys, and two entries with the same name are both
    // kept.
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        const std::string name = key.child_value();
        std::string problem;
        std::optional<SpriteFrameRecord> frame = value ? readEntry(name, value, problem) : std::nullopt;
        if (!value) problem = "no value";
        if (!frame) {
            logf(LogLevel::Warning, "SPRITE", "skipping frame '%s' in '%s' (%s)", name.c_str(),
                 sourceName.c_str(), problem.c_str());
            // One bad entry costs only itself; the rest of the list still loads.
            continue;
        }
        list.frames.push_back(std::move(*frame));
    }
    // May hold no frames at all if every entry was skipped. Only unparsable XML or a missing
    // frames dictionary yields no list.
    return list;
}

}  // namespace engine
