// Process-wide cache of named sprite frames, filled from sprite-sheet frame lists.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads the frames of a frame list (full path or resource name) with their
    // texture: the file that the metadata names (textureFileName, then
    // realTextureFileName) beside the list, else the list's name with ".png".
    // A list already loaded is not read again. Unreadable entries are skipped
    // (logged); false, with one log line, when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with an explicit texture file (full path or resource name).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isLoaded(const std::string& plist) const;

    // Adds or replaces one frame under `name`.
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    // The frame of that name or alias; null when there is none.
    RefPtr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;

    // Forgets the frames a list added, so it can be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool load(const std::string& plistPath, const std::string& texturePath);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // Names (frames and aliases) each loaded list added, by full path of the list.
    std::unordered_map<std::string, std::vector<std::string>> loadedLists_;
};

}  // namespace engine
