// Process-wide cache of named sprite frames, filled from sprite-sheet frame lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

struct SpriteFrameList;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    struct PreloadProgress {
        int finished = 0;  // lists registered, or given up (logged once)
        int total = 0;
    };

    // Loads the frames of a frame list (full path or resource name) with their
    // texture: the file that the metadata names (textureFileName, then
    // realTextureFileName) beside the list, else the list's name with ".png".
    // A list already loaded is not read again. Unreadable entries are skipped
    // (logged); false, with one log line, when the list or its texture cannot be read.
    // A list that is being preloaded is waited for; one whose preload failed
    // gives false at once.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with an explicit texture file (full path or resource name).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isLoaded(const std::string& plist) const;

    // Loads frame lists in the background: the lists are read and their textures
    // decoded on worker threads (at most the cores less one, with a bound on the
    // decoded bytes waiting), while the main thread goes on with its frames. When
    // the frame after a decode begins, the texture is uploaded (its CPU pixels
    // freed) and the lists are registered in the order given, so a frame name in
    // two lists ends as the later list has it, as with addSpriteFramesWithFile one
    // after another. Missing and already loaded lists are skipped; a call while a
    // preload runs first waits for that one.
    void preloadSpriteFramesWithFiles(const std::vector<std::string>& plists);
    bool isPreloading() const { return preload_ != nullptr; }
    PreloadProgress preloadProgress() const;
    // Waits on the main thread until every preloading list is registered or given
    // up, uploading as decodes finish; a wait is logged with its progress.
    void finishPreload();

    // Adds or replaces one frame under `name`.
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    // The frame of that name or alias; null when there is none.
    RefPtr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;

    // Forgets the frames a list added, so it can be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Forgets every frame; a running preload is stopped, its workers joined.
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }
    // Changes whenever a frame is added, replaced or forgotten: a frame found under a name stays the one
    // the cache has (and alive) for as long as the generation is the same.
    uint64_t generation() const { return generation_; }

private:
    class Preload;

    SpriteFrameCache();
    ~SpriteFrameCache();
    bool load(const std::string& plistPath, const std::string& texturePath);
    void registerList(const std::string& plistPath, const SpriteFrameList& list,
                      const RefPtr<Texture>& texture);
    // Main thread: uploads what the workers decoded and registers what is next in order.
    void advancePreload();
    void advancePreload(size_t uploadBytes);
    void cancelPreload();

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    uint64_t generation_ = 0;
    // Names (frames and aliases) each loaded list added, by full path of the list.
    std::unordered_map<std::string, std::vector<std::string>> loadedLists_;
    // Lists whose preload failed (logged then): not read again.
    std::unordered_set<std::string> failedLists_;
    std::unique_ptr<Preload> preload_;
};

}  // namespace engine
