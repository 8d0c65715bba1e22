// The image files the game scene shows as it opens, so that they can be decoded before it is made.
#pragma once

#include <string>
#include <vector>

class GameScenePictures {
public:
    // The view screen's pictures and the stored background's full picture, as resource names. Loaded into
    // the texture cache beforehand, they leave the game scene's creation nothing to decode. Pictures that
    // only some later touch shows (pressed looks of the trash can, popups, the editor) are not among them.
    static std::vector<std::string> atOpen();
};
