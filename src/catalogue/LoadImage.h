// The item sprite sheets and the order in which they are loaded into a frame cache.
#pragma once

#include <functional>
#include <string>

// A sheet is a frame-list file base + "-" + index + ".plist" (index from 0)
// with its texture. The functions hand each frame-list file name to the given
// adder, which loads it into the sprite-frame cache; adding the same file
// twice must be harmless there, so loading again adds nothing new.
class LoadImage {
public:
    using AddFrameList = std::function<void(const std::string& frameListFile)>;

    LoadImage() = delete;

    // Every item sheet into the engine's sprite-frame cache (50 frame lists);
    // lists already in the cache are not read again. Sheets still being
    // preloaded are waited for (the wait and its progress are logged).
    static void loadImages();
    // Starts loading every item sheet in the background (decoded on worker
    // threads, uploaded and registered on the main thread as they finish), so
    // that loadImages() later finds them loaded.
    static void preloadImages();
    // No background load of item sheets is running (all finished, or none started).
    static bool isPreloadDone();
    // Sheets of the running preload registered (or given up) so far, and its size.
    static int preloadedCount();
    static int preloadTotal();
    // Every item sheet: per edit type 0 to 19 its part sheets, then its
    // thumbnail sheet if it has one; then the sticker sheets.
    static void loadImages(const AddFrameList& addFrameList);
    // The sheets base-0.plist to base-(count-1).plist, in that order.
    static void loadForCountImageFile(const std::string& base, int count, const AddFrameList& addFrameList);

    // Number of part sheets of an edit type (8 hair, 7 coat, 5 whole-body
    // clothes, 3 wing, 2 christmas clothes); 1 for any other number.
    static int getCharacterPackerCnt(int type);
    // Number of thumbnail sheets of a thumbnail type: always 1.
    static int getCharacterThumnailPackerCnt(int type);
};
