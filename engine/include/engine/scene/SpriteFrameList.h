// Reading of sprite-sheet frame lists: XML property lists of formats 0 to 3, as packing tools write them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// One frame of a sheet, as stored in the list.
struct SpriteFrameRecord {
    std::string name;
    // Where the picture lies in the texture, in pixels from the texture's top-left
    // corner. The size is the picture's own (unrotated) size; a rotated frame
    // occupies height x width pixels there, turned 90 degrees clockwise.
    Rect rect;
    bool rotated = false;
    // Centre of the trimmed picture minus centre of the original, y up.
    Vec2 offset;
    // Size before trimming: what a sprite of this frame measures.
    Size originalSize;
    std::vector<std::string> aliases;
};

struct SpriteFrameList {
    int format = 0;
    // Texture file names from the metadata, empty when absent.
    std::string textureFileName;
    std::string realTextureFileName;
    Size textureSize;
    std::vector<SpriteFrameRecord> frames;
};

// Parses a whole frame list. Each entry is read by the keys it has, whatever
// format the metadata declares; an entry that cannot be read is skipped with one
// log line naming `sourceName`. Nothing (logged) when the text is not a
// property list with a frames dictionary.
std::optional<SpriteFrameList> readSpriteFrameList(const std::string& xml, const std::string& sourceName);

}  // namespace engine
